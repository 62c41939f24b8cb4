/*
 * Builds a camera-facing strip of quads through a list of points; LineRenderer first brings its
 * points into the world, then hands them to its style.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Transform.h"

namespace gloomers {

void RibbonStyle::Submit(DrawList& list, const std::vector<Vec3>& points) const {
    if (points.size() < 2)
        return;
    const std::size_t last = points.size() - 1;
    const auto edge = [&](std::size_t i, float side) {
        const float along = float(i) / float(last);
        // Runs between the neighbours, so both quads at a point share the same two corners; an end
        // stands in for its missing neighbour.
        const Vec3 direction = points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1];
        // Falls back to up where the line points straight at the camera and the cross product
        // vanishes.
        const Vec3 across = Geometry::UnitOr(glm::cross(points[i] - list.GetView().position, direction), Axis::Up);
        return Vertex{.position = points[i] + across * (side - 0.5f) * Math::Lerp(startWidth, endWidth, along),
                      .uv = {along, side},
                      .color = Math::Lerp(startColor, endColor, along)};
    };
    list.BeginQuads({.mainTexture = texture, .blend = blend}, points[last / 2]);
    for (std::size_t i = 0; i < last; ++i)
        list.AddQuad({edge(i, 0), edge(i, 1), edge(i + 1, 1), edge(i + 1, 0)});
}

void LineRenderer::Submit(DrawList& list) {
    std::vector<Vec3> inWorld = points;
    if (!worldSpace)
        for (Vec3& point : inWorld)
            point = GetTransform().TransformPoint(point);
    style.Submit(list, inWorld);
}

} // namespace gloomers
