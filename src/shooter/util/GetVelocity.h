#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gloomers::Ferrox {

/// Measures how fast its object moves from one physics step to the next.
class GetVelocity : public Component {
public:
    float velocity = 0;
    /// The last step's way, times the speed of the step before.
    Vec3 direction{0};

    void OnFixedUpdate() override;

private:
    Vec3 previousPosition{0};
};

} // namespace gloomers::Ferrox
