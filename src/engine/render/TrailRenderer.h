#pragma once

#include "engine/render/LineRenderer.h"

#include <vector>

namespace gloomers {

/// A band that follows its object. The style's start is at the object. Disabling it clears it.
class TrailRenderer : public Renderable {
public:
    RibbonStyle style;
    float widthMultiplier = 1;
    /// Game seconds until a point of the trail is gone.
    float time = 0.3f;
    float minVertexDistance = 0.3f;
    bool emitting = true;

    void Clear();

    void Submit(DrawList& list) override;

    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// Oldest first.
    std::vector<Vec3> points;
    std::vector<float> ages;
};

} // namespace gloomers
