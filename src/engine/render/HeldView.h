#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace gloomers {

class Camera;

/// Marks everything at and below its object as held in front of a camera: it is drawn over the world, so it never
/// sinks into a wall, may come as near as a centimetre, casts no shadow, and is seen by that camera alone.
class HeldView : public Component {
public:
    /// When empty, the main camera.
    Ref<Camera> camera;
    /// Vertical, in degrees. Zero follows the camera.
    float fieldOfView = 0;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gloomers
