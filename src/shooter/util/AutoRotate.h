#pragma once

#include "engine/scene/Component.h"

namespace gloomers::Ferrox {

/// Spins its object about the chosen axes, by the square of `rotateSpeed` in degrees a second.
class AutoRotate : public Component {
public:
    float rotateSpeed = 1;
    bool x = false;
    bool y = false;
    bool z = false;

    void OnUpdate() override;
};

} // namespace gloomers::Ferrox
