#pragma once

#include "engine/core/Math.h"
#include "shooter/util/Vector3Direction.h"

namespace gloomers {
struct RaycastHit;
}

namespace gloomers::Ferrox::MathUtilities {

inline Vec3 MultiplyVectors(Vec3 a, Vec3 b) {
    return a * b;
}

/// The unit vector; zero for a value that is none of the six.
Vec3 GetVector3Direction(Vector3Direction direction);
/// The rotation that turns that axis onto the normal of the surface that was hit.
Quat GetFromToRotation(const RaycastHit& hit, Vector3Direction direction);
/// Uniform between `bound` and its negative.
float RandomWithin(float bound);

} // namespace gloomers::Ferrox::MathUtilities
