#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace gloomers::Ferrox::Animation {

class ProceduralAnimation;

/// Moves its object away from the pose that it was created in, by the sum of its clips.
class ProceduralAnimator : public Component {
public:
    /// The clips are on or below this; the animator's own object when it is empty.
    Ref<Transform> layersHolder;
    float weight = 1;
    float positionWeight = 1;
    float rotationWeight = 1;

    std::vector<Ref<ProceduralAnimation>> RefreshClips();
    /// Empty when no clip has that name.
    Ref<ProceduralAnimation> GetClip(std::string_view name);
    Vec3 targetPosition() const;
    Vec3 targetRotation() const;

    void OnCreate() override;
    void OnEnable() override { RefreshClips(); }
    void OnUpdate() override;

private:
    Vec3 Sum(Vec3 (ProceduralAnimation::*offset)() const, float share) const;

    std::vector<Ref<ProceduralAnimation>> clips;
    Vec3 defaultPosition{0};
    Vec3 defaultRotation{0};
};

} // namespace gloomers::Ferrox::Animation
