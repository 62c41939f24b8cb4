#pragma once

#include "engine/scene/Component.h"

namespace gloomers::Ferrox {

/// Holds the target frame rate, whoever else sets it.
class FrameRateLimiter : public Component {
public:
    int frameRate = 60;

    void OnUpdate() override;
};

} // namespace gloomers::Ferrox
