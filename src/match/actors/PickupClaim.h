#pragma once

#include "engine/scene/SceneObject.h"

namespace gloomers {

/// Remembers a pooled pickup as it lies now. Once it is taken, the same object may turn up on another spot as another
/// pickup, so being active is not enough to tell that it is still there.
class PickupClaim {
public:
    PickupClaim() = default;
    explicit PickupClaim(SceneObject& object) : pickup(object), position(object.GetTransform().Position()) {}

    bool IsStillThere() const {
        return pickup && pickup->IsActiveInHierarchy() && pickup->GetTransform().Position() == position;
    }

private:
    Ref<SceneObject> pickup;
    Vec3 position{0};
};

} // namespace gloomers
