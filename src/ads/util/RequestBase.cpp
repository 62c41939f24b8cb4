/*
 * Runs one HTTP exchange as a coroutine: the constructor fills in the request, setHeader amends
 * it, and Send starts it, polls the shared answer and reports through Notify. The accessors in the
 * header read that same answer, so a callback can ask its RequestBase argument for the status,
 * body and headers.
 */
#include "ads/util/RequestBase.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "services/Services.h"

#include <array>

namespace gloomers::KEVO::Lib {
namespace {

// In the order of RequestType's and of HttpResult's values.
constexpr std::array Methods{"GET", "POST", "PUT", "DELETE"};
constexpr std::array ResultNames{"InProgress", "Success", "ConnectionError", "ProtocolError", "DataProcessingError"};

constexpr float TimeLimitSeconds = 240;
constexpr float PollSeconds = 0.01f;

} // namespace

RequestBase::RequestBase(std::string endPoin) : RequestBase(std::move(endPoin), {}, RequestType::GET) {}

RequestBase::RequestBase(std::string endPoin, std::string postData, RequestType type)
    : request{Methods.at(static_cast<std::size_t>(type)), std::move(endPoin), {}, std::move(postData)} {}

RequestBase& RequestBase::setHeader(const std::string& name, const std::string& value) {
    // Checked before the erase, so a rejected header leaves the old one in place.
    services::CheckHttpHeader(name, value);
    std::erase_if(request.headers, [&](const auto& header) { return services::IsSameHeader(header.first, name); });
    request.headers.emplace_back(name, value);
    return *this;
}

Routine RequestBase::Send(Callback onDone, Callback onFail) {
    // Set at sending, these two override whatever the caller gave under the same names.
    setHeader("Content-Type", "application/json").setHeader("Accept", "application/json");
    answer = services::Get<services::Http>().Send(request);
    // By the clock rather than by counting polls, each of which lasts a whole frame.
    const float deadline = Time::RealNow() + TimeLimitSeconds;
    while (!isDone() && Time::RealNow() < deadline)
        co_await RealSeconds{PollSeconds};

    // Running out of time lands in the failure branch too: the result is then still InProgress,
    // and that name is what gets logged.
    if (answer->result == services::HttpResult::Success) {
        Notify(onDone, "done");
        co_return;
    }
    Log::Error("send request--> {}---- FAIL!!! \n {}\n {}", request.url,
               ResultNames.at(static_cast<std::size_t>(answer->result)), answer->error);
    Notify(onFail, "fail");
}

void RequestBase::Notify(const Callback& callback, const char* outcome) {
    const std::string address = request.url; // The callback may well destroy this request.
    // An exception from the callback is logged and goes no further, so an onDone that throws does
    // not lead to onFail.
    try {
        if (callback)
            callback(*this);
    } catch (const std::exception& failure) {
        Log::Error("request--> {}---- invoke {} error: \n {}", address, outcome, failure.what());
    }
}

} // namespace gloomers::KEVO::Lib
