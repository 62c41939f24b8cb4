/*
 * Builds the rank track's cards and keeps them in step with the stored rank points.
 * InitializeRewards creates one card per saved entry, in order, so that a card's index is also its
 * index in the file. UpgradeReward then runs in every frame: it fills the bars, unlocks cards,
 * saves new unlocks and places the single ad button. A watched ad comes back through the card's
 * event and raises the stored rank, and the next UpgradeReward does the unlocking.
 */
#include "screens/home/track/RewardCardContainer.h"

#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "match/data/DataManager.h"
#include "match/data/PlayerDataChange.h"
#include "match/data/SaveGameManager.h"
#include "screens/home/track/CardReward.h"
#include "screens/tutorial/HomeTutorial.h"

#include <algorithm>

namespace gloomers {
namespace {

/// A card's badge stands in the middle of its bar.
constexpr float AtBadge = 0.5f;

} // namespace

void RewardCardContainer::InitializeRewards() {
    const Ref<DataManager> data = DataManager::Instance();
    const std::vector<RewardData>& catalogue = data->rewardDataList.RewardDataList;
    const RewardBaseWrapper track = SaveGameManager::Ins().LoadBaseRewardData().value_or(RewardBaseWrapper{catalogue});
    const float rank = data->StoredRank();
    // The shorter list decides: 12 saved entries against a catalogue of 10 make 10 cards.
    for (std::size_t i = 0; i < std::min(track.ReBaseWrapper.size(), catalogue.size()); ++i) {
        const RewardSpin& entry = track.ReBaseWrapper[i];
        SceneObject& object = TemplateFor(entry.type).Instantiate(content.Get());
        object.SetName("Card" + std::to_string(i));
        CardReward& card = *object.GetComponent<CardReward>();
        card.Show(static_cast<int>(i), entry, rank);
        card.RewardRankEvent.Add(this, &RewardCardContainer::GetRewardNextRankViaAd);
        cardRewardList.emplace_back(card);
    }
    UpgradeReward();
}

const Template& RewardCardContainer::TemplateFor(RewardType type) const {
    switch (type) {
    case RewardType::Gun:
        return cardGun;
    case RewardType::Skin:
        return cardSkin;
    case RewardType::GBot:
        return cardGBot;
    default:
        return cardGold;
    }
}

void RewardCardContainer::OnEnable() {
    const Ref<DataManager> data = DataManager::Instance();
    // The check for an empty list has to come before front() below.
    if (data->playerModel.trophyTutorial || !data->playerModel.startTutorial || cardRewardList.empty())
        return;
    const CardReward& first = *cardRewardList.front();
    if (data->StoredRank() >= first.TotalAmount && !first.IsObtain) {
        homeTutorial->GetObject().SetActive(true);
        homeTutorial->ShowTutorial(HomeTutorialType::trophy);
    }
}

void RewardCardContainer::UpgradeReward() {
    const Ref<DataManager> data = DataManager::Instance();
    // Scrolls once per opening, since OnDisable clears the flag; doing it in every frame would
    // fight the player's own scrolling.
    if (!scrollOnce) {
        scrollBar->SetValue(data->RewardPosition());
        scrollOnce = true;
    }

    const float rank = data->StoredRank();
    bool unlockedAny = false;
    for (const Ref<CardReward>& card : cardRewardList) {
        const float ratio = rank / card->TotalAmount;
        // With a TotalAmount of 400, a rank of 100 fills 0.25, and 200 fills 0.5 and unlocks the
        // card. A rank that equals TotalAmount is drawn at the badge, though its ratio of 1
        // unlocks as well.
        card->FillAmount->fillAmount = rank == card->TotalAmount ? AtBadge : ratio;
        if (ratio >= AtBadge && !card->Unlock) {
            card->Unlock = true;
            card->ShowState();
            unlockedAny = true;
        }
        // Cards past the first one not yet exceeded are left as they are. This relies on
        // TotalAmount rising along the track.
        if (rank <= card->TotalAmount)
            break;
    }
    // Written only when a card has just unlocked, as this method runs in every frame.
    if (unlockedAny)
        StoreUnlocks();
    HideShowAdBtn();
}

void RewardCardContainer::StoreUnlocks() const {
    // The file is loaded afresh and only `Unlock` is overwritten, so the taken marks that the
    // cards have written there survive.
    auto track = SaveGameManager::Ins().LoadBaseRewardData();
    if (!track)
        return;
    for (std::size_t i = 0; i < std::min(track->ReBaseWrapper.size(), cardRewardList.size()); ++i)
        track->ReBaseWrapper[i].Unlock = cardRewardList[i]->Unlock;
    SaveGameManager::Ins().SaveBaseRewardData(*track);
}

void RewardCardContainer::HideShowAdBtn() {
    bool followsTakenCard = true; // As the first card does.
    bool offered = false;
    for (const Ref<CardReward>& card : cardRewardList) {
        // Taken, taken, locked, locked puts the button on the third card. Taken, unlocked, locked
        // shows none until the second card is taken.
        const bool offer = !offered && followsTakenCard && !card->Unlock && !card->IsObtain;
        card->AdsBtn->SetActive(offer);
        offered = offered || offer;
        followsTakenCard = card->IsObtain;
    }
}

void RewardCardContainer::GetRewardNextRankViaAd(int index) {
    const auto last = static_cast<std::size_t>(index);
    const float reached = cardRewardList.at(last)->TotalAmount / ThresholdAheadFactor;
    const Ref<DataManager> data = DataManager::Instance();
    PlayerDataChange change;
    // A player who already has more points keeps them: 110 stays 110 when the card asks for 100.
    data->playerData.CurrentRank = std::max(data->playerData.CurrentRank, reached);
    data->SavePlayerData();
    if (!change.Commit())
        return;
    // The earlier cards are scaled down too. One left at 200 would stop UpgradeReward's loop at a
    // rank of 110, before it got to this card.
    for (std::size_t i = 0; i <= last; ++i)
        cardRewardList[i]->TotalAmount /= ThresholdAheadFactor;
}

} // namespace gloomers
