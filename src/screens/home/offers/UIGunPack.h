#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace gloomers {

struct GunData;

/// The panel that shows what the weapon pack paid.
class UIRewardItems : public Component {
public:
    /// Child i is the row of the pack's gun i, and a row's child 1 holds its picture.
    Ref<Transform> guns;
};

/// The weapon pack's popup: several guns for one watched ad.
class UIGunPack : public Component {
public:
    std::vector<const GunData*> guns;
    Ref<UIRewardItems> rewardItems;

    /// Whether one of the guns is not owned yet.
    bool HasNewGun() const;
    void OnWatchAds();

private:
    void GrantPack();
};

} // namespace gloomers
