#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gloomers::Ferrox {

class ShootingSheet;

/// Swings its object to and fro along the chosen axes, but waits while a sheet on it is down.
class MovingPlatform : public Component {
public:
    float distance = 0; ///< From one end to the other.
    float speed = 0;    ///< Radians a second.
    bool x = false;
    bool y = false;
    bool z = false;

    void OnStart() override;
    void OnUpdate() override;

private:
    Vec3 defaultPosition{0};
    Ref<ShootingSheet> shootingSheet;
};

} // namespace gloomers::Ferrox
