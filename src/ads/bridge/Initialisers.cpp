/*
 * Starts the SDK of each network, hands it the player's consent and reports to Init_ once it is
 * ready. The outside networks answer through YontaMainThread::Receive, and their modules are made
 * after that answer. The test network has no SDK to wait for: it reports at once and picks its
 * units by going through the groups of MapNetVsUnits. The debugger routines wait for readiness
 * before they check the configuration.
 */
#include "ads/bridge/Initialisers.h"

#include "ads/bridge/AdLog.h"
#include "ads/bridge/NotImplementedError.h"
#include "ads/bridge/YontaMainThread.h"
#include "ads/units/ModuleClasses.h"
#include "services/Consent.h"
#include "services/Services.h"

#include <algorithm>

namespace gloomers::KEVO {
namespace {

namespace admob = services::admob;
namespace max = services::max;
namespace pangle = services::pangle;
using services::Get;

// Asks the service at each call, so calling PassConsent again hands on a choice that has changed
// since the start.
bool IsConsentGiven() {
    return Get<services::Consent>().IsGiven();
}

} // namespace

void Init_Admob::StartSdk() {
    Get<admob::Sdk>().Initialize(YontaMainThread::Receive(*this, [this](const auto& status) { HandleInit(status); }));
}

void Init_Admob::HandleInit(const admob::InitializationStatus& status) {
    Log::Info("Admob sdk init done ({} adapters)", status.size());
    // Consent is passed on before onSDKInitDone, which leads to the creation of the modules.
    // Adapters that are not ready are only logged and do not hold up the network.
    PassConsent();
    Get<admob::Sdk>().SetLiftoffCcpaStatus(true);
    for (const auto& [name, state] : status)
        if (state == admob::AdapterState::NotReady)
            Log::Info("Adapter: {} not ready.", name);
        else if (state == admob::AdapterState::Ready)
            Log::Info("Adapter: {} is initialized.", name);
    onSDKInitDone();
}

void Init_Admob::PassConsent() {
    Get<admob::Sdk>().SetLiftoffGdprStatus(IsConsentGiven(), "v1.0.0");
    Get<admob::Sdk>().SetMintegralConsent(IsConsentGiven());
}

void Init_Admob::ShowAdDebugger() {
    StartRoutine(OpenInspector());
}

Routine Init_Admob::OpenInspector() {
    co_await WaitUntilReady();
    // Read after the wait, so the switch counts as it stands when the inspector would open.
    if (!Config().IsMediationDebugger)
        co_return;
    Get<admob::Sdk>().OpenAdInspector([](const std::optional<admob::Error>& error) {
        if (error)
            AdLog::Error("==> ADMOB debugger error: {}", error->message);
    });
}

void Init_Applovin::StartSdk() {
    max::Sdk& sdk = Get<max::Sdk>();
    sdk.SetVerboseLogging(true);
    // The consent and the sale setting are given before Initialize, so the SDK has them when it
    // starts.
    PassConsent();
    sdk.SetDoNotSell(true);
    sdk.Initialize(Config().AppLovin_SDK_Key, YontaMainThread::Receive(*this, [this] { onSDKInitDone(); }));
}

bool Init_Applovin::isInitDone() const {
    // Both are needed: the SDK may call itself initialized before its answer has reached
    // onSDKInitDone, and no module has been asked for until then.
    return Get<max::Sdk>().IsInitialized() && Init_::isInitDone();
}

void Init_Applovin::PassConsent() {
    Get<max::Sdk>().SetHasUserConsent(IsConsentGiven());
}

void Init_Applovin::ShowAdDebugger() {
    StartRoutine(OpenDebugger());
}

Routine Init_Applovin::OpenDebugger() {
    co_await WaitUntilReady();
    // With another mediation network configured the request ends here without a screen.
    if (Config().IsMediationDebugger && Config().MEDIATION_NETWORK == AD_NETWORK::Max)
        Get<max::Sdk>().ShowMediationDebugger();
}

void Init_Pangle::StartSdk() {
    // Consent travels in the settings for the start; PassConsent serves to hand it over again
    // later.
    const pangle::Config settings{.appId = Config().Pangle_App_ID,
                                  .gdprConsent = IsConsentGiven(),
                                  .doNotSell = true,
                                  .childDirected = false,
                                  .debugLog = true};
    const auto finished = [this](bool success, int code, const std::string& message) {
        Log::Info("result = {}, error code = {}, message = {}", success ? "True" : "False", code, message);
        // After a failure onSDKInitDone is not called, so no modules are made and isInitDone stays
        // false.
        if (success)
            onSDKInitDone();
    };
    Get<pangle::Sdk>().Initialize(settings, YontaMainThread::Receive(*this, finished));
}

bool Init_Pangle::isInitDone() const {
    return Init_::isInitDone() && Get<pangle::Sdk>().IsInitSuccess();
}

void Init_Pangle::PassConsent() {
    Get<pangle::Sdk>().SetGdprConsent(IsConsentGiven());
}

void Init_Base::ShowAdDebugger() {
    throw NotImplementedError("the test network's debugger");
}

// Each network is added when its first unit is met, with all its ids at once. Units on Max, Admob
// and Max give two groups: Max with the first and third ids, then Admob with the second.
Init_Base::UnitGroups Init_Base::MapNetVsUnits(AD_TYPE format) const {
    UnitGroups groups;
    for (const AdUnitData& unit : Config().Units(format))
        if (std::ranges::count(groups, unit.network, &UnitGroups::value_type::first) == 0)
            groups.emplace_back(unit.network, Config().getAdUnitIds(format, unit.network));
    return groups;
}

// Skips the groups whose own network has a class for the format. The first group left, or the test
// network's own, gets the test module, and the search ends there because Init_ holds one module
// for each format. The module is made directly and not queued, so it exists before the network
// counts as ready.
void Init_Base::checkUnitInit(AD_TYPE format) {
    for (const auto& [unitNetwork, ids] : MapNetVsUnits(format)) {
        if (unitNetwork != AD_NETWORK::Base && FindModuleClass(ModuleClassName(format, unitNetwork)))
            continue;
        try {
            AddModule(*FindModuleClass(ModuleClassName(format, AD_NETWORK::Base)), format, ids);
        } catch (const std::exception& failure) {
            // Caught here so that one format's failure does not break off the loop in
            // onSDKInitDone, which has yet to look at the other formats and set the ready flag.
            AdLog::Error("==> The test network cannot serve {}: {}", format, failure.what());
        }
        return;
    }
}

} // namespace gloomers::KEVO
