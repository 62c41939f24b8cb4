#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

/// A developer's free-flying camera: the mouse looks, the movement keys fly, and E and Q change the speed.
class CameraNavigation : public Component {
public:
    float rotSpeedH = 2;
    float rotSpeedV = 2;
    float moveSpeed = 5; ///< Units a second.

    void OnStart() override;
    void OnUpdate() override;

private:
    float yaw = 0;
    float pitch = 0;
};

} // namespace gloomers
