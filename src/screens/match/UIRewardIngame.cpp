/*
 * Runs the present popup with its gun, stamina, hint, speed and healing choices, and the timed
 * speed boost. ShowPopup stops time and silences the audio; each choice ends in HideAllPopup,
 * which gives both back only if isOpen says that the popup took them. The choices for an
 * advertisement let time run first and pay out in a callback. The boost outlives the popup:
 * speedTimer runs down in OnUpdate, and SpeedFactor feeds it into the walking speed here or in the
 * HUD's stamina handler.
 */
#include "screens/match/UIRewardIngame.h"

#include "ads/bridge/AdBridge.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Random.h"
#include "engine/scene/Showing.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/actors/CharacterStats.h"
#include "match/audio/AudioManager.h"
#include "match/base/ConstantString.h"
#include "match/data/DataManager.h"
#include "match/driver/GameManager.h"
#include "match/objectives/Waypoint.h"
#include "match/objectives/WaypointContainer.h"
#include "screens/match/UIController.h"
#include "screens/match/UIPopupOption.h"
#include "screens/tools/RewardedOffer.h"
#include "shooter/inventory/Inventory.h"
#include "shooter/player/FirstPersonController.h"
#include "shooter/weapons/Firearm.h"

#include <algorithm>
#include <utility>

namespace gloomers {
namespace {

using Vandor::GameManager;

constexpr float BoostFactor = 1.5f;
constexpr float BoostSeconds = 30;
constexpr float OpeningSeconds = 0.3f;

constexpr Vec2 StaminaPictureSize{194, 190};
constexpr Vec2 GunPictureSize{404, 500};
constexpr float GunPictureTilt = 37;

bool IsHumanSide() {
    return GameManager::Ins().CurrentPlayerTeam == ConstantString::HUMAN_TAG;
}

Ferrox::Inventory& PlayerInventory() {
    return *GameManager::Ins().playerStats->playerInvent;
}

// Flag and scale change together. The flag alone would stop time again in the next OnUpdate, and
// the scale alone would not last while the flag is set.
void SetPaused(bool paused) {
    GameManager::Ins().isPause = paused;
    Time::SetScale(paused ? 0 : 1);
}

/// The ad's own timers need the time to run.
void ResumeForAd() {
    // With no advertisement loaded the match stays paused behind the popup.
    if (KEVO::AdBridge::Instant().IsAdLoaded(KEVO::AD_TYPE::Reward, 0))
        SetPaused(false);
}

bool NothingLeftToHintAt() {
    const Ref<WaypointContainer>& level = GameManager::Ins().generators;
    // The test for an empty list is needed because all_of is true of nothing, and a level without
    // waypoints would then lose its hint option.
    return level && !level->waypointItems.empty() &&
           std::ranges::all_of(level->waypointItems, [](const Ref<Waypoint>& each) { return each->highlighted; });
}

// Size and tilt are set each time, as the gun and the stamina offer share one image and would
// otherwise keep each other's shape.
void ShowOffer(UIPopupOption& popup, const Sprite& picture, Vec2 size, float tilt, std::string title) {
    popup.image->sprite = picture;
    popup.image->GetRect().SetSizeDelta(size);
    popup.image->GetTransform().SetLocalEulerAngles({0, 0, tilt});
    popup.Text->text = std::move(title);
}

} // namespace

void UIRewardIngame::OnStart() {
    GameManager& game = GameManager::Ins();
    game.onHidePresent.Add(this, &UIRewardIngame::HideJumpscareOption);
    game.onUnlockChest.Add(this, &UIRewardIngame::HideJumpscareOption);
    // Read once, before any boost. UpdateBoost multiplies this value and not the current speed, so
    // the factor does not pile up from frame to frame.
    originalSpeed = game.playerStats->walkSpeed;
    playerController = game.playerStats->GetComponent<Ferrox::FirstPersonController>();
}

void UIRewardIngame::OnUpdate() {
    // Stops time again in each frame, in case something else has set it going while the match is
    // paused.
    if (GameManager::Ins().isPause)
        Time::SetScale(0);
    // Held at zero, since a frame can be longer than what is left: 0.01 - 0.02 becomes 0 and the
    // bar does not go negative.
    speedTimer = std::max(speedTimer - Time::Delta(), 0.0f);
    UpdateBoost();
}

void UIRewardIngame::UpdateBoost() {
    // On the gloomers' side the stamina sets the speed, and asks for the boost's factor.
    if (IsHumanSide())
        GameManager::Ins().playerStats->walkSpeed = originalSpeed * SpeedFactor();
    const bool boosted = speedTimer > 0;
    speedBar->SetActive(boosted);
    // With 7.5 of 30 seconds left the bar stands at 0.25.
    speedFill->fillAmount = speedTimer / BoostSeconds;
    // The effect needs both the boost and a stick that is pushed, so a player who stands still
    // does not show it.
    ShowIfSet(playerController->speedVFX, boosted && playerController->flStick->Direction() != Vec2(0));
}

float UIRewardIngame::SpeedFactor() const {
    return speedTimer > 0 ? BoostFactor : 1;
}

void UIRewardIngame::ShowPopup() {
    AudioManager& audio = *AudioManager::Instance();
    audio.SetMusicAudible(false);
    audio.SetSoundAudible(false);
    if (NothingLeftToHintAt())
        HideJumpscareOption();
    SetPaused(true);
    // Marks the pause and the silence as the popup's own, which HideAllPopup checks before it
    // undoes them.
    isOpen = true;

    const bool isJumpscare = GameManager::Ins().Mod == GameMod::Jumpscare;
    const UIPopupOption& popup = isJumpscare ? *jumpscare : *normal;
    popup.GetObject().SetActive(true);
    popup.content->SetLocalScale(Vec3(0));
    // Real time is needed because time has just been stopped; in game time the content would stay
    // at scale zero.
    Tweens::Scale(*popup.content, Vec3(1), OpeningSeconds).UseRealTime();
    if (!isJumpscare)
        DisplayNormal();
}

void UIRewardIngame::HideAllPopup() {
    ShowIfSet(jumpscare, false);
    ShowIfSet(normal, false);
    // Only what the popup itself paused and silenced is given back: the end of the match pauses and silences too.
    if (!std::exchange(isOpen, false))
        return;
    AudioManager& audio = *AudioManager::Instance();
    // The player's settings decide, so what was off before the popup stays off. Music needs a
    // stored 1.
    audio.SetMusicAudible(Preferences::GetInt("Music") == 1);
    audio.SetSoundAudible(DataManager::Instance()->playerData.SoundOn);
    SetPaused(false);
}

void UIRewardIngame::HideJumpscareOption() {
    ShowIfSet(jumpscare->option2, false);
}

void UIRewardIngame::DisplayNormal() {
    if (IsHumanSide())
        OfferGun();
    else
        ShowOffer(*normal, iconSpeed, StaminaPictureSize, 0, "MORE STAMINA");
    // Humans see the paid option only when there is a gun to offer; OnRewardNormalMode relies on
    // this when it takes the gun's value.
    ShowIfSet(normal->option2, !IsHumanSide() || gun);
}

void UIRewardIngame::OfferGun() {
    const Ref<Ferrox::Firearm> held = PlayerInventory().FindItem(0).As<Ferrox::Firearm>();
    if (!held)
        return;
    // A copy, so that taking out the kind already held does not shorten the list for later popups.
    // If that was the only kind, nothing is left and the offer is withdrawn.
    std::vector<RewardGunIngame> others = rewardGuns;
    if (const auto same = std::ranges::find(others, held->ItmType, &RewardGunIngame::kind); same != others.end())
        others.erase(same);
    if (others.empty())
        gun.reset();
    else
        SetUpGun(Random::Pick(others));
}

void UIRewardIngame::SetUpGun(const RewardGunIngame& item) {
    ShowOffer(*normal, item.sprite, GunPictureSize, GunPictureTilt, "NEW GUN");
    // Kept by value: `item` lies in OfferGun's local list, which is gone long before the
    // advertisement ends.
    gun = item;
}

void UIRewardIngame::OnRewardNormalMode() {
    ResumeForAd();
    if (IsHumanSide()) {
        OfferForAd(*this, "popup_item_offer_weapon", [this] {
            // Replaces item 0, the same one that OfferGun compared with the list.
            PlayerInventory().ReplaceItem(PlayerInventory().FindItem(0), gun.value().firearm);
            HideAllPopup();
        });
    } else {
        OfferForAd(*this, "popup_item_offer_stamina", [this] {
            // Runs on the HUD, which owns the flag that the routine sets.
            UIController::Ins().StartRoutine(UIController::Ins().OnInfiniteStamina());
            HideAllPopup();
        });
    }
}

void UIRewardIngame::OnRevilHint() {
    ResumeForAd();
    const auto onState = [self = Ref(this)](int, KEVO::AdUnitState state) {
        // The popup may be gone by the time the advertisement reports, hence the test of the
        // reference. States other than Watched give no hint.
        if (!self || state != KEVO::AdUnitState::Watched)
            return;
        GameManager::Ins().ShowHintOffer();
        self->HideAllPopup();
    };
    KEVO::AdBridge::Instant().ShowAd(KEVO::AD_TYPE::Reward, 0, onState, false, "popup_item_offer_hint");
}

void UIRewardIngame::OnSpeedUp() {
    // Set, not added: a second boost with 12 seconds left gives 30, not 42.
    speedTimer = BoostSeconds;
    // Applies the speed and the bar at once, without waiting for the next frame.
    UpdateBoost();
    HideAllPopup();
}

void UIRewardIngame::Heal() {
    GameManager::Ins().HealPlayer();
    HideAllPopup();
}

} // namespace gloomers
