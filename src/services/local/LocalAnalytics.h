#pragma once

#include "services/Analytics.h"
#include "services/local/EventJournal.h"

namespace gloomers::services {

/// Keeps the events in a file in the data folder.
class LocalAnalytics final : public Analytics {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    EventJournal journal{FileName};
};

} // namespace gloomers::services
