#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace gloomers::Ferrox::Animation {

/// What a modifier adds to its clip. Rotations are Euler angles, summed as vectors.
struct ModifierChannels {
    /// These two show whatever the clip's progress.
    Vec3 positionOffset{0};
    Vec3 rotationOffset{0};
    /// These two fade out as the clip plays.
    Vec3 defaultPosition{0};
    Vec3 defaultRotation{0};
    /// These two fade in.
    Vec3 targetPosition{0};
    Vec3 targetRotation{0};
};

/// The base of what adds to the poses of a ProceduralAnimation, from the clip's object or below it.
class ProceduralAnimationModifier : public Component {
public:
    ModifierChannels channels;

    virtual void Trigger() {}
};

/// Sums the modifiers of the clip beside it.
class ProceduralAnimationModifiersManager : public Component {
public:
    /// Looks for modifiers again; one added after the first frame is not seen without this.
    const std::vector<Ref<ProceduralAnimationModifier>>& RefreshClips();

    Vec3 GetPositionOffset() const { return Sum(&ModifierChannels::positionOffset); }
    Vec3 GetRotationOffset() const { return Sum(&ModifierChannels::rotationOffset); }
    Vec3 GetDefaultPosition() const { return Sum(&ModifierChannels::defaultPosition); }
    Vec3 GetDefaultRotation() const { return Sum(&ModifierChannels::defaultRotation); }
    Vec3 GetTargetPosition() const { return Sum(&ModifierChannels::targetPosition); }
    Vec3 GetTargetRotation() const { return Sum(&ModifierChannels::targetRotation); }
    Vec3 GetPosition() const { return GetTargetPosition(); }
    Vec3 GetRotation() const { return GetTargetRotation(); }

    void OnStart() override { RefreshClips(); }

private:
    Vec3 Sum(Vec3 ModifierChannels::*channel) const;

    std::vector<Ref<ProceduralAnimationModifier>> modifiers;
};

} // namespace gloomers::Ferrox::Animation
