#pragma once

#include "engine/scene/Template.h"
#include "shooter/util/SceneInstance.h"

#include <string>
#include <vector>

namespace gloomers::Ferrox {

class Actor;

/// The places where one side's actors appear.
struct SpwanPoint {
    std::vector<Ref<Transform>> points;
};

class SpawnManager : public SceneInstance<SpawnManager> {
public:
    /// The scatter around a point, which is multiplied by the length of this object's scale.
    float spawnRadius = 5;
    float respawnDelay = 5;
    std::vector<SpwanPoint> sides;
};

/// One combatant's slot: it spawns the actor as its child, and counts its kills.
class ActorManager : public Component {
public:
    /// Has an Actor at its root.
    Template actorPrefap;
    bool spawnOnAwake = false;
    bool respawnable = false;
    int teamID = 0; ///< An index into the spawn manager's sides.
    /// Gives each actor `ActorName`.
    bool randomizeName = false;
    std::string ActorName;
    int kills = 0;
    Ref<SpawnManager> SpwanManager;
    /// The one spawned last.
    Ref<Actor> actor;

    /// Logs an error and gives nothing when the side has no point.
    Ref<Actor> Spwan();
    void SpwanActor() { Spwan(); }
    /// Spawns after `delay` game seconds.
    void Respwan(float delay);
    bool isLocallyMine() const;

    void OnStart() override;
};

} // namespace gloomers::Ferrox
