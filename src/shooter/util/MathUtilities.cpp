/*
 * Turns a named direction into a unit axis, on which the hit rotation builds, and draws random
 * numbers symmetric about zero.
 */
#include "shooter/util/MathUtilities.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Random.h"

namespace gloomers::Ferrox::MathUtilities {

Vec3 GetVector3Direction(Vector3Direction direction) {
    switch (direction) {
    case Vector3Direction::forward:
        return Axis::Forward;
    case Vector3Direction::back:
        return Axis::Back;
    case Vector3Direction::right:
        return Axis::Right;
    case Vector3Direction::left:
        return Axis::Left;
    case Vector3Direction::up:
        return Axis::Up;
    case Vector3Direction::down:
        return Axis::Down;
    }
    // Reached only by a value cast from outside the enum.
    return Vec3{0};
}

Quat GetFromToRotation(const RaycastHit& hit, Vector3Direction direction) {
    // With `up`, a level floor turns nothing, while a wall tips the up axis over until it points
    // out of the wall.
    return Math::FromToRotation(GetVector3Direction(direction), hit.normal);
}

float RandomWithin(float bound) {
    return Random::Range(-1.0f, 1.0f) * bound;
}

} // namespace gloomers::Ferrox::MathUtilities
