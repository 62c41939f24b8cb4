/*
 * Projects the target or the fixed point to the screen in each late update and clamps it to the
 * edges.
 */
#include "shooter/hud/FloatingRect.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "shooter/util/FerroxUtility.h"

namespace gloomers::Ferrox {

Vec3 FloatingRect::GetPosition() const {
    const Ref<Camera> camera = FerroxUtility::mainCamera();
    const bool follows = targetType == TargetType::Transform;
    if (!camera || (follows && !target))
        return GetTransform().Position();
    Vec3 point = camera->WorldToScreenPoint(follows ? target->Position() : position);
    // On a screen 1920 wide, a point behind the camera at x 500 goes to 1920, and one at 1200 goes
    // to 0.
    const Vec2 screen = Screen::Size();
    // Behind the camera the projection is mirrored.
    if (point.z < 0)
        point.x = point.x < std::floor(screen.x / 2) ? screen.x : 0;
    // z stays the depth, unclamped.
    return {Math::Clamp(point.x, 0, screen.x), Math::Clamp(point.y, 0, screen.y), point.z};
}

void FloatingRect::OnLateUpdate() {
    GetTransform().SetPosition(GetPosition());
}

} // namespace gloomers::Ferrox
