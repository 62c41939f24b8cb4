#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Transform.h"

namespace gloomers {
namespace {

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

    Color shown = color;
    if (lightInfluence > 0) {
        const Lighting& lighting = list.GetLighting();
        const LightProbe light = list.LightAt(centre, probe);
        const Vec3 brightness = glm::min(lighting.ambientSky + lighting.sunColor * light.sun + light.lampColor, 1.0f);
        shown = color * Geometry::ToColor(Vec4(glm::mix(Vec3(1), brightness, lightInfluence), 1));
    }
    const Vec2 cellStart = sprite.TextureUv(Vec2(0));
    list.BeginQuads({.mainTexture = sprite.GetTexture(),
                     .textureOffset = cellStart,
                     .textureScale = sprite.TextureUv(Vec2(1)) - cellStart,
                     .flash = flash,
                     .blend = blend,
                     .fog = fog,
                     .depthTest = depthTest},
                    root.Position(), sortingOrder);
    list.AddQuad(centre, right, up, shown);
}

} // namespace gloomers
