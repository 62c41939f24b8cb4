/*
 * Rebuilds the point list from the transform's current direct children, replacing whatever it
 * held.
 */
#include "match/spawn/SpawnPoints.h"

#include "engine/scene/Transform.h"

namespace gloomers {

void SpawnPoints::AddPointToList() {
    const auto children = GetTransform().Children();
    listPoint.assign(children.begin(), children.end());
}

} // namespace gloomers
