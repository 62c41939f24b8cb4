#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace gloomers {

class Collider;

/// A touch between a simulated body and something solid, as one of the two objects is told of it.
struct Collision {
    Ref<Collider> collider; ///< The other side.
    Vec3 point{0.0f};
    Vec3 normal{0.0f}; ///< Out of the other side.
};

} // namespace gloomers
