/*
 * Passes ad requests and item events on to the ad and analytics singletons.
 */
#include "screens/home/RewardedAd.h"

#include "ads/game/AdsManager.h"
#include "ads/game/HandleFireBase.h"

namespace gloomers {

void ShowRewardedFor(Component& owner, const std::string& placement, std::function<void()> reward) {
    AdsManager::Instance()->ShowRewarded(
        [lifetime = owner.GetLifetime(), reward = std::move(reward)] {
            // The reward may use its owner, and the ad can outlast the screen that asked for it,
            // so the reward is dropped once the owner is gone.
            if (lifetime.IsAlive()) {
                reward();
            }
        },
        placement);
}

void LogItemEvent(const std::string& eventName, int itemId) {
    HandleFireBase::Instance()->LogEventWithParameterString(eventName, "item_id", std::to_string(itemId));
}

} // namespace gloomers
