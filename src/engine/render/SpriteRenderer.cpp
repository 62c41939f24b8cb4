#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <unordered_map>

namespace gloomers {
namespace {

/// The share of its own pixels below which a sprite shows its texture's small copy.
constexpr float SmallCopyBelow = 0.48f;
/// The share of the picture's height above which a solid sprite is a cutout.
constexpr float CutoutAbove = 0.45f;

/// Remembers which assets have a smaller one beside them.
class SmallCopies {
public:
    /// The asset "<path>-small" where there is one, and otherwise the texture itself.
    const Texture& Of(const Texture& texture) {
        if (texture.Path().empty())
            return texture;
        Texture& known = byId[texture.Id()];
        if (!known) {
            const Texture small(texture.Path() + "-small");
            known = small.Exists() ? small : texture;
        }
        return known;
    }

private:
    std::unordered_map<int, Texture> byId;
};

/// The matrix of a sprite once its figure, whose root is `root`, has been turned to the camera.
Mat4 Faced(const Transform& own, const Transform& root, Facing facing, const View& view) {
    if (facing == Facing::Fixed)
        return own.LocalToWorld();
    const Vec3 level = Geometry::UnitOr(glm::cross(view.right, Axis::Up), Axis::Forward);
    const Quat toCamera =
        facing == Facing::Camera ? Math::LookRotation(view.forward, view.up) : Math::LookRotation(level);
    // The root keeps its own roll, so that it can still wobble.
    const Quat turn = toCamera * Math::Euler(0, 0, root.LocalEulerAngles().z) * glm::conjugate(root.Rotation());
    const Vec3 pivot = root.Position();
    return Math::Compose(pivot - turn * pivot, turn, Vec3(1)) * own.LocalToWorld();
}

} // namespace

void SpriteRenderer::Submit(DrawList& list) {
    if (!sprite || color.a <= 0)
        return;
    const Vec2 metres = size != Vec2(0) ? size : Vec2(sprite.Width(), sprite.Height()) / pixelsPerUnit;
    const Transform& root = anchor ? *anchor : GetTransform();
    const Mat4 toWorld = Faced(GetTransform(), root, facing, list.GetView());
    const Vec3 right = Vec3(toWorld[0]) * (flipX ? -metres.x : metres.x) * 0.5f;
    const Vec3 up = Vec3(toWorld[1]) * metres.y * 0.5f;
    const Vec3 centre = Vec3(toWorld[3]) + right * (1 - 2 * pivot.x) + up * (1 - 2 * pivot.y);
    if (!list.Sees(centre, glm::length(right) + glm::length(up)))
        return;

    const float onScreen = list.SizeOnScreen(centre, glm::length(up));
    list.BeginQuads(MaterialFor(onScreen * list.GetView().pixelHeight, onScreen), root.Position(), sortingOrder);
    list.AddQuad(centre, right, up, LitColor(list, centre));
}

Material SpriteRenderer::MaterialFor(float pixelHeight, float shareOfScreen) const {
    const Vec2 cellStart = sprite.TextureUv(Vec2(0));
    const bool isSmall = pixelHeight < float(sprite.Height()) * SmallCopyBelow;
    return {.mainTexture = isSmall ? World::Current().Slot<SmallCopies>().Of(sprite.GetTexture()) : sprite.GetTexture(),
            .textureOffset = cellStart,
            .textureScale = sprite.TextureUv(Vec2(1)) - cellStart,
            .flash = flash,
            .blend = solid && color.a >= 1 && shareOfScreen > CutoutAbove ? Blend::Cutout : blend,
            .fog = fog,
            .depthTest = depthTest};
}

Color SpriteRenderer::LitColor(const DrawList& list, Vec3 place) {
    if (lightInfluence <= 0)
        return color;
    const Lighting& lighting = list.GetLighting();
    const LightProbe light = list.LightAt(place, probe);
    const Vec3 brightness = glm::min(lighting.ambientSky + lighting.sunColor * light.sun + light.lampColor, 1.0f);
    return color * Geometry::ToColor(Vec4(glm::mix(Vec3(1), brightness, lightInfluence), 1));
}

} // namespace gloomers
