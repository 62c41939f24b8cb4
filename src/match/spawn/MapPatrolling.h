#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gloomers {

enum class AreaShape { Sphere = 0, Rect = 1 };

/// An area around its object, in which bots appear and patrol.
class MapPatrolling : public Component {
public:
    AreaShape Shape = AreaShape::Sphere;
    float range = 10;              ///< A sphere's radius.
    Vec3 spawnRectSize{10, 0, 10}; ///< A rectangle's sides along x and z.

    /// A point of the rectangle, at the area's own height.
    Vec3 RandomPointInRect() const;
};

} // namespace gloomers
