#pragma once

#include "engine/scene/Component.h"

#include <cstddef>
#include <vector>

namespace gloomers {

class Image;
struct GunData;

/// A home button that cycles through guns that ads can earn. It hides itself once all of them are owned.
class AdsWeaponButton : public Component {
public:
    static constexpr float SecondsPerGun = 6;

    std::vector<const GunData*> gunDatats; ///< The candidates. Owned guns drop out.
    Ref<Image> gunImage;
    Ref<Transform> tweenTransform; ///< Shrinks and grows when the gun changes.
    Ref<SceneObject> unlock;       ///< The lock mark.
    Ref<SceneObject> adsButton;
    Ref<SceneObject> rewardGO;
    Ref<Image> rewardGunImage;

    /// Counts a watched ad towards the offered gun.
    void OnUnlockGun();
    /// Null when there is no candidate left.
    const GunData* OfferedGun() const { return gunIndex < gunDatats.size() ? gunDatats[gunIndex] : nullptr; }

    void OnEnable() override { RefreshOffer(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void RefreshOffer();
    void CheckAvailable();
    void SetUpGun();
    void OfferNextGun();
    void Reward(const GunData& gun);

    std::size_t gunIndex = 0;
    bool gunUnlocked = false;
    float interval = SecondsPerGun; ///< Until the next change.
};

} // namespace gloomers
