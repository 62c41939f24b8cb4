#pragma once

#include "engine/core/Routine.h"
#include "services/Http.h"

#include <cstddef>
#include <functional>
#include <span>

namespace gloomers::KEVO::Lib {

/// One JSON web request, which never blocks a frame. Keep it alive while it is being sent.
class RequestBase {
public:
    enum class RequestType { GET, POST, PUT, DELETE };
    using Callback = std::function<void(RequestBase&)>;

    /// A GET request.
    explicit RequestBase(std::string endPoin);
    /// An empty `postData` sends the request without a body.
    RequestBase(std::string endPoin, std::string postData, RequestType type);

    /// Replaces a header of that name. Throws std::invalid_argument for one that holds a line break.
    RequestBase& setHeader(const std::string& name, const std::string& value);
    /// Ends with one of the callbacks. After 240 s without an answer that is `onFail`, but the request goes on.
    Routine Send(Callback onDone = {}, Callback onFail = {});

    bool isDone() const { return answer->result != services::HttpResult::InProgress; }
    /// Of the download, from 0 to 1.
    float progress() const { return answer->progress; }
    std::int64_t responseCode() const { return answer->status; }
    /// Empty when the answer has no such header.
    std::string getResHeader(const std::string& key) const { return answer->Header(key).value_or(""); }
    std::string access_token() const { return getResHeader("x-access-token"); }
    const std::string& response() const { return answer->body; }
    std::span<const std::byte> responseData() const { return std::as_bytes(std::span(answer->body)); }

private:
    void Notify(const Callback& callback, const char* outcome);

    services::HttpRequest request;
    std::shared_ptr<const services::HttpResponse> answer = std::make_shared<services::HttpResponse>();
};

} // namespace gloomers::KEVO::Lib
