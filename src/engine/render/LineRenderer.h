#pragma once

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"

#include <vector>

namespace gloomers {

/// The look of a band that always turns its face to the camera. A texture runs along it from left to right.
struct RibbonStyle {
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    Texture texture;
    Blend blend = Blend::Alpha;

    /// Draws the band through points in the world.
    void Submit(DrawList& list, const std::vector<Vec3>& points) const;
};

/// A band through given points.
class LineRenderer : public Renderable {
public:
    RibbonStyle style;
    std::vector<Vec3> points;
    bool worldSpace = true;

    void Submit(DrawList& list) override;
};

} // namespace gloomers
