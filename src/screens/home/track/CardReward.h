#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "match/data/SaveRecords.h"

namespace gloomers {

class Image;
class Text;

/// One card of the rank track: locked, then unlocked by rank points, then taken by a tap.
class CardReward : public Component {
public:
    Ref<Image> BgPanel;
    Sprite BgPanelDefault; ///< When taken.
    Sprite BgUnlock;       ///< When unlocked.
    Ref<Image> InsideImg;
    Ref<Text> Gtext; ///< On gold cards only.
    Ref<Image> SelectBorder;
    Ref<Image> ActiveBG;
    Ref<Image> FillAmount;
    Ref<Image> RankIcon;
    Ref<Text> CurrentRankNumber;
    Ref<SceneObject> unlockVFX;
    Ref<SceneObject> AdsBtn;

    int Index = 0; ///< Its position in the track.
    /// The working threshold: the card unlocks at half of it.
    float TotalAmount = 0;
    bool Unlock = false;
    bool IsObtain = false;
    /// With `Index`: asks for the skip to this card.
    Event<int> RewardRankEvent;

    /// `rank` is the player's stored rank points.
    void Show(int index, const RewardSpin& entry, float rank);
    /// Brings the card's look in line with `Unlock` and `IsObtain`.
    void ShowState();

    /// The card's button: takes the reward, once.
    void OnObtain();
    /// The ad button: asks for the skip once the ad has been watched.
    void GetRewardNRankAds();
    void GetRewardNextRank() { RewardRankEvent.Raise(Index); }

private:
    void GetReward();

    RewardType TypeReward = RewardType::Gold;
    int GoldAmount = 0;
    int idData = 0;
};

/// What a threshold that is still ahead is multiplied by, and what the skip divides by.
inline constexpr float ThresholdAheadFactor = 4;

} // namespace gloomers
