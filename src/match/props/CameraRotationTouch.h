#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gloomers {

/// A turntable: one finger dragged sideways turns the object about the world's up axis.
class CameraRotationTouch : public Component {
public:
    float rotateSpeed = 0.1f; ///< Degrees for each pixel.

    void OnUpdate() override;

private:
    Vec2 touchStart;
};

} // namespace gloomers
