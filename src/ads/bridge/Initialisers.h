#pragma once

#include "ads/bridge/Init_.h"

// What differs between the four networks' starts.
namespace gloomers::KEVO {

class Init_Admob final : public Init_ {
public:
    Init_Admob() : Init_(AD_NETWORK::Admob) {}

    void ShowAdDebugger() override;
    void PassConsent() override;

private:
    void StartSdk() override;
    void HandleInit(const services::admob::InitializationStatus& status);
    Routine OpenInspector();
};

class Init_Applovin final : public Init_ {
public:
    Init_Applovin() : Init_(AD_NETWORK::Max) {}

    bool isInitDone() const override;
    void ShowAdDebugger() override;
    void PassConsent() override;

private:
    void StartSdk() override;
    Routine OpenDebugger();
};

class Init_Pangle final : public Init_ {
public:
    Init_Pangle() : Init_(AD_NETWORK::Pangle) {}

    bool isInitDone() const override;
    /// Pangle has none.
    void ShowAdDebugger() override {}
    void PassConsent() override;

private:
    void StartSdk() override;
};

/// The test network. It is ready at once, and also takes the units whose own network has no module for their format.
class Init_Base final : public Init_ {
public:
    using UnitGroups = std::vector<std::pair<AD_NETWORK, std::vector<std::string>>>;

    Init_Base() : Init_(AD_NETWORK::Base) {}

    void ShowAdDebugger() override;
    /// The format's unit ids by network, in the order in which the networks first appear.
    UnitGroups MapNetVsUnits(AD_TYPE format) const;

private:
    void StartSdk() override { onSDKInitDone(); }
    void checkUnitInit(AD_TYPE format) override;
};

} // namespace gloomers::KEVO
