#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace gloomers {

/// Tells whether a collider's bounding box is in a camera's view.
class InCamDetector : public Component {
public:
    Ref<Camera> PlCam;
    Ref<Collider> objectCollider;
    Frustum cameraFrustum;
    bool FrontOfCam = false;

    void OnUpdate() override {
        cameraFrustum = PlCam->GetFrustum();
        FrontOfCam = cameraFrustum.Intersects(objectCollider->WorldBounds());
    }
};

} // namespace gloomers
