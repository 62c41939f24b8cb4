/*
 * In mode Jumpscare, probes a sphere around its object on every physics step and starts or stops
 * both sounds by the result. Game over counts as nothing near.
 */
#include "match/audio/NearbyEnemyDetect.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "match/driver/GameManager.h"

namespace gloomers {

void NearbyEnemyDetect::OnCreate() {
    mul = Vandor::GameManager::Ins().detectRangeMul;
}

void NearbyEnemyDetect::OnFixedUpdate() {
    constexpr float Range = 30;
    const Vandor::GameManager& match = Vandor::GameManager::Ins();
    if (match.Mod != GameMod::Jumpscare)
        return;
    // A multiplier of 1.5 reaches 45 units.
    const bool near =
        !match.isGameOver && !Physics::OverlapSphere(GetTransform().Position(), mul * Range, enemy).empty();
    for (const Ref<AudioSource>& source : {audioBreath, audioScare})
        if (!near)
            source->Stop();
        else if (!source->IsPlaying())
            source->Play();
}

} // namespace gloomers
