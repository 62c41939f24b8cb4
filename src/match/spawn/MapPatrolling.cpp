/*
 * Draws from a rectangle centred on the object and ignoring its rotation; a side of 10 gives
 * offsets from -5 to 5.
 */
#include "match/spawn/MapPatrolling.h"

#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"

namespace gloomers {

Vec3 MapPatrolling::RandomPointInRect() const {
    const float x = Random::Range(-spawnRectSize.x / 2, spawnRectSize.x / 2);
    const float z = Random::Range(-spawnRectSize.z / 2, spawnRectSize.z / 2);
    return GetTransform().Position() + Vec3{x, 0, z};
}

} // namespace gloomers
