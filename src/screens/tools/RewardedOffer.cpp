/*
 * Captures the owner's lifetime along with the reward, so that a callback arriving after the owner
 * has gone does nothing.
 */
#include "screens/tools/RewardedOffer.h"

#include "ads/game/AdsManager.h"

namespace gloomers {

void OfferForAd(const Component& owner, const std::string& placement, std::function<void()> reward) {
    const auto rewardIfThere = [lifetime = owner.GetLifetime(), reward = std::move(reward)] {
        if (lifetime.IsAlive())
            reward();
    };
    AdsManager::Instance()->ShowRewarded(rewardIfThere, placement);
}

} // namespace gloomers
