#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "match/actors/CharacterType.h"
#include "match/actors/PickupClaim.h"

#include <functional>
#include <string>
#include <vector>

namespace gloomers {

class CharacterStats;
class MapPatrolling;
class SpawnPoints;
struct Gloomer;

/// Takes a match's bots out of their pool, in the way of each mode, and keeps the pickup spots filled.
class SpawnController : public Component {
public:
    using Spots = std::vector<Ref<Transform>>;

    Ref<MapPatrolling> spawnPoint;        ///< Area A. Its shape and height hold for both.
    Ref<MapPatrolling> spawnPoint2;       ///< Area B.
    Ref<SpawnPoints> spawnPoints;         ///< Optional.
    std::vector<const Gloomer*> gloomers; ///< The skins of Jumpscare gloomers.
    float gBotTimeSpawn = 8;              ///< Seconds between the DeathMatch checks for a beaten side.
    float humanBotTimeSpawn = 10;

    Spots locationGunSpawn;
    Spots locationBuffSpawn;
    Spots locationJetPackSpawn;
    // Seconds until each refill.
    float spawnGunSec = 0;
    float spawnShieldSec = 0;
    float spawnJPSec = 0;

    /// When `team` is the player's, the player joins it as well.
    void SpawnTeam(int number, CharacterType type, const std::string& team);
    void SpawnTeamMaze(int number, CharacterType type, const std::string& team);
    /// The side comes back whole whenever it is found wiped out.
    void SpawnGBotDeadMatch(int number);
    void SpawnHumanDeadMatch();
    /// Brings back one fallen human in each period, for as long as there are fewer than `number`.
    Routine SpawnHumanDM(int number);
    /// Their speed follows the driver's `monsterSpeedMulti`.
    void SpawnGBotJumpscare(int number, float detectRangeMul, float sizeMul);
    /// Drops bots from the sky.
    void SpawnGBotInfiniteMaze(int number, CharacterType type);
    /// In a boss wave the bosses are the wave's own monster, and the others the previous wave's.
    void SpawnBotSurvivalMod(int monNum, int bossNum, int wave, bool boss);

    void OnUpdate() override;

protected:
    /// Counts a frame off, and refills the spots every `timeRespawn` seconds.
    void SpawnGun(float timeRespawn);
    void SpawnShield(float timeRespawn);
    void SpawnJetPack(float timeRespawn);
    void SpawnGunPerSec();
    virtual void SpawnShieldPerSec();
    /// Puts a pickup, named by `draw`, on each spot whose last one has been taken.
    static void Refill(const Spots& spots, std::vector<PickupClaim>& placed, const std::function<std::string()>& draw);

    // The pickup last placed on each spot, in the spots' order.
    std::vector<PickupClaim> pickUpGuns;
    std::vector<PickupClaim> pickUpBuff;
    std::vector<PickupClaim> jetPackDict;

private:
    enum class Side { A, B };

    static Side DrawSide();
    Ref<MapPatrolling> Area(Side side) const;
    Vec3 PositionByShape(Side side) const;
    Ref<CharacterStats> SpawnAt(const std::string& name, Vec3 position, Side patrol, bool monster3D = false,
                                bool boss = false);
    void SpawnBot(CharacterType type, int index);
    void SpawnMazeBot(CharacterType type, int index);
    void SpawnSurvivalGroup(int count, int templateIndex, bool boss);
    Vec3 NextJumpscarePosition();
    void InitializeGloomerJumpscare(CharacterStats& gloomer) const;
    Routine RespawnGloomers(int number);

    RoutineId spawnBotDM = RoutineId::None;
    std::size_t spawnIndex = 0;
};

} // namespace gloomers
