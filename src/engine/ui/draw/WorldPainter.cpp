/*
 * Turns the UI graphics of world canvases into quads on a camera's draw list. The renderer walks
 * the canvases below its object and sets the painter's matrix and tint for each graphic, which
 * then paints itself through the painter. Meshes and texts differ only in their material and meet
 * in one submitting step, where vertices are moved into the world and tinted.
 */
#include "engine/ui/draw/WorldPainter.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ShownGraphic.h"
#include "engine/ui/draw/GlyphQuads.h"

namespace gloomers {

void WorldPainter::DrawMesh(const UiMesh& mesh, const Texture& texture) {
    Material material;
    material.shading = Shading::Unlit;
    material.mainTexture = texture;
    Submit(mesh, std::move(material));
}

void WorldPainter::DrawText(const TextLayout& layout, Color color) {
    UiMesh mesh;
    ForEachGlyphQuad(layout, color, [&](const GlyphPicture& picture, Vec2 min, Vec2 max, Color glyphColor) {
        mesh.AddRect(min, max, picture.uvMin, picture.uvMax, glyphColor);
    });
    Material material;
    material.shading = Shading::DistanceField;
    // Looking up a glyph's picture can create or replace the font's atlas, so the texture is
    // fetched after the quads are made.
    material.mainTexture = Font::Get(layout.Style().font).Atlas();
    material.outlineColor = layout.Style().outlineColor;
    material.outlineWidth = OutlineDepth(layout.Style());
    Submit(mesh, std::move(material));
}

void WorldPainter::Submit(const UiMesh& mesh, Material material) {
    // An empty mesh must not open a batch.
    if (mesh.vertices.empty())
        return;
    material.blend = Blend::Alpha;
    material.depthTest = depthTest;
    material.fog = depthTest;
    list.BeginQuads(std::move(material), place);

    const Color shade{tint.r, tint.g, tint.b, tint.a};
    const auto corner = [&](std::size_t index) {
        const UiVertex& flat = mesh.vertices[index];
        return Vertex{.position = toWorld * Vec4(flat.position, 0, 1), .uv = flat.uv, .color = flat.color * shade};
    };
    // The list takes quads, so each triangle repeats its last corner; the quad's other half has no
    // area.
    for (std::size_t first = 0; first < mesh.vertices.size(); first += 3)
        list.AddQuad({corner(first), corner(first + 1), corner(first + 2), corner(first + 2)});
}

void WorldCanvasRenderer::Submit(DrawList& list) {
    WorldPainter painter(list, GetTransform().Position());
    for (const Ref<Canvas>& canvas : GetComponentsInChildren<Canvas>()) {
        if (!canvas->IsEnabled() || canvas->IsOnScreen())
            continue;
        ForEachShownGraphic(*canvas, [&](const ShownGraphic& shown) {
            // The painter is shared by all the graphics, so both values must be set before each
            // one paints.
            painter.toWorld = shown.matrix;
            painter.tint = shown.tint;
            shown.graphic.Paint(painter, shown.rect);
        });
    }
}

} // namespace gloomers
