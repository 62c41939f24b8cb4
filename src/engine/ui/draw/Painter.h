#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"
#include "engine/ui/draw/UiMesh.h"

namespace gloomers {

class TextLayout;

/// What a graphic draws with, on the screen or in the world. Positions are in the graphic's own space.
class Painter {
public:
    /// The size of one screen pixel in the graphic's units; zero in the world.
    virtual float PixelSize() const = 0;
    /// Without a texture, the triangles have their vertices' colours alone.
    virtual void DrawMesh(const UiMesh& mesh, const Texture& texture) = 0;
    virtual void DrawText(const TextLayout& layout, Color color) = 0;

protected:
    ~Painter() = default;
};

} // namespace gloomers
