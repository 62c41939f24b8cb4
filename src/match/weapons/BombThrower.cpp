/*
 * Enabling the object starts a routine that shows the bomb in the hand for the wind-up, hides it
 * and launches a pooled one in its place.
 */
#include "match/weapons/BombThrower.h"

#include "engine/render/Camera.h"
#include "match/base/CacheComponent.h"
#include "match/base/ConstantString.h"
#include "match/driver/MatchPools.h"
#include "match/weapons/BulletRocket.h"

namespace gloomers {

void BombThrower::OnEnable() {
    StartRoutine(Throw());
}

Routine BombThrower::Throw() {
    constexpr float windUpSeconds = 0.6f;
    visualBomb->SetActive(true);
    co_await Seconds{windUpSeconds};
    visualBomb->SetActive(false);
    // Read after the wait, so the bomb flies where the camera looks at release.
    const Transform& view = Camera::Main()->GetTransform();
    const auto bomb =
        MatchPools::Spawn(ConstantString::BAZOOKA_BULLETS, MatchPools::Bomb, bombPos->Position(), view.Rotation());
    // No shooter is passed, because the player flag makes the launch take the game's player stats.
    CacheComponent<BulletRocket>::GetComponent(*bomb)->InitializeBullet(nullptr, view.Forward(), true);
}

} // namespace gloomers
