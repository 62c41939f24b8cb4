#pragma once

#include "ads/units/test/TestNetworkModule.h"

namespace gloomers::KEVO {

/// What the test network's full-screen formats share: a view whose first button closes it.
/// A unit counts as loaded until a later fake load fails.
class TestFullScreenModule : public TestNetworkModule {
public:
    using TestNetworkModule::TestNetworkModule;

    void Load(int ID) override;

protected:
    void Initialize() override;
    std::string Subject(int ID) const override;
    void OnFakeLoadFailed(int ID) override;
    void AfterFakeShow(int) override { isUnitShowed = true; }
    virtual void AfterClosePressed(int /*ID*/) {}

private:
    void fakeCloseAd();
};

class AdUnitModuleInter_Base final : public TestFullScreenModule {
public:
    AdUnitModuleInter_Base() : TestFullScreenModule("AD/Interstitial") {}
};

/// The view's second button reports `Watched`, each time it is pressed.
class AdUnitmoduleReward_Base final : public TestFullScreenModule {
public:
    AdUnitmoduleReward_Base() : TestFullScreenModule("AD/Rewarded") {}

private:
    void Initialize() override;
    void fakeRewarded();
};

/// Unlike the other two it raises events, and its units are not loaded while they load.
class AdUnitModuleAoa_Base final : public TestFullScreenModule {
public:
    AdUnitModuleAoa_Base() : TestFullScreenModule("AD/Aoa") {}

    void Load(int ID) override;
    /// Raises `OnClosed`, and leaves the view as it is.
    void Hide(int ID) override { AfterClosePressed(ID); }

private:
    // The plain network's name, not the full-screen one that this module inherits.
    std::string Subject(int ID) const override {
        return TestNetworkModule::Subject(ID); // NOLINT(bugprone-parent-virtual-call)
    }
    void AfterFakeLoad(int ID) override { Raise(AdUnitEvent::OnLoaded, {UnitId(ID)}); }
    void OnFakeLoadFailed(int ID) override;
    void AfterFakeShow(int ID) override;
    void AfterFakeShowFailed(int ID) override { Raise(AdUnitEvent::OnShowFailed, {UnitId(ID), "fake show fail!"}); }
    void AfterClosePressed(int ID) override { Raise(AdUnitEvent::OnClosed, {UnitId(ID)}); }
};

} // namespace gloomers::KEVO
