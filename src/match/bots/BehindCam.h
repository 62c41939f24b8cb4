#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gloomers {

class Camera;

/// Tells whether the player's camera is turned towards a gloomer.
class BehindCam : public Component {
public:
    Ref<Transform> originObject;
    Ref<Camera> PlCam;
    /// The cosine, either side of a right angle, between which `cameraLooking` keeps its value.
    float sensitivity = 0.4f;
    /// From `originObject` towards the camera, of length 1, as of the last test.
    Vec3 forwardVectorTowardsCamera{0};
    bool cameraLooking = false;
    /// The camera's forward against `forwardVectorTowardsCamera`, as of the last test.
    float dotProductResult = 0;

    bool CheckIfCameraIsLooking();
};

} // namespace gloomers
