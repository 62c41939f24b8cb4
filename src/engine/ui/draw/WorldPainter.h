#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderable.h"
#include "engine/ui/draw/Painter.h"

namespace gloomers {

/// Hands a graphic's triangles to a camera, as unlit, transparent things of the world. Shapes have square corners
/// here, and nothing is clipped.
class WorldPainter final : public Painter {
public:
    Mat4 toWorld{1};
    Vec4 tint{1};
    bool depthTest = true;

    /// All that is drawn is sorted as if it stood at `place`, and among itself by its order.
    WorldPainter(DrawList& list, Vec3 place) : list(list), place(place) {}

    float PixelSize() const override { return 0; }
    void DrawMesh(const UiMesh& mesh, const Texture& texture) override;
    void DrawText(const TextLayout& layout, Color color) override;

private:
    void Submit(const UiMesh& mesh, Material material);

    DrawList& list;
    Vec3 place;
};

/// Lets cameras see the world canvas on its object. The UI adds it.
class WorldCanvasRenderer : public Renderable {
public:
    void Submit(DrawList& list) override;
};

} // namespace gloomers
