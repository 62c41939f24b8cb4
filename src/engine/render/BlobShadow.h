#pragma once

#include "engine/render/Renderable.h"

namespace gloomers {

/// A soft dark spot on the static geometry below its object, fainter the higher the object is.
class BlobShadow : public Renderable {
public:
    float radius = 0.7f;
    float opacity = 0.45f;
    /// The height at which the spot is gone.
    float maxHeight = 8;
    /// Set on models, whose meshes cast real shadows where the quality level has them. Sprites cast none.
    bool yieldsToRealShadows = false;

    void Submit(DrawList& list) override;
};

} // namespace gloomers
