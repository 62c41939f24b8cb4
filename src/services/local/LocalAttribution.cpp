/*
 * Writes attribution events and ad revenue reports to one journal. Both paths use ToObject for
 * their string maps, so the extras of a report become a nested object rather than members beside
 * its revenue.
 */
#include "services/local/LocalAttribution.h"

#include <nlohmann/json.hpp>

namespace gloomers::services {
namespace {

nlohmann::ordered_json ToObject(const AttributionValues& values) {
    auto members = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values)
        members[key] = value;
    return members;
}

} // namespace

void LocalAttribution::SendEvent(const std::string& name, const AttributionValues& values) {
    journal.Append(name, ToObject(values));
}

void LocalAttribution::LogAdRevenue(const AdRevenue& report) {
    // Every network other than AppLovinMax is written as GoogleAdMob, so a new enum value needs
    // its own case here.
    const bool isMax = report.mediationNetwork == MediationNetwork::AppLovinMax;
    journal.Append("ad_revenue", {{"monetization_network", report.monetizationNetwork},
                                  {"mediation_network", isMax ? "AppLovinMax" : "GoogleAdMob"},
                                  {"revenue", report.revenue},
                                  {"currency", report.currency},
                                  {"extras", ToObject(report.extras)}});
}

} // namespace gloomers::services
