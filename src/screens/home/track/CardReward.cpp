/*
 * Fills one card of the rank track from its saved entry and pays out its prize. Show copies the
 * entry into the card, ShowState draws the two flags, and OnObtain runs GetReward inside a
 * PlayerDataChange. The ad path grants no prize: it only raises the card's index to whoever
 * listens.
 */
#include "screens/home/track/CardReward.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/data/DataManager.h"
#include "match/data/PlayerDataChange.h"
#include "match/data/SaveGameManager.h"
#include "screens/tools/RewardedOffer.h"
#include "screens/tutorial/HomeTutorial.h"

#include <utility>

namespace gloomers {

void CardReward::Show(int index, const RewardSpin& entry, float rank) {
    Index = index;
    TypeReward = entry.type;
    GoldAmount = entry.Gold;
    idData = entry.IdData;
    Unlock = entry.Unlock;
    IsObtain = entry.IsObtain;
    const auto threshold = static_cast<float>(entry.TotalRank);
    // An entry at 100 gives 400 while the player has 40 points, and stays 100 once they have 100
    // or more. The skip divides by the same factor, which brings 400 back to 100.
    TotalAmount = rank < threshold ? threshold * ThresholdAheadFactor : threshold;

    if (entry.type == RewardType::Gold)
        Gtext->text = "x" + std::to_string(entry.Gold);
    InsideImg->sprite = entry.RewardSprite;
    RankIcon->sprite = entry.IconRank;
    CurrentRankNumber->text = std::to_string(entry.TotalRank);
    ShowState();
}

void CardReward::ShowState() {
    ActiveBG->GetObject().SetActive(IsObtain);
    SelectBorder->GetObject().SetActive(IsObtain);
    unlockVFX->SetActive(Unlock && !IsObtain);
    // A card that is neither unlocked nor taken keeps the background it already has; on one that
    // is both, taken wins.
    if (IsObtain || Unlock)
        BgPanel->sprite = IsObtain ? BgPanelDefault : BgUnlock;
}

void CardReward::OnObtain() {
    if (!Unlock || IsObtain)
        return;
    // The prize and the taken card land together; when they do not, the card stays to be taken.
    PlayerDataChange change;
    GetReward();
    // The flag takes the commit's result, so after a failure the card is drawn as untaken and can
    // be tapped again.
    IsObtain = change.Commit();
    ShowState();
    if (!IsObtain)
        return;
    // The tutorial's object is hidden for seasoned players, and then has no hand up.
    if (const Ref<HomeTutorial> tutorial = HomeTutorial::Existing())
        tutorial->DisableAllTuts();
}

void CardReward::GetReward() {
    const Ref<DataManager> data = DataManager::Instance();
    switch (TypeReward) {
    case RewardType::Gold:
        data->AddGold(GoldAmount);
        break;
    case RewardType::Gun:
        data->UnlockGunByCoin(idData);
        // A gun from the track is also put in the player's hand, not just unlocked.
        data->playerData.PlayerGunSelected = data->FindGun(idData);
        data->SavePlayerData();
        break;
    case RewardType::Skin:
        data->GetUnlockHumanSkins(idData);
        break;
    case RewardType::GBot:
        data->GetUnlockGloomer(idData);
        break;
    }

    // The card's `Index` is also its place in the saved track, which is how the right entry is
    // marked as taken.
    auto track = SaveGameManager::Ins().LoadBaseRewardData();
    if (track && std::cmp_less(Index, track->ReBaseWrapper.size())) {
        track->ReBaseWrapper[static_cast<std::size_t>(Index)].IsObtain = true;
        SaveGameManager::Ins().SaveBaseRewardData(*track);
    }
}

void CardReward::GetRewardNRankAds() {
    OfferForAd(*this, "btn_watchads_trophy", [this] { GetRewardNextRank(); });
}

} // namespace gloomers
