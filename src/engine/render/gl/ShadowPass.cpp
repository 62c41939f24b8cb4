/*
 * Draws moving things from the sun's side into one square depth texture, split into four tiles
 * when there is more than one cascade. PrepareMap has to come first, because the lookup takes the
 * texture and its size from the map; the cascades are then placed and drawn one by one. Drawing
 * also widens the lookup's bounds, by which MayFallOn tells which geometry can do without shadows.
 */
#include "engine/render/gl/ShadowPass.h"

#include "engine/render/Quality.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace gloomers {
namespace {

/// Metres along the sun's rays that the map's depth covers, around the camera.
constexpr float DepthRange = 600;
constexpr int SmallestMap = 64;
/// Each cascade reaches this share as far as the one before.
constexpr float CascadeRatio = 0.4f;

Mat4 WorldToSun(Vec3 toSun, Vec3 camera) {
    const Vec3 x = Geometry::Perpendicular(-toSun);
    // Depth grows away from the sun and is 0.5 at the camera: 300 m towards the sun gives 0, 300 m
    // away from it gives 1.
    const Vec4 depth(-toSun / DepthRange, 0.5f + glm::dot(toSun, camera) / DepthRange);
    // The vectors are rows, while Mat4 takes columns, hence the transpose.
    return glm::transpose(Mat4(Vec4(x, 0), Vec4(glm::cross(-toSun, x), 0), depth, Vec4(0, 0, 0, 1)));
}

void PlaceCascades(ShadowPass::Lookup& lookup, const View& view, float distance, int mapSize) {
    const float share = lookup.cascadeCount > 1 ? 0.5f : 1;
    for (int i = 0; i < ShadowPass::MaxCascades; ++i) {
        // Slots past the count repeat the last cascade, so that all of them hold usable values.
        const int cascade = std::min(i, lookup.cascadeCount - 1);
        // For a distance of 100 the reaches are 100, 40, 16 and 6.4.
        const float reach = distance * std::pow(CascadeRatio, float(cascade));
        const float halfWidth = reach * 0.7f;
        // Moving only by whole texels keeps the edges of shadows still while the camera moves.
        const float texel = 2 * halfWidth / (float(mapSize) * share);
        const Vec2 centre(Geometry::MovePoint(lookup.worldToSun, view.position + view.forward * (reach * 0.45f)));
        lookup.cascades[i] = Vec4(glm::round(centre / texel) * texel, 1 / halfWidth, share);
        // The centre of the tile: cascade 1 of several gets (0.75, 0.25), a single one (0.5, 0.5).
        lookup.tiles[i] = (Vec2(cascade % 2, cascade / 2) + 0.5f) * share;
    }
}

} // namespace

bool ShadowPass::Lookup::MayFallOn(const Bounds& box) const {
    const Bounds seen = box.Transformed(worldToSun);
    // A box wholly nearer the sun than every caster stays lit; there is no far limit, since a
    // shadow goes on behind its caster.
    return glm::all(glm::greaterThan(seen.max, shadowed.min)) &&
           glm::all(glm::lessThan(Vec2(seen.min), Vec2(shadowed.max)));
}

std::optional<ShadowPass::Lookup> ShadowPass::Draw(const DrawList& list) {
    if (list.Casters().empty() || list.Statics().empty())
        return std::nullopt;
    const PipelineSettings& pipeline = list.Pipeline();
    PrepareMap(pipeline);

    Lookup lookup;
    lookup.map = map->depth;
    lookup.cascadeCount = std::clamp(pipeline.shadowCascadeCount, 1, MaxCascades);
    lookup.worldToSun = WorldToSun(list.GetLighting().toSun, list.GetView().position);
    PlaceCascades(lookup, list.GetView(), pipeline.shadowDistance, map->size);

    glBindFramebuffer(GL_FRAMEBUFFER, map->framebuffer);
    Gl::ApplyState({});
    glClear(GL_DEPTH_BUFFER_BIT);
    map->program.Use();
    for (int cascade = 0; cascade < lookup.cascadeCount; ++cascade)
        DrawCascade(list, lookup, cascade);
    return lookup;
}

void ShadowPass::PrepareMap(const PipelineSettings& pipeline) {
    const int size = std::clamp(pipeline.mainLightShadowResolution, SmallestMap, gpu.limits.maxTextureSize);
    if (!map)
        map = std::make_unique<Map>();
    Gl::BindPlain(0, map->depth);
    // Set on every call, as the softness can change while the size stays.
    Gl::SetPlainFilter(pipeline.softShadows ? GL_LINEAR : GL_NEAREST);
    if (map->size == size)
        return;
    map->size = size;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, map->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map->depth, 0);
}

void ShadowPass::DrawCascade(const DrawList& list, Lookup& lookup, int cascade) {
    const Vec2 centre(lookup.cascades[cascade]);
    const float zoom = lookup.cascades[cascade].z;
    const auto tileSize = static_cast<int>(float(map->size) * lookup.cascades[cascade].w);
    glViewport(cascade % 2 * tileSize, cascade / 2 * tileSize, tileSize, tileSize);
    // Brings the cascade's square and the depth range of 0 to 1 to GL's -1 to 1.
    const Mat4 worldToClip =
        glm::translate(glm::scale(Mat4(1), {zoom, zoom, 2}), Vec3(-centre, -0.5f)) * lookup.worldToSun;
    const GLint toClip = map->program.Uniform("uToClip");

    for (const DrawList::Caster& caster : list.Casters()) {
        const Vec3 place = Geometry::MovePoint(lookup.worldToSun, caster.centre);
        const Vec2 offset = glm::abs(Vec2(place) - centre) - caster.radius;
        // A caster 80 m off the centre with a radius of 5 is skipped at a half width of 70, as 75
        // / 70 > 1.
        if (std::max(offset.x, offset.y) * zoom > 1)
            continue;
        // Depth counts in shares of DepthRange, not in metres.
        const Vec3 reach(caster.radius, caster.radius, caster.radius / DepthRange);
        lookup.shadowed.Add(Bounds{place - reach, place + reach});
        Gl::Set(toClip, worldToClip * caster.toWorld);
        gpu.meshes.Bind(*caster.mesh);
        gpu.Draw(0, (*caster.mesh)->indices.size());
    }
}

} // namespace gloomers
