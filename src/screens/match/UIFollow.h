#pragma once

#include "engine/scene/Transform.h"

namespace gloomers {

/// Keeps its object at the local position of another.
class UIFollow : public Component {
public:
    Ref<Transform> target;

    void OnUpdate() override { GetTransform().SetLocalPosition(target->LocalPosition()); }
};

} // namespace gloomers
