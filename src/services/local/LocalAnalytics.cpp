/*
 * Turns each event's typed parameters into one JSON object, in the order they were given, and
 * appends it to the journal under the event's name.
 */
#include "services/local/LocalAnalytics.h"

#include <nlohmann/json.hpp>

namespace gloomers::services {

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    auto members = nlohmann::ordered_json::object();
    // A name that comes twice keeps its first place in the object but takes the later value.
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { members[parameter.name] = value; }, parameter.value);
    journal.Append(name, members);
}

} // namespace gloomers::services
