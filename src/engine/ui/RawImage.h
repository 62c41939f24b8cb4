#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace gloomers {

/// A texture, or a part of one, stretched over the rectangle. Without a texture it is plain colour.
class RawImage : public Graphic {
public:
    Texture texture;
    Rect uvRect{{0, 0}, {1, 1}};

    void Paint(Painter& painter, const RectTransform& rect) override;
};

} // namespace gloomers
