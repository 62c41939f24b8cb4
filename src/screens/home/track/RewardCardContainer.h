#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "match/data/CatalogueEnums.h"

#include <vector>

namespace gloomers {

class CardReward;
class HomeTutorial;
class Scrollbar;

/// The rank track: builds the cards from the reward file, and unlocks them as the stored rank points allow.
class RewardCardContainer : public Component {
public:
    Ref<Transform> content;
    Template cardSkin;
    Template cardGun;
    Template cardGold;
    Template cardGBot;
    Ref<Scrollbar> scrollBar;
    Ref<HomeTutorial> homeTutorial;

    const std::vector<Ref<CardReward>>& Cards() const { return cardRewardList; }

    void OnCreate() override { InitializeRewards(); }
    void OnEnable() override;
    void OnUpdate() override { UpgradeReward(); }
    void OnDisable() override { scrollOnce = false; }

private:
    void InitializeRewards();
    const Template& TemplateFor(RewardType type) const;
    void UpgradeReward();
    void StoreUnlocks() const;
    void HideShowAdBtn();
    /// Raises the rank points to that card's threshold.
    void GetRewardNextRankViaAd(int index);

    std::vector<Ref<CardReward>> cardRewardList;
    bool scrollOnce = false; ///< The track has been scrolled to the player's rank since it was opened.
};

} // namespace gloomers
