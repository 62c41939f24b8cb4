#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace gloomers {

/// Keeps something turning about its own y axis.
class PickUpRotate : public Component {
public:
    Ref<Transform> item;
    float rotateSpeed = 0; ///< Degrees a second.

    void OnUpdate() override { item->Rotate(Axis::Up * (rotateSpeed * Time::Delta())); }
};

} // namespace gloomers
