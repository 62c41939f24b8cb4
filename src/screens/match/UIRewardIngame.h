#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "shooter/weapons/ItemType.h"

#include <optional>
#include <vector>

namespace gloomers {

namespace Ferrox {
class FirstPersonController;
}
class Image;
class UIPopupOption;

/// A gun that a present may offer.
struct RewardGunIngame {
    Template firearm;
    /// Of that firearm.
    ItemType kind = ItemType::Hand;
    Sprite sprite;
};

/// The popup that a present opens: it stops and silences the match until the player has chosen. Also runs the speed
/// boost that is one of the choices.
class UIRewardIngame : public Component {
public:
    Ref<UIPopupOption> jumpscare;
    Ref<UIPopupOption> normal;
    std::vector<RewardGunIngame> rewardGuns;
    Sprite iconSpeed;
    /// Shown while the boost runs; its fill is the share that is left.
    Ref<SceneObject> speedBar;
    Ref<Image> speedFill;

    void ShowPopup();
    /// When a popup is open, also resumes the match and sets the sound levels by the player's switches; otherwise it
    /// leaves time and sound alone.
    void HideAllPopup();
    void HideJumpscareOption();
    void DisplayNormal();
    void SetUpGun(const RewardGunIngame& item);

    // The choices.
    void OnRewardNormalMode();
    void OnSpeedUp();
    void Heal();
    void OnRevilHint();

    /// What the boost multiplies the walking speed by just now.
    float SpeedFactor() const;

    void OnStart() override;
    void OnUpdate() override;

private:
    void OfferGun();
    void UpdateBoost();

    std::optional<RewardGunIngame> gun;
    /// A popup is up, and the match is paused and silenced for it.
    bool isOpen = false;
    Ref<Ferrox::FirstPersonController> playerController;
    float originalSpeed = 0;
    /// Seconds of boost left.
    float speedTimer = 0;
};

} // namespace gloomers
