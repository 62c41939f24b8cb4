#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace gloomers {

/// A maze's start points, and the head start that the humans get.
class MapNavmesh : public Component {
public:
    std::vector<Ref<Transform>> startPoint;
    float spawnMonsterTimedelay = 15; ///< Seconds.

    /// One of the start points, drawn at random.
    Vec3 GetStartPoint() const;

    void OnStart() override;

private:
    static void SpawnMonsterDelay();
};

} // namespace gloomers
