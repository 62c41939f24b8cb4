/*
 * Runs the reward wheel: a press starts a spin, each frame slows and turns the wheel, and the
 * angle at which it falls to the minimum speed picks the slot to pay. Turn does both the moving
 * and the paying, so the routine and FinishAtOnce reach the prize by the same path. The wheel
 * turns while speed is above minSpinSpeed; isSpinning lasts longer in an animated spin, until the
 * reward panel closes, and blocks new spins meanwhile.
 */
#include "screens/home/SpinController.h"

#include "engine/scene/Showing.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/audio/AudioManager.h"
#include "match/data/DataManager.h"
#include "match/data/PlayerDataChange.h"
#include "screens/home/UIHomeController.h"
#include "screens/tools/RewardedOffer.h"

#include <algorithm>
#include <utility>

namespace gloomers {
namespace {

constexpr double PriceStep = 200;
constexpr int ConsolationGold = 500;
constexpr float RewardSeconds = 4;
constexpr float GunPictureSize = 1000;
constexpr float SkinPictureSize = 500;
constexpr float AmountPictureSize = 300;

} // namespace

int SpinController::Price() {
    // A gachaTime of 0 costs 200, 1 costs 400 and 4 costs 1000. A negative count is priced like 0.
    return Math::TruncateToInt(PriceStep * std::max(DataManager::Instance()->playerModel.gachaTime, 0) + PriceStep);
}

void SpinController::OnDisable() {
    // This comes first because paying the prize can switch the reward panel on, which the next
    // line hides again.
    FinishAtOnce();
    ShowIfSet(rewardGO, false);
}

void SpinController::SpinWheelGold() {
    const Ref<DataManager> data = DataManager::Instance();
    // Read before the count goes up, so the charge is the price on display and the raised count
    // sets the next one.
    const int price = Price();
    const bool paying = !isSpinning && data->playerData.Gold >= price;
    data->playerModel.gachaTime = Math::TruncateToInt(data->playerModel.gachaTime + 1.0);
    if (!paying) {
        // A refused press still counts.
        data->SaveGameData();
        ShowPrice();
        return;
    }
    // The price and the count leave the live record now, and reach the files with the prize (HandleSpinResult).
    data->playerData.Gold -= price;
    homeController->ShowGoldTxt();
    paidSpin = true;
    SpinWheel();
    ShowPrice();
}

void SpinController::SpinWheelAds() {
    if (!isSpinning)
        OfferForAd(*this, "btn_watchads_freespin", [this] { SpinWheel(); });
}

void SpinController::SpinWheel() {
    if (isSpinning)
        return;
    isSpinning = true;
    speed = maxSpinSpeed;
    // On an inactive component the spin is not animated: OnDisable runs the wheel to its end, pays
    // and hides the reward panel.
    if (IsActiveAndEnabled())
        StartRoutine(SpinAnimation());
    else
        OnDisable();
}

Routine SpinController::SpinAnimation() {
    AudioManager::Instance()->Play("Spin");
    while (IsTurning()) {
        Turn(Time::Delta());
        co_await NextFrame{};
    }
    co_await Seconds{RewardSeconds};
    rewardGO->SetActive(false);
    isSpinning = false;
}

void SpinController::Turn(float seconds) {
    // With the default values the speed falls from 1000 to 10 in about 2 seconds, in which the
    // wheel turns roughly 1000 degrees.
    speed -= spinAcceleration * seconds;
    wheelTransform->Rotate({0, 0, speed * seconds});
    if (!IsTurning()) {
        const float sector = 360 / static_cast<float>(Slots.size());
        // With 8 slots a sector is 45 degrees, so an angle of 100 gives 2. The modulo below brings
        // a quotient equal to the slot count, as at 360 degrees, back to slot 0.
        const auto passed = static_cast<std::size_t>(Math::FloorToInt(wheelTransform->LocalEulerAngles().z / sector));
        Log::Error("Wheel stopped on slot: {}", passed % Slots.size());
        HandleSpinResult(passed % Slots.size());
    }
}

void SpinController::FinishAtOnce() {
    // Fixed steps slow the wheel without waiting for frames, and the last one pays. If the wheel
    // is at rest, the loop does nothing and no second prize is paid.
    while (IsTurning())
        Turn(Time::FixedDelta);
    isSpinning = false;
}

void SpinController::HandleSpinResult(std::size_t slot) {
    const Ref<DataManager> data = DataManager::Instance();
    PlayerDataChange change;
    // The flag is cleared as it is read, so a free spin that follows does not count as paid.
    if (std::exchange(paidSpin, false)) {
        data->SavePlayerData();
        data->SaveGameData();
    }
    const SpinSlotData& prize = Slots[slot]->spinData;
    switch (prize.SlotType) {
    case SpinType::Gun:
        // A gun the player's record already holds pays 500 gold instead, shown with the coin
        // picture.
        if (data->playerModel.FindGun(prize.IdData)) {
            data->AddGold(ConsolationGold);
            ShowAmount(spriteCoin, ConsolationGold, "Gold");
        } else {
            data->UnlockGunByCoin(prize.IdData);
            ShowPrize(prize.SlotImg, GunPictureSize, data->FindGun(prize.IdData)->ShopName);
        }
        break;
    case SpinType::Skin:
        data->GetUnlockHumanSkins(prize.IdData);
        ShowPrize(prize.SlotImg, SkinPictureSize, data->FindSkin(prize.IdData)->Name);
        break;
    case SpinType::Gbot:
        data->GetUnlockGloomer(prize.IdData);
        ShowPrize(prize.SlotImg, SkinPictureSize, data->FindGloomer(prize.IdData)->Name);
        break;
    case SpinType::Gold:
        data->AddGold(prize.GoldAmount);
        ShowAmount(prize.SlotImg, prize.GoldAmount, "Gold");
        break;
    case SpinType::Rank:
        data->playerData.CurrentRank += static_cast<float>(prize.RankAmount);
        data->SavePlayerData();
        ShowAmount(prize.SlotImg, prize.RankAmount, "Rank points");
        break;
    }
    // A prize that was not kept is not shown as won.
    const bool kept = change.Commit();
    ShowPrice();
    rewardGO->SetActive(kept);
}

void SpinController::ShowPrize(const Sprite& picture, float size, const std::string& name) {
    rewardName->text = name;
    itemSprite->sprite = picture;
    itemSprite->GetRect().SetSizeDelta(Vec2(size));
    rewardAmount->GetObject().SetActive(false);
}

void SpinController::ShowAmount(const Sprite& picture, int amount, const std::string& unit) {
    // ShowPrize hides the amount, so the amount must be switched on after it.
    ShowPrize(picture, AmountPictureSize, unit);
    rewardAmount->text = std::to_string(amount);
    rewardAmount->GetObject().SetActive(true);
}

void SpinController::ShowPrice() {
    price->text = std::to_string(Price());
}

} // namespace gloomers
