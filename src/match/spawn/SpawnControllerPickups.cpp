// The refills of the pickup spots.
#include "match/spawn/SpawnController.h"

#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "match/base/ConstantString.h"
#include "match/driver/GameManager.h"
#include "match/driver/MatchPools.h"

namespace gloomers {
namespace {

/// Counts a frame off. True, with the countdown set to `period`, when it had run out.
bool IsDue(float& countdown, float period) {
    const bool due = countdown <= 0;
    countdown = due ? period : countdown - Time::Delta();
    return due;
}

std::string DrawGunName() {
    // The list begins with the two pistols, which are no use against a wave.
    const int first = Vandor::GameManager::Ins().Mod == GameMod::Survival ? 2 : 0;
    return ConstantString::NAMEGUNS[Random::Range(first, static_cast<int>(ConstantString::NAMEGUNS.size()))];
}

} // namespace

void SpawnController::OnUpdate() {
    constexpr float period = 10;
    SpawnGun(period);
    SpawnShield(period);
    SpawnJetPack(period);
}

void SpawnController::SpawnGun(float timeRespawn) {
    if (IsDue(spawnGunSec, timeRespawn))
        SpawnGunPerSec();
}

void SpawnController::SpawnShield(float timeRespawn) {
    if (IsDue(spawnShieldSec, timeRespawn))
        SpawnShieldPerSec();
}

void SpawnController::SpawnJetPack(float timeRespawn) {
    if (IsDue(spawnJPSec, timeRespawn))
        Refill(locationJetPackSpawn, jetPackDict, [] { return ConstantString::JETPACK; });
}

void SpawnController::SpawnGunPerSec() {
    Refill(locationGunSpawn, pickUpGuns, DrawGunName);
}

void SpawnController::SpawnShieldPerSec() {
    Refill(locationBuffSpawn, pickUpBuff, [] { return Random::Pick(ConstantString::BUFFITEMS); });
}

void SpawnController::Refill(const Spots& spots, std::vector<PickupClaim>& placed,
                             const std::function<std::string()>& draw) {
    placed.resize(spots.size());
    for (std::size_t i = 0; i < spots.size(); ++i) {
        if (placed[i].IsStillThere())
            continue;
        if (const auto pickup = MatchPools::Spawn(ConstantString::POOLPICKUP, draw(), spots[i]->Position()))
            placed[i] = PickupClaim(*pickup);
    }
}

} // namespace gloomers
