/*
 * Places the camera each late update from the head's yaw and limited pitch, shortened to where a
 * swept sphere meets an obstacle.
 */
#include "shooter/player/CameraBoom.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace gloomers::Ferrox {

void CameraBoom::OnLateUpdate() {
    const Transform& head = *GetTransform().Parent();
    const Vec3 angles = head.EulerAngles();
    const float swing = Math::Clamp(Math::DeltaAngle(0, angles.x), -swingLimit, swingLimit);
    const Vec3 arm = Math::Euler(swing, angles.y, 0) * offset;
    const float length = glm::length(arm);

    const auto wall = Physics::SphereCast(head.Position(), clearance, arm, length, obstacles, Triggers::Ignore);
    const float free = wall ? wall->distance / length : 1;
    // The minimum draws the camera in at once but lets it out gradually: from 0.4 towards 1, a
    // fraction of 0.2 gives 0.52.
    extension = std::min(free, Math::Lerp(extension, free, Time::Delta() * easeOut));
    GetTransform().SetPosition(head.Position() + arm * extension);
}

} // namespace gloomers::Ferrox
