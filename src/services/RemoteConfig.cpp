/*
 * Converts between a flat JSON object of strings and a list of pairs, using ordered_json so that
 * the keys keep their order in both directions.
 */
#include "services/RemoteConfig.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace gloomers::services {

RemoteValues ParseRemoteValues(std::string_view json) {
    using Json = nlohmann::ordered_json;
    // Nesting is refused while parsing, so that a hostile document cannot exhaust the stack.
    const auto refuseNesting = [](int depth, Json::parse_event_t event, Json&) {
        // The root object starts at depth 0 and passes, while in {"a":{}} the inner one starts at
        // depth 1 and throws.
        if (event == Json::parse_event_t::array_start || (event == Json::parse_event_t::object_start && depth > 0))
            throw std::runtime_error("expected one flat object of strings");
        return true;
    };
    // With exceptions off, malformed text gives a discarded value, which is not an object, so the
    // check below rejects it too.
    const Json document = Json::parse(json, refuseNesting, /*allow_exceptions=*/false);
    if (!document.is_object())
        throw std::runtime_error("expected a JSON object");

    RemoteValues values;
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string())
            throw std::runtime_error(fmt::format("the value of \"{}\" is not a string", key));
        values.emplace_back(key, value.get<std::string>());
    }
    return values;
}

std::string FormatRemoteValues(const RemoteValues& values) {
    auto document = nlohmann::ordered_json::object();
    // A repeated key keeps its first place and takes its last value.
    for (const auto& [key, value] : values)
        document[key] = value;
    return document.dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace gloomers::services
