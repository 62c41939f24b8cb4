/*
 * Looks the pool up by name on every call and copes with a missing one: Spawn gives back null,
 * Return merely deactivates the object, and ReturnAll does nothing.
 */
#include "match/driver/MatchPools.h"

#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"

namespace gloomers::MatchPools {

Ref<SceneObject> Spawn(std::string_view pool, std::string_view name, Vec3 position, Quat rotation) {
    const Ref<Pool> found = Pools::Get(pool);
    return found ? found->Spawn(name, position, rotation) : nullptr;
}

void Return(std::string_view pool, SceneObject& object) {
    if (const Ref<Pool> found = Pools::Get(pool))
        found->Despawn(object);
    else
        object.SetActive(false);
}

void ReturnAll(std::string_view pool) {
    if (const Ref<Pool> found = Pools::Get(pool))
        found->DespawnAll();
}

} // namespace gloomers::MatchPools
