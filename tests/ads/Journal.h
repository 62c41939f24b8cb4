#pragma once

#include "support/TestWorld.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace gloomers {

/// The events of one of the local services' files, each as its name and its parameters: `level_end {"level":1}`.
/// With a `prefix`, only those whose text starts with it.
inline std::vector<std::string> ReadJournal(const TestWorld& test, std::string_view file,
                                            std::string_view prefix = {}) {
    std::vector<std::string> events;
    std::istringstream lines(test.ReadFile(file));
    for (std::string line; std::getline(lines, line);) {
        const auto event = nlohmann::ordered_json::parse(line);
        std::string text = event["event"].get<std::string>() + " " + event["parameters"].dump();
        if (text.starts_with(prefix))
            events.push_back(std::move(text));
    }
    return events;
}

inline std::vector<std::string> AnalyticsOf(const TestWorld& test, std::string_view prefix = {}) {
    return ReadJournal(test, "analytics.jsonl", prefix);
}

inline std::vector<std::string> AttributionOf(const TestWorld& test, std::string_view prefix = {}) {
    return ReadJournal(test, "attribution.jsonl", prefix);
}

} // namespace gloomers
