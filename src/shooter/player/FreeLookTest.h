#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gloomers {
class Camera;
} // namespace gloomers

namespace gloomers::Ferrox {

/// An experiment: while the left Alt key is held, the mouse turns the cameras away from straight ahead.
class FreeLookTest : public Component {
public:
    Ref<Camera> mainCamera;
    Ref<Camera> overlayCamera;
    float smoothness = 10;
    /// In degrees: x bounds the pitch and y the yaw.
    Vec2 minimum{-50, -50};
    Vec2 maximum{50, 50};

    void OnUpdate() override;

private:
    float xRotation = 0;
    float yRotation = 0;
};

} // namespace gloomers::Ferrox
