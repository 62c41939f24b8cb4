// The HUD's bars and short notices.
#include "screens/match/UIController.h"

#include "engine/scene/Showing.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/actors/CharacterStats.h"
#include "match/driver/GameManager.h"
#include "screens/match/JetPackBtn.h"
#include "screens/match/UIRewardIngame.h"

#include <algorithm>

namespace gloomers {
namespace {

// Stamina can rise to 15 while the bar is full from 10, which leaves a reserve of 5 that is not
// seen: at 12.5 the bar still stands at 1.
constexpr float MostStamina = 15;
constexpr float FullBarStamina = 10;
// At this value or below, the player drops from the running speed to the exhausted one.
constexpr float ExhaustedStamina = 1;
constexpr float RunningSpeed = 15;
constexpr float ExhaustedSpeed = 10;

// In game seconds.
constexpr float InfiniteStaminaSeconds = 15;
constexpr float HitFlashSeconds = 0.1f;
constexpr float NoticeSeconds = 0.5f;

// Only the two maze modes differ; any other mode gets 10 seconds.
float JetPackSeconds(GameMod mod) {
    return mod == GameMod::Maze ? 0.5f : mod == GameMod::InfinityMaze ? 50 : 10;
}

/// On a timer of the HUD, which also ends while the HUD is hidden. A repeat starts the time afresh.
void Flash(Component& hud, const Component& notice, float seconds) {
    // The timer is named after the notice's object, so different notices run side by side and a
    // repeat cancels only its own. Two objects of the same name would share one timer.
    const std::string timerName = "Hide " + notice.GetObject().Name();
    notice.GetObject().SetActive(true);
    hud.CancelInvoke(timerName);
    hud.Invoke(timerName, seconds, [object = Ref(notice.GetObject())] { object->SetActive(false); });
}

} // namespace

void UIController::CountDownFillArmor(CharacterStats& stats) {
    if (!stats.ArmorBuff)
        return;
    armorFillContainer->SetActive(true);
    if (currentCd > 0) {
        // The share is taken of the kind of armour worn: 30 seconds left of an ad shield is 30 /
        // 60 = 0.5, the same as 7.5 / 15 of an ordinary one. The bar eases towards it and so lags
        // a little behind.
        const float share = currentCd / (isRewardAdShield ? AdShieldSeconds : ArmorSeconds);
        imageFill->fillAmount = Math::Lerp(imageFill->fillAmount, share, Time::Delta() * smoothNess);
        currentCd -= Time::Delta();
    }
    // A second test, not an else, so that the armour ends in the very frame in which its time runs
    // out.
    if (currentCd > 0)
        return;
    stats.ArmorBuff = false;
    isRewardAdShield = false;
    // Ready for the next armour: a buff that is switched on through ArmorBuff alone then gets the
    // full ordinary time.
    currentCd = ArmorSeconds;
    armorFillContainer->SetActive(false);
}

void UIController::StaminaHandlerEvent(CharacterStats& stats, bool moving) {
    staminaFillContainer->SetActive(moving);
    const bool runsFree = moving && isInfiStamina;
    if (!runsFree) {
        // The target lies one unit away and each call covers a part of that, so stamina moves by
        // about smoothNess units a second. Running from 10 in a frame of 0.02 s costs 0.02 * 1.5 =
        // 0.03 and leaves 9.97. Close to 0 or 15 the clamp shortens the gap and the change slows
        // down.
        const float target = Math::Clamp(staminaTotal + (moving ? -1 : 1), 0, MostStamina);
        staminaTotal = Math::Lerp(staminaTotal, target, Time::Delta() * smoothNess);
    }
    const float speed = runsFree || staminaTotal > ExhaustedStamina ? RunningSpeed : ExhaustedSpeed;
    // Each event overwrites the speed, so the boost has to be worked in here or it would be lost:
    // 15 * 1.5 = 22.5.
    stats.walkSpeed = speed * rewardIngame->SpeedFactor();
    imageStmFill->fillAmount = runsFree ? 1 : std::min(staminaTotal / FullBarStamina, 1.0f);
}

Routine UIController::OnInfiniteStamina() {
    isInfiStamina = true;
    co_await Seconds{InfiniteStaminaSeconds};
    isInfiStamina = false;
}

void UIController::UpdateScaleWave(float percent) {
    // Two moves at once would both write the fill. The old one is stopped, and the new one starts
    // from wherever the bar stands.
    StopRoutine(waveBarMove);
    waveBarMove = StartRoutine(MoveWaveBar(percent));
}

Routine UIController::MoveWaveBar(float percent) {
    const float start = scaleWaveUI->fillAmount;
    for (float elapsed = 0; elapsed < updateTimeSmoothly;) {
        elapsed += Time::Delta();
        scaleWaveUI->fillAmount = Math::Lerp(start, percent, elapsed / updateTimeSmoothly);
        co_await NextFrame{};
    }
    // The last step seldom lands on the end exactly: 0.39 + 0.02 is 0.41 of 0.4 seconds. This sets
    // the precise value, also when the duration is zero and the loop never runs.
    scaleWaveUI->fillAmount = percent;
}

void UIController::JetPackActive() {
    jetPackBtn->NoTime = false;
    jetPackBtn->StartTime = JetPackSeconds(Vandor::GameManager::Ins().Mod);
    jetPackBtn->circleFill->fillAmount = 1;
}

void UIController::JetPackDeactive() {
    jetPackBtn->NoTime = true;
    jetPackBtn->StartTime = 0;
    jetPackBtn->circleFill->fillAmount = 0;
}

void UIController::HitEffectHandler() {
    Flash(*this, *hitDmg, HitFlashSeconds);
}

void UIController::ShowKillHumanText() {
    Flash(*this, *humanKill, NoticeSeconds);
}

void UIController::DeactiveBonusTxt() {
    Invoke("Deactive", NoticeSeconds, [this] { ShowIfSet(BonusAmmo, false); });
}

} // namespace gloomers
