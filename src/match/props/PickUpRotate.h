#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace gloomers {

/// Turns a pickup about its own y axis.
class PickUpRotate : public Component {
public:
    Ref<Transform> item;
    float rotateSpeed = 90; ///< Degrees a second.

    void OnUpdate() override { item->Rotate({0, rotateSpeed * Time::Delta(), 0}); }
};

} // namespace gloomers
