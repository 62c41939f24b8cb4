/*
 * Stores past positions with their ages, updates them in the late update, and draws them as a
 * ribbon, newest first.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace gloomers {

void TrailRenderer::Clear() {
    points.clear();
    ages.clear();
}

void TrailRenderer::OnDisable() {
    Renderable::OnDisable();
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    for (float& age : ages)
        age += Time::Delta();
    // All ages grow equally, so the expired ones come first and their count also tells how many
    // leading points to drop.
    const auto expired = static_cast<std::ptrdiff_t>(std::erase_if(ages, [&](float age) { return age > time; }));
    points.erase(points.begin(), points.begin() + expired);

    const Vec3 position = GetTransform().Position();
    if (emitting && (points.empty() || glm::distance(points.back(), position) >= minVertexDistance)) {
        points.push_back(position);
        ages.push_back(0);
    }
}

void TrailRenderer::Submit(DrawList& list) {
    if (widthMultiplier <= 0 || points.empty())
        return;
    std::vector<Vec3> newestFirst(points.rbegin(), points.rend());
    // The newest stored point can trail the object by almost minVertexDistance; this closes the
    // gap without storing a point.
    if (emitting && points.back() != GetTransform().Position())
        newestFirst.insert(newestFirst.begin(), GetTransform().Position());
    // Scaling a copy keeps widthMultiplier from compounding with each draw.
    RibbonStyle scaled = style;
    scaled.startWidth *= widthMultiplier;
    scaled.endWidth *= widthMultiplier;
    scaled.Submit(list, newestFirst);
}

} // namespace gloomers
