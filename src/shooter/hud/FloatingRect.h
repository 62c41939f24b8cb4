#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gloomers::Ferrox {

/// Keeps its UI object over a point of the world, or at the screen's edge while that is out of view.
class FloatingRect : public Component {
public:
    enum class TargetType { Transform, Position };

    TargetType targetType = TargetType::Transform;
    Ref<Transform> target;
    Vec3 position{0};

    /// In pixels. Without a main camera or a target, it is where it stands.
    virtual Vec3 GetPosition() const;

    void OnLateUpdate() override;
};

} // namespace gloomers::Ferrox
