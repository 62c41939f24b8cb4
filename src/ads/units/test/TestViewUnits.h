#pragma once

#include "ads/units/test/TestNetworkModule.h"

namespace gloomers {
class Button;
}

namespace gloomers::KEVO {

/// What the test network's banners and rectangles share: a view whose first child is anchored to a screen edge.
class TestViewModule : public TestNetworkModule {
public:
    using TestNetworkModule::TestNetworkModule;

    void Load(int ID) override;
    void Hide(int ID) override;

protected:
    /// The share of the screen's height that a banner takes.
    static constexpr float StripHeight = 0.12f;

    /// Whether a unit shows itself as soon as it has loaded.
    virtual bool ShowsByDefault() const = 0;
    /// `Custom` leaves the template's anchors.
    void AnchorBox(BannerPosition position, float height);

private:
    void AfterFakeLoad(int ID) override;
};

class AdUnitModuleBanner_Base final : public TestViewModule {
public:
    AdUnitModuleBanner_Base() : TestViewModule("AD/Banner") {}

    void Show(int ID, const AdCallback& callback, const AdPlacement& requestPlacement) override;

private:
    void Initialize() override;
    bool ShowsByDefault() const override { return Config().BannerDefaultShow; }
};

/// The view's button switches between the full and the collapsed size, and every show presses it once.
class AdUnitModuleMrecs_Base : public TestViewModule {
public:
    /// What the view's button says while the box is collapsed.
    static constexpr const char* ExpandLabel = "Full";

    AdUnitModuleMrecs_Base() : TestViewModule("AD/Mrecs") {}

    void Load(int ID) override;

private:
    static constexpr float FullHeight = 0.3f;

    virtual BannerPosition Position() const { return Config().MrecsPosition; }
    bool ShowsByDefault() const override { return Config().MrecsDefaultShow; }
    void Initialize() override;
    void AfterFakeShow(int) override { fakeCollapse(); }
    void fakeCollapse();

    Ref<Button> button;
    std::map<int, bool> isFullSizes;
};

class AdUnitModuleCollapse_Base final : public AdUnitModuleMrecs_Base {
private:
    BannerPosition Position() const override { return Config().CollapsePosition; }
    bool ShowsByDefault() const override { return false; }
};

} // namespace gloomers::KEVO
