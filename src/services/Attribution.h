#pragma once

#include <string>
#include <utility>
#include <vector>

namespace gloomers::services {

using AttributionValues = std::vector<std::pair<std::string, std::string>>;

enum class MediationNetwork { AppLovinMax, GoogleAdMob };

struct AdRevenue {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::AppLovinMax;
    double revenue = 0; ///< In units of `currency`.
    std::string currency;
    AttributionValues extras;
};

/// Receives attribution events and ad revenue on the main thread. A failure to deliver never reaches the caller.
class Attribution {
public:
    virtual ~Attribution() = default;

    /// The key is a secret: an implementation neither logs nor stores it.
    virtual void Start(const std::string& developerKey) = 0;
    /// May be called more than once.
    virtual void StartAdRevenue() = 0;
    virtual void SendEvent(const std::string& name, const AttributionValues& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& report) = 0;
};

} // namespace gloomers::services
