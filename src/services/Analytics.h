#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace gloomers::services {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

/// Receives analytics events on the main thread. A failure to deliver one never reaches the caller.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// Without parameters the event is sent by its name alone.
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

} // namespace gloomers::services
