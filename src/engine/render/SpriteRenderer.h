#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/LightProbe.h"
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace gloomers {

class Transform;

enum class Facing {
    Fixed,  ///< As the object is turned; the picture reads the right way round from its -z side.
    Camera, ///< Parallel to the screen.
    Upright ///< Turns about y only.
};

/// Draws a sprite in the world, in its object's x-y plane, visible from both sides.
class SpriteRenderer : public Renderable {
public:
    Sprite sprite;
    Color color{1, 1, 1, 1};
    /// Laid over the picture as far as its alpha says: the flash of a hit.
    Color flash{1, 1, 1, 0};
    float pixelsPerUnit = 100;
    /// In metres. While it is zero, the size follows from the pixels and `pixelsPerUnit`.
    Vec2 size{0};
    /// The point of the picture that lies at the object: (0, 0) is bottom left.
    Vec2 pivot{0.5f};
    bool flipX = false;
    Blend blend = Blend::Alpha;
    /// The picture has a hard outline and nothing half clear. Up close it is then drawn as a cutout, which keeps its
    /// edge crisp and spares the drawing of all that it hides.
    bool solid = false;
    /// 0: always at full brightness. 1: as dark as the place where it stands.
    float lightInfluence = 0;
    bool fog = true;
    bool depthTest = true;

    Facing facing = Facing::Fixed;
    /// The root of a figure made of several sprites: they face the camera as one, about this, and are drawn together.
    Ref<Transform> anchor;
    /// Among sprites of one anchor or one place, higher is drawn later.
    int sortingOrder = 0;

    void Submit(DrawList& list) override;

private:
    Material MaterialFor(float pixelHeight, float shareOfScreen) const;
    Color LitColor(const DrawList& list, Vec3 place);

    ProbeCache probe;
};

} // namespace gloomers
