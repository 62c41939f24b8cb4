#pragma once

#include "ads/bridge/AdBridge.h"
#include "ads/units/admob/AdmobModule.h"
#include "services/AdMobNative.h"

namespace gloomers {
class Template;
}

namespace gloomers::KEVO {

/// Native ads that the game lays out. Each unit has one view, which waits hidden under this module until the bridge
/// puts it into a slot.
class AdUnitModuleNative_Admob final : public AdmobModule {
public:
    void Load(int ID) override;
    bool IsLoaded(int ID) override { return nativeAds.contains(ID); }
    void Show(int ID, const AdCallback& callback, const AdPlacement& requestPlacement) override;
    void Hide(int ID) override;

    const DictNativeObject& NativeObjects() const { return nativeObjects; }
    /// Fills the unit's view from its ad. False when the network refuses one of the parts.
    bool CreateNativeAd(int ID);
    /// Replaces the unit's view with a copy of the template, filled if the unit is loaded.
    const DictNativeObject& CreateNativeAd(int ID, const Template& view);

private:
    using Loader = std::shared_ptr<admob::NativeAdLoader>;

    void InitUnits(const std::vector<std::string>& unitIDs) override;
    Loader RequestNativeAd(const std::string& unitId);
    void HandleAdLoaded(const Loader& sender, const std::shared_ptr<admob::NativeAd>& ad);
    void HandleAdFailedToLoad(const Loader& sender, const admob::Error& error);
    void HandleAdClicked(const Loader& sender);

    DictNativeObject nativeObjects;
    std::map<int, std::shared_ptr<admob::NativeAd>> nativeAds;
    std::map<int, Loader> nativeADLoader; ///< Of each unit's latest request.
    RoutineId refreshCapping = RoutineId::None;
};

} // namespace gloomers::KEVO
