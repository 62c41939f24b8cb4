#pragma once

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
    bool cameraLooking = false;

    bool CheckIfCameraIsLooking();
};

} // namespace gloomers
