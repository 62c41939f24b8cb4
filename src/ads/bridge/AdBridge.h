#pragma once

#include "ads/bridge/AdCallback.h"
#include "ads/bridge/AdEventTable.h"
#include "ads/bridge/CappingTable.h"
#include "ads/bridge/Singleton.h"

#include <initializer_list>
#include <map>

namespace gloomers::KEVO {

class Init_;
namespace Ad::Native {
class AdNativeObject_UI;
}

/// The views of native units, by index.
using DictNativeObject = std::map<int, Ref<Ad::Native::AdNativeObject_UI>>;

/// For components that want to hear from the bridge when the application gains or loses focus.
class IAppStateChange {
public:
    virtual void OnAppStateChanged(bool focus) = 0;

protected:
    ~IAppStateChange() = default;
};

/// The ad library's entry point. Creating it starts consent, the networks and tracking.
///
/// A unit is named by its format and its index `ID` in the configuration; an index beyond the list throws
/// std::out_of_range. Until every network is ready, the test network serves every request. Main thread only.
class AdBridge : public LastingSingleton<AdBridge> {
public:
    /// The callback hears `PreOpen` inside this call and then the network's states, or `None` alone, later, when the
    /// unit is capped or not loaded or another full-screen ad is up. `isShowNoAd` tells the player of an ad that
    /// is missing or fails to show.
    void ShowAd(AD_TYPE adType, int ID = 0, AdCallback callback = {}, bool isShowNoAd = false,
                const AdPlacement& placement = {}, bool ignoreCapping = false);
    /// Shows a native unit under `parent`, if AdMob has a view for it.
    void ShowAd(Transform& parent, int ID = 0, const AdPlacement& placement = "unknow", float MinX = 1, float MinY = 1,
                float MaxX = 1, float MaxY = 1);
    void HideAd(AD_TYPE adType, int ID = 0);
    void LoadAd(AD_TYPE adType, int ID = 0);
    bool IsAdLoaded(AD_TYPE adType, int ID = 0);
    /// Whether a full-screen ad stands in the way of this format.
    bool IsAnyUnitShowing(AD_TYPE currentAdType) const;

    void SetCappingTime(CappingTable::Period time, AD_TYPE adType = AD_TYPE::Inter, bool isShowStart = false,
                        int ID = 0);
    void ResetCappingTime(int ID, AD_TYPE adType) { cappingTimes.Restart(adType, ID); }
    void ResetCappingTime(AD_TYPE adType) { cappingTimes.Restart(adType); }
    void ResetCappingTime(std::initializer_list<AD_TYPE> adTypes);
    /// True when the unit may show.
    bool checkCappingTime(float& timeRemain, AD_TYPE adType = AD_TYPE::Inter, int ID = 0) const;
    bool checkCappingTime(AD_TYPE adType = AD_TYPE::Inter) const;
    const CappingTable& CappingTimes() const { return cappingTimes; }

    /// Whether modules of these formats keep retrying, where they ask.
    void SetReload(bool isReload, std::initializer_list<AD_TYPE> adTypes);
    void AddCallback(AD_TYPE adType, AdUnitEvent event, AdEventTable::Entry::Handler action);

    /// Every network has reported ready.
    bool isInitDone() const;
    Init_& GetModule(AD_NETWORK network);
    Init_& GetModule(AD_TYPE adType, int ID);
    /// Null until AdMob's native module serves.
    const DictNativeObject* getNativeObject();
    /// Makes the no-ad notice and its canvas where they are missing. False without the template "AD/NoAd".
    bool FindCanvas();

    void OnApplicationFocus(bool focused) override;
    void OnDisable() override;
    void OnDestroy() override;

    AdEventTable Callbacks;

private:
    void OnInstanceCreated() override;
    void StartNetworks();
    Init_* FindInitialiser(AD_NETWORK network) const;
    /// The reason for which a request cannot go on, if any.
    std::optional<std::string> Refusal(Init_& network, AD_TYPE adType, int ID, bool isShowNoAd, bool ignoreCapping);
    /// Restarts the capping now or, for a full-screen ad, has the returned callback do so at its close.
    AdCallback WithCappingRestart(AD_TYPE adType, int ID, AdCallback callback);
    /// Has the returned callback show the notice when the ad fails to come up, or the player's tap would go unanswered.
    AdCallback WithNoAdNotice(AdCallback callback);
    void ShowNoAdNotice();

    std::vector<Ref<Init_>> initModules; ///< In start order.
    bool isComplateInitAllModule = false;
    CappingTable cappingTimes;
    Ref<SceneObject> topCanvas;
    Ref<SceneObject> noAdText;
};

} // namespace gloomers::KEVO
