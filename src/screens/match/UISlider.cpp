/*
 * Swings the marker between the ends of the slider and turns its position into a bonus until a
 * claim. PauseSlider takes the claim: the first goes straight to ReceiveReward, later ones reach
 * it through the advertisement's callback. ReceiveReward sets pauseVal, which stops the swing,
 * then pays goldNum and starts BackToMenu.
 */
#include "screens/match/UISlider.h"

#include "engine/scene/GameTimeHold.h"
#include "engine/scene/Showing.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/data/DataManager.h"
#include "match/data/PlayerDataChange.h"
#include "match/driver/GameManager.h"
#include "screens/match/UIController.h"
#include "screens/tools/RewardedOffer.h"

#include <fmt/core.h>

namespace gloomers {
namespace {

constexpr int BonusPerMultiplier = 200;
/// Of the bar's length, in a real second.
constexpr float SwingSpeed = 0.75f;
constexpr float SkipDelay = 3;
constexpr float LeaveDelay = 1;

bool HasClaimedBefore() {
    return DataManager::Instance()->playerModel.endLevelCoinTutorial;
}

} // namespace

void UISlider::OnStart() {
    nextButton->SetActive(false);
    ActiveTutorial(HasClaimedBefore());
}

void UISlider::OnUpdate() {
    Time::SetScale(1);
    // Counts on while the game time is held too, since the early return comes after it.
    timer += Time::UnscaledDelta();
    // Behind the advertisement, the marker stays where the player stopped it.
    if (pauseVal || GameTimeHold::IsHeld())
        return;
    Swing();
    if (timer >= SkipDelay && HasClaimedBefore())
        nextButton->SetActive(true);
}

void UISlider::Swing() {
    // The comparison is exact, so the turn relies on the slider clamping its value to 0 and 1.
    if (slider->Value() == 1)
        direction = -1;
    if (slider->Value() == 0)
        direction = 1;
    slider->SetValue(slider->Value() + Time::UnscaledDelta() * SwingSpeed * static_cast<float>(direction));
    goldNum = MultiGoldRandom() * BonusPerMultiplier;
    gold->text = fmt::format("+{}", goldNum);
}

// The bands ascend, so the first whose limit is not passed applies: 0.5 is above 0.376 but within
// 0.619, which gives 3 and a bonus of 600.
int UISlider::MultiGoldRandom() const {
    for (const Band& band : Bands)
        if (slider->Value() <= band.upTo)
            return band.multiplier;
    return 1;
}

void UISlider::ActiveTutorial(bool active) {
    ShowIfSet(adsIcon, active);
    ShowIfSet(Tutorial, !active);
}

void UISlider::PauseSlider() {
    if (pauseVal)
        return;
    if (HasClaimedBefore()) {
        // pauseVal stays false until the reward arrives, so without one the marker swings on.
        OfferForAd(*this, "popupwin_Xreward_btn_ads", [this] { ReceiveReward(); });
        return;
    }
    // The first claim's gold and its tutorial flag land together.
    PlayerDataChange change;
    ReceiveReward();
    DataManager& data = *DataManager::Instance();
    data.playerModel.endLevelCoinTutorial = true;
    data.SaveGameData();
}

void UISlider::ReceiveReward() {
    // A second call pays nothing.
    if (std::exchange(pauseVal, true))
        return;
    DataManager& data = *DataManager::Instance();
    PlayerDataChange change;
    data.playerData.Gold = data.StoredGold();
    data.AddGold(goldNum);
    change.Commit();

    gold->text = fmt::format("+{}", goldNum);
    // goldPaid only raises the figure shown: with a bonus of 600 and 150 paid, it reads "+750",
    // while 600 is added above.
    goldTxt->text = fmt::format("+{}", goldNum + Vandor::GameManager::Ins().goldPaid);
    nextButton->SetActive(false);
    ShowIfSet(button, false);
    ShowIfSet(Tutorial, false);
    StartRoutine(BackToMenu());
}

Routine UISlider::BackToMenu() {
    co_await RealSeconds{LeaveDelay};
    IsLose ? UIController::Ins().BackToMenu() : UIController::Ins().BackToMenuWin();
}

} // namespace gloomers
