#pragma once

#include "services/Attribution.h"
#include "services/local/EventJournal.h"

namespace gloomers::services {

/// Keeps the events in a file in the data folder. A revenue report becomes the event "ad_revenue".
/// A file needs neither an account nor starting.
class LocalAttribution final : public Attribution {
public:
    static constexpr const char* FileName = "attribution.jsonl";

    void Start(const std::string& /*developerKey*/) override {}
    void StartAdRevenue() override {}
    void SendEvent(const std::string& name, const AttributionValues& values) override;
    void LogAdRevenue(const AdRevenue& report) override;

private:
    EventJournal journal{FileName};
};

} // namespace gloomers::services
