#include "match/bots/BehindCam.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace gloomers {
namespace {

constexpr float WidestAngle = 70;
/// Below this product of the two lengths the angle between them counts as none.
constexpr float ShortestLengths = 1e-15f;

} // namespace

bool BehindCam::CheckIfCameraIsLooking() {
    const Transform& view = PlCam->GetTransform();
    const Vec3 forward = view.Forward();
    const Vec3 toObject = originObject->Position() - view.Position();
    const float angle =
        glm::length(forward) * glm::length(toObject) < ShortestLengths ? 0 : Math::Angle(forward, toObject);
    forwardVectorTowardsCamera = Math::Normalized(-toObject);
    dotProductResult = glm::dot(forward, forwardVectorTowardsCamera);

    // The dot is near -1 when the camera looks straight at the object.
    if (!cameraLooking) {
        if (dotProductResult >= -sensitivity)
            return false;
        cameraLooking = true;
    } else if (dotProductResult > sensitivity) {
        cameraLooking = false;
        return false;
    }
    return angle <= WidestAngle;
}

} // namespace gloomers
