/*
 * Turns ad events into analytics events, and paid ones into attribution revenue as well. Init
 * subscribes to the bridge's table for each format; a raised event then goes through its
 * TrackedEvents row to OnAdNormal or OnAdFail, or to OnAdPaid, which picks a handler by network.
 * The handlers read the event data by position, so the modules that raise events and this code
 * must agree on the order of entries. OnDestroy walks the same table to empty what Init filled.
 */
#include "ads/tracking/TrackingDefault.h"

#include "ads/bridge/AdBridge.h"
#include "ads/remote/FireBaseBridge.h"
#include "services/Attribution.h"
#include "services/Services.h"

namespace gloomers::KEVO {
namespace {

using services::Attribution;
using services::MediationNetwork;
using services::admob::PaidValue;
using services::max::AdInfo;

// Ties a bridge event to the last word of its analytics name and to the handler that sends it. The
// word is a view, so it must point to text that outlives the subscription, as the literals below
// do.
struct TrackedEvent {
    AdUnitEvent event;
    std::string_view word;
    void (*send)(AD_TYPE, std::string_view, const AdEventData&);
};

// Init and OnDestroy both loop over these rows, so a new row is subscribed and cleared without
// further changes. OnPaid stays out because its handler also needs the network, which this
// signature does not carry.
constexpr std::array TrackedEvents{
    TrackedEvent{AdUnitEvent::OnLoaded, "loaded", TrackingDefault::OnAdNormal},
    TrackedEvent{AdUnitEvent::OnLoadFailed, "loadFailed", TrackingDefault::OnAdFail},
    TrackedEvent{AdUnitEvent::OnShowed, "show", TrackingDefault::OnAdNormal},
    TrackedEvent{AdUnitEvent::OnShowFailed, "fail", TrackingDefault::OnAdFail},
    TrackedEvent{AdUnitEvent::OnRewarded, "complete", TrackingDefault::OnAdNormal},
    TrackedEvent{AdUnitEvent::OnClick, "click", TrackingDefault::OnAdNormal},
};

// Entry 1 holds the error text of a failure or the revenue details of a payment, and entry 2 holds
// the placement.
constexpr std::size_t DetailEntry = 1;
constexpr std::size_t PlacementEntry = 2;

// An entry past the end and an empty one both mean "no text". An entry of another type throws, so
// that a module raising its data in the wrong order is noticed.
std::optional<std::string> TextAt(const AdEventData& datas, std::size_t entry) {
    if (entry >= datas.size() || std::holds_alternative<std::monostate>(datas[entry]))
        return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&datas[entry]))
        return *text;
    throw std::invalid_argument(fmt::format("entry {} of an ad event's data is not a text", entry));
}

std::string EventName(AD_TYPE adType, std::string_view word) {
    return fmt::format("ads_{}_{}", adType, word);
}

void Send(const std::string& eventName, EventParameters parameters) {
    FireBaseBridge::Instant().LogEventWithParameterAsync(eventName, std::move(parameters));
}

// The currency is fixed to USD here, whereas the PaidValue overload reports the currency that came
// with the payment.
EventParameters Impression(const AdInfo& info) {
    return {{"ad_platform", "AppLovin"}, {"ad_source", info.networkName}, {"ad_unit_name", info.unitId},
            {"ad_format", info.format},  {"value", info.revenue},         {"currency", "USD"}};
}

EventParameters Impression(const char* platform, const PaidValue& paid) {
    return {{"ad_platform", platform}, {"value", paid.Amount()}, {"currency", paid.currencyCode}};
}

} // namespace

void TrackingDefault::Init() {
    AdEventTable& table = AdBridge::Instant().Callbacks;
    for (const AD_TYPE format : AdTypes) {
        for (const TrackedEvent& tracked : TrackedEvents) {
            // The format and the row are captured by copy, since the handler runs long after these
            // loop variables are gone.
            table.At(format, tracked.event).Add(this, [format, tracked](AD_NETWORK, const AdEventData& datas) {
                tracked.send(format, tracked.word, datas);
            });
        }
        // Binds the format in front; the network and the data are supplied when the event is
        // raised.
        table.At(format, AdUnitEvent::OnPaid).Add(this, std::bind_front(OnAdPaid, format));
    }
    services::Get<Attribution>().StartAdRevenue();
}

void TrackingDefault::OnAdNormal(AD_TYPE adType, std::string_view unitEvent, const AdEventData& datas) {
    const std::string name = EventName(adType, unitEvent);
    // Without a placement the event goes out with no parameters, not with a blank one.
    if (const std::optional<std::string> placement = TextAt(datas, PlacementEntry))
        FireBaseBridge::Instant().LogEventWithParameterAsync(name, EventTable{{"placement", *placement}});
    else
        FireBaseBridge::Instant().LogEventWithOneParam(name);
}

void TrackingDefault::OnAdFail(AD_TYPE adType, std::string_view unitEvent, const AdEventData& datas) {
    // The error message is sent even when it is missing, as an empty text, while the placement is
    // left out when absent.
    EventTable table{{"errormsg", TextAt(datas, DetailEntry).value_or("")}};
    if (const std::optional<std::string> placement = TextAt(datas, PlacementEntry))
        table.emplace_back("placement", *placement);
    FireBaseBridge::Instant().LogEventWithParameterAsync(EventName(adType, unitEvent), std::move(table));
}

void TrackingDefault::OnAdPaid(AD_TYPE adType, AD_NETWORK network, const AdEventData& datas) {
    AdLog::Info("Function paid: [On{}Paid]", network);
    const std::string placement = TextAt(datas, PlacementEntry).value_or("");
    // Payments from other networks are logged above and go no further. For these two, a missing
    // detail entry or one of the wrong type throws.
    if (network == AD_NETWORK::Max)
        OnMaxPaid(std::get<AdInfo>(datas.at(DetailEntry)), placement);
    else if (network == AD_NETWORK::Admob)
        OnAdmobPaid(std::get<PaidValue>(datas.at(DetailEntry)), placement, adType);
}

// One payment produces three records: "ad_impression", "ad_revenue_sdk" and the attribution
// service's revenue entry. A change to the amount or currency has to reach each of them.
void TrackingDefault::OnMaxPaid(const AdInfo& info, const std::string& placement) {
    Send("ad_impression", Impression(info));
    LogSDKRev({info.format, info.revenue, placement, "AppLovin"});
    const services::AttributionValues extras{{"country", "US"}, {"ad_unit", info.unitId}, {"ad_type", info.format}};
    services::Get<Attribution>().LogAdRevenue({"AppLovin", MediationNetwork::AppLovinMax, info.revenue, "USD", extras});
}

void TrackingDefault::OnAdmobPaid(const PaidValue& paid, const std::string& placement, AD_TYPE adType) {
    Send("ad_impression", Impression("AdMob", paid));
    // The format comes from the subscription, because the paid value is not what supplies it here,
    // unlike AdInfo for Max.
    LogSDKRev({std::string(NameOf(adType)), paid.Amount(), placement, "AdMob"});
    services::Get<Attribution>().LogAdRevenue(
        {"AdMob", MediationNetwork::GoogleAdMob, paid.Amount(), paid.currencyCode, {{"country", paid.currencyCode}}});
}

void TrackingDefault::LogSDKRev(const SDKAdInfo& adInfo) {
    // World and level are read when the payment is reported, so they describe the player's
    // position at that moment and not when the ad was requested.
    const FireBaseBridge& bridge = FireBaseBridge::Instant();
    Send("ad_revenue_sdk", {{"ad_format", adInfo.ad_format},
                            {"value", adInfo.value},
                            {"location", adInfo.location},
                            {"ad_network", adInfo.ad_network},
                            {"world_id", bridge.CurrentWorldID()},
                            {"level", bridge.CurrentLevel()}});
}

// Sends the same fields as "ad_impression" under another event name, which is what makes the two
// comparable.
void TrackingDefault::CheckMaxRev(const AdInfo& impressionData) {
    Send(CONSTANT::Check_rev, Impression(impressionData));
}

void TrackingDefault::CheckAdMobRev(const PaidValue& impressionData) {
    Send(CONSTANT::Check_rev, Impression("Admob", impressionData));
}

void TrackingDefault::OnDestroy() {
    // A component that is not the singleton's instance must leave the table alone, or it would
    // silence the instance still in use. The bridge may also be gone already, hence the null test.
    const Ref<AdBridge> bridge = AdBridge::Existing();
    // Going down with the whole World is no mistake.
    if (!IsInstance() || !bridge || World::Current().IsTearingDown())
        return;
    AdLog::Error("==> Adbridge is destroying. Avoid this, may it will effect your logic!");
    for (const AD_TYPE format : AdTypes) {
        for (const TrackedEvent& tracked : TrackedEvents)
            bridge->Callbacks.At(format, tracked.event).Clear();
        bridge->Callbacks.At(format, AdUnitEvent::OnPaid).Clear();
    }
}

} // namespace gloomers::KEVO
