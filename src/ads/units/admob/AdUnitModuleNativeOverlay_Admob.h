#pragma once

#include "ads/units/admob/AdmobModule.h"

namespace gloomers::KEVO {

/// Native ads that AdMob lays out itself, at the bottom of the screen. The show callback hears nothing from it.
class AdUnitModuleNativeOverlay_Admob final : public AdmobModule {
public:
    void Load(int ID) override;
    bool IsLoaded(int ID) override { return nativeOverlayAds.contains(ID); }
    void Show(int ID, const AdCallback& callback, const AdPlacement& requestPlacement) override;
    void Hide(int ID) override;
    void RenderAd(int ID);

private:
    using AdObject = std::shared_ptr<admob::OverlayAd>;

    void InitUnits(const std::vector<std::string>& unitIDs) override;
    void OnAdLoaded(int ID, const AdObject& ad);
    void OnAdLoadFailed(int ID, const admob::Error& error);
    void OnAdClosed(int ID);
    void DestroyAd(int ID);

    std::map<int, AdObject> nativeOverlayAds; ///< Live ads only.
};

} // namespace gloomers::KEVO
