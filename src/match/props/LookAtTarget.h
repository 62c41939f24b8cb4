#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace gloomers {

/// Keeps its object facing the target, while there is one.
class LookAtTarget : public Component {
public:
    Ref<Transform> target;

    void OnUpdate() override {
        if (target)
            GetTransform().LookAt(target->Position());
    }
};

} // namespace gloomers
