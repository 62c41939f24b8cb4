#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace gloomers {

/// Gives the sprite on its object a drop shadow: a tinted copy at a fixed offset.
class ShadowController : public Component {
public:
    Blend shadowMaterial = Blend::Alpha; ///< All that a sprite has of a material.
    Vec3 offset;
    Color ShadowColor{0, 0, 0, 0.5f};
    Ref<SceneObject> shadowPlane; ///< Made before the first frame.

    void OnStart() override;
    void OnUpdate() override;
};

} // namespace gloomers
