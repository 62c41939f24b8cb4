/*
 * Subscribes to the Button on the same object at start, and each click then requests an
 * interstitial with capping in force.
 */
#include "ads/game/InterButton.h"

#include "ads/game/AdsManager.h"
#include "engine/ui/Button.h"

namespace gloomers {

void InterButton::OnStart() {
    GetComponent<Button>()->onClick.Add(this, &InterButton::OnClick);
}

void InterButton::OnClick() {
    AdsManager::Instance()->ShowInterstitial(false);
}

} // namespace gloomers
