#pragma once

#include "services/RemoteConfig.h"

namespace gloomers::services {

/// Fetches from a file in the data folder. No file is an empty set; a damaged one is logged and fails the fetch.
class LocalRemoteConfig final : public RemoteConfig {
public:
    static constexpr const char* FileName = "remote.json";

    void CheckDependencies(std::function<void(const std::optional<std::string>&)> completion) override;
    void Fetch(std::chrono::seconds cacheExpiration, std::function<void(FetchOutcome)> completion) override;
    FetchInfo Info() const override { return info; }
    void Activate(std::function<void()> completion) override;
    const RemoteValues& ActiveValues() const override { return active; }

private:
    FetchOutcome ReadFile();

    FetchInfo info;
    RemoteValues fetched;
    RemoteValues active;
};

} // namespace gloomers::services
