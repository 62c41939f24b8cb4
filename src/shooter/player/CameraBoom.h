#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace gloomers::Ferrox {

/// Holds a third-person camera behind its parent, the head, and draws it in where a wall would come between them.
class CameraBoom : public Component {
public:
    /// From the head, while that looks straight ahead.
    Vec3 offset{0, 2, -6};
    /// Degrees of the head's pitch that swing the boom. Beyond them only the camera turns.
    float swingLimit = 10;
    float clearance = 0.3f;
    LayerMask obstacles = 0;
    /// The rate at which it goes back out.
    float easeOut = 4;

    void OnLateUpdate() override;

private:
    float extension = 1; ///< The share of its length.
};

} // namespace gloomers::Ferrox
