/*
 * Caches the modifiers that a component search finds and adds up one chosen channel across them,
 * skipping empty references, so that the getters in the header share a single loop.
 */
#include "shooter/animation/ProceduralAnimationModifier.h"

#include "engine/scene/SceneObject.h"

namespace gloomers::Ferrox::Animation {

const std::vector<Ref<ProceduralAnimationModifier>>& ProceduralAnimationModifiersManager::RefreshClips() {
    modifiers = GetComponentsInChildren<ProceduralAnimationModifier>();
    return modifiers;
}

Vec3 ProceduralAnimationModifiersManager::Sum(Vec3 ModifierChannels::*channel) const {
    Vec3 sum{0};
    for (const auto& modifier : modifiers)
        if (modifier)
            sum += modifier->channels.*channel;
    return sum;
}

} // namespace gloomers::Ferrox::Animation
