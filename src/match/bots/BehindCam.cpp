#include "match/bots/BehindCam.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace gloomers {

bool BehindCam::CheckIfCameraIsLooking() {
    constexpr float widestAngle = 70;
    const Transform& view = PlCam->GetTransform();
    const Vec3 toObject = originObject->Position() - view.Position();
    const float facing = glm::dot(view.Forward(), Math::Normalized(toObject));
    cameraLooking = cameraLooking ? facing >= -sensitivity : facing > sensitivity;
    return cameraLooking && Math::Angle(view.Forward(), toObject) <= widestAngle;
}

} // namespace gloomers
