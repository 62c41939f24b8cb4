#pragma once

#include "engine/scene/Component.h"

namespace gloomers::Ferrox {

/// Destroys its object after a while.
class Destroyer : public Component {
public:
    bool destoryOnAwake = true;
    float destroyDelay = 1;

    void Destory() const;

    void OnCreate() override;
};

} // namespace gloomers::Ferrox
