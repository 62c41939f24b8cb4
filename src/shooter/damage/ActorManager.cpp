/*
 * Spawns an actor from a template at a random point of its side, at start or after a delay.
 * OnStart fetches the spawn manager first because Spwan reads it.
 */
#include "shooter/damage/ActorManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Random.h"
#include "shooter/damage/Actor.h"

namespace gloomers::Ferrox {

void ActorManager::OnStart() {
    SpwanManager = SpawnManager::Instance();
    if (!spawnOnAwake)
        return;
    // Existing children are switched off before spawning; afterwards, the loop would also hit the
    // new actor, which becomes a child too.
    for (const Transform* child : GetTransform().Children())
        child->GetObject().SetActive(false);
    Spwan();
}

Ref<Actor> ActorManager::Spwan() {
    const auto& sides = SpwanManager->sides;
    if (teamID < 0 || teamID >= std::ssize(sides) || sides[teamID].points.empty()) {
        Log::Error("\"{}\" cannot spawn: side {} has no spawn point", GetObject().Name(), teamID);
        return {};
    }
    const Transform& point = *Random::Pick(sides[teamID].points);
    // An unscaled manager still enlarges the radius, since the length of (1, 1, 1) is about 1.73:
    // 5 becomes roughly 8.66.
    const float radius = SpwanManager->spawnRadius * glm::length(SpwanManager->GetTransform().LossyScale());
    const Vec3 position = point.Position() + Math::Flat(Random::InsideUnitSphere()) * radius;

    SceneObject& object = actorPrefap.Instantiate(position, point.Rotation(), &GetTransform());
    actor = object.GetComponent<Actor>();
    if (randomizeName)
        actor->Name = ActorName;
    object.SetActive(true);
    return actor;
}

void ActorManager::Respwan(float delay) {
    Invoke("SpwanActor", delay, [this] { SpwanActor(); });
}

bool ActorManager::isLocallyMine() const {
    return actor && actor->isLocallyMine();
}

} // namespace gloomers::Ferrox
