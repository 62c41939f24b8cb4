#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace gloomers {

/// Keeps its object turned to a target.
class LookAtTarget : public Component {
public:
    Ref<Transform> target;

    void OnLateUpdate() override { GetTransform().LookAt(target->Position()); }
};

} // namespace gloomers
