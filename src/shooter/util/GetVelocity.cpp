/*
 * Derives speed from the distance between two physics steps: 0.1 units in 0.02 seconds give 5.
 */
#include "shooter/util/GetVelocity.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace gloomers::Ferrox {

void GetVelocity::OnFixedUpdate() {
    const Vec3 position = GetTransform().Position();
    const Vec3 way = position - previousPosition;
    // Must come before `velocity` is overwritten, as it needs the old one.
    direction = way * velocity;
    velocity = glm::length(way) / Time::FixedDelta;
    previousPosition = position;
}

} // namespace gloomers::Ferrox
