#include "engine/render/BlobShadow.h"

#include "engine/render/DrawList.h"
#include "engine/render/Geometry.h"
#include "engine/render/bake/BakedScene.h"
#include "engine/scene/Transform.h"

namespace gloomers {
namespace {

/// The ground is looked for from this far above the object, whose origin may lie a little below it.
constexpr float Headroom = 0.6f;
/// Clears the roads and markings that maps lay over their ground.
constexpr float Lift = 0.075f;
constexpr int Sides = 12;
/// The share of the radius that is evenly dark.
constexpr float Core = 0.6f;
/// What is left of the spot beside a real shadow: it still seats the object on the ground.
constexpr float ShareBesideRealShadow = 0.45f;

void AddSpot(DrawList& list, Vec3 centre, Vec3 normal, float radius, float opacity) {
    const Vec3 right = Geometry::Perpendicular(normal) * radius;
    const Vec3 forward = glm::cross(normal, right);
    const auto at = [&](int side, float reach, float alpha) {
        const float angle = Geometry::FullTurn * float(side) / Sides;
        return Vertex{.position = centre + (right * std::cos(angle) + forward * std::sin(angle)) * reach,
                      .color = {0.02f, 0.02f, 0.1f, alpha}};
    };
    list.BeginQuads({.blend = Blend::Alpha}, centre, DrawList::OnTheGround);
    for (int side = 0; side < Sides; ++side) {
        list.AddQuad({at(side, Core, opacity), at(side, 1.1f, 0), at(side + 1, 1.1f, 0), at(side + 1, Core, opacity)});
        if (side % 2 == 0)
            list.AddQuad(
                {at(0, 0, opacity), at(side, Core, opacity), at(side + 1, Core, opacity), at(side + 2, Core, opacity)});
    }
}

} // namespace

void BlobShadow::Submit(DrawList& list) {
    const Vec3 position = GetTransform().Position();
    if (!list.Sees(position + Axis::Down * (maxHeight / 2), radius + maxHeight / 2))
        return;
    const Vec3 start = position + Axis::Up * Headroom;
    std::optional<RayScene::Hit> ground;
    for (const BakedScene* scene : list.Statics())
        if (const auto hit = scene->Rays().Nearest(start, Axis::Down, ground ? ground->distance : maxHeight + Headroom))
            ground = hit;
    if (!ground || ground->normal.y <= 0)
        return;
    const float nearness = 1 - Math::Clamp01((ground->distance - Headroom) / maxHeight);
    const float share = yieldsToRealShadows && list.HasRealShadowsAt(position) ? ShareBesideRealShadow : 1;
    AddSpot(list, start + Axis::Down * ground->distance + ground->normal * Lift, ground->normal,
            radius * GetTransform().LossyScale().x, opacity * nearness * share);
}

} // namespace gloomers
