/*
 * Turns graphics into batches of triangles in frame pixels and draws them with OpenGL ES. Begin
 * empties the batches; Add sets the transform, clip, tint and pixel size for one graphic and lets
 * it paint, which calls back into DrawMesh and DrawText; both end in Submit. Flush uploads all the
 * batches at once and draws them in order. The calls must come in that order, since the drawing
 * methods read what Add has set.
 */
#include "engine/ui/draw/ScreenPainter.h"

#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/draw/GlyphQuads.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>

namespace gloomers {
namespace {

constexpr float FaintestAlpha = 1.0f / 255;
/// How much finer than its sharpest triangle a picture's texture is kept: the software driver works out the mipmap
/// level with a fast, inexact logarithm.
constexpr float LevelMargin = 0.125f;
// In the order of UiShading, whose values index this array.
constexpr std::array ShadingDefines{"#define PLAIN\n", "#define ROUNDED\n", "#define PICTURE\n", "#define GLYPHS\n"};

// Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.
void DeclareAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(BatchVertex),
                          reinterpret_cast<const void*>(offset));
}

/// The finest mipmap level that the batch's triangles sample, filtered to the nearest level as overlay pictures are.
/// The texels per pixel of each triangle are measured as the software driver does, by the largest component of the
/// texture coordinates' steps, which is never more than their length that a GPU may use.
int FinestLevel(std::span<const BatchVertex> triangles, Vec2 textureSize) {
    // The triangle that needs the finest level decides for the whole batch. A texture of 256
    // texels across 64 pixels has 4 texels to a pixel: log2 gives 2, less 0.125 and 0.5 leaves
    // 1.375, which rounds up to level 2.
    float least = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec2 origin = triangles[i].position;
        const glm::mat2 positions{triangles[i + 1].position - origin, triangles[i + 2].position - origin};
        const float area = glm::determinant(positions);
        // A triangle with next to no area covers nothing worth measuring, and inverting its matrix
        // would divide by almost zero.
        if (std::abs(area) < 1e-3f)
            continue;
        const Vec2 uv = triangles[i].uv;
        const glm::mat2 texels{(triangles[i + 1].uv - uv) * textureSize, (triangles[i + 2].uv - uv) * textureSize};
        const glm::mat2 perPixel = texels * glm::inverse(positions);
        const Vec2 alongX = glm::abs(perPixel[0]);
        const Vec2 alongY = glm::abs(perPixel[1]);
        least = std::min(least, std::max({alongX.x, alongX.y, alongY.x, alongY.y}));
    }
    // Infinity is left when no triangle counted. At one texel to a pixel or fewer the picture is
    // magnified, which takes level 0.
    if (!(least < std::numeric_limits<float>::infinity()) || least <= 1)
        return 0;
    // Filtering to the nearest level takes level n for a level of detail up to n + 0.5.
    return std::max(0, static_cast<int>(std::ceil(std::log2(least) - LevelMargin - 0.5f)));
}

} // namespace

ScreenPainter::ScreenPainter() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    DeclareAttribute(0, 2, GL_FLOAT, offsetof(BatchVertex, position));
    // Four floats, so this one attribute takes in both uv and edge; the two must stay next to each
    // other in BatchVertex.
    DeclareAttribute(1, 4, GL_FLOAT, offsetof(BatchVertex, uv));
    DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, color));
    glBindVertexArray(0);
}

ScreenPainter::~ScreenPainter() {
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void ScreenPainter::Begin(Vec2 newFrameSize) {
    frameSize = newFrameSize;
    batches.Clear();
}

void ScreenPainter::Add(const ShownGraphic& shown) {
    const Vec2 zoom = frameSize / Screen::Size();
    // The matrix without its z parts: two axes and the origin, scaled from screen to frame pixels.
    toFrame = {Vec2(shown.matrix[0]) * zoom, Vec2(shown.matrix[1]) * zoom, Vec2(shown.matrix[3]) * zoom};
    // Rounded to whole pixels, as the scissor takes integers, and kept within the frame.
    clip = Rect{glm::round(shown.clip.min * zoom), glm::round(shown.clip.max * zoom)}.Intersection({{}, frameSize});
    tint = shown.tint;
    // How many frame pixels one square unit of the graphic covers. Zero means that it is flattened
    // to a line, and would make pixelSize infinite; the negated test also catches NaN.
    const float area = std::abs(toFrame[0].x * toFrame[1].y - toFrame[0].y * toFrame[1].x);
    if (tint.a < FaintestAlpha || clip.IsEmpty() || !(area > 0))
        return;
    // The mean over both axes: a graphic drawn at twice its size has an area of 4 and a pixelSize
    // of 0.5.
    pixelSize = 1 / std::sqrt(area);
    shown.graphic.Notify("Paint", [&](Component&) { shown.graphic.Paint(*this, shown.rect); });
}

void ScreenPainter::DrawMesh(const UiMesh& mesh, const Texture& texture) {
    Submit(mesh, texture ? UiShading::Picture : mesh.rounded ? UiShading::Rounded : UiShading::Plain, texture);
}

void ScreenPainter::DrawText(const TextLayout& layout, Color color) {
    const TextStyle& style = layout.Style();
    const float pixelsPerFieldUnit = 2 * Font::FieldReach * layout.FontSize() / pixelSize;
    UiMesh mesh;
    // A layer is one copy of all the glyphs. A greater depth puts the edge further out in the
    // distance field, which thickens the letters.
    const auto addLayer = [&](float drop, float depth, std::optional<Color> plainColor) {
        const std::size_t first = mesh.vertices.size();
        const Vec2 offset{0, -drop * layout.FontSize()};
        ForEachGlyphQuad(layout, color, [&](const GlyphPicture& picture, Vec2 min, Vec2 max, Color glyphColor) {
            mesh.AddRect(min + offset, max + offset, picture.uvMin, picture.uvMax, plainColor.value_or(glyphColor));
        });
        // Only this layer's vertices, from `first` on, since the earlier layers have edges of
        // their own.
        for (UiVertex& vertex : std::span(mesh.vertices).subspan(first))
            vertex.edge = {0.5f - depth, pixelsPerFieldUnit};
    };

    // Whole layers, so that no letter's outline covers its neighbour.
    const Color outline = style.outlineColor.WithAlpha(style.outlineColor.a * color.a);
    // Later layers cover earlier ones: shadow, then outline, then the letters in their own
    // colours. All go into one mesh, so they share a batch.
    if (style.shadowDrop != 0)
        addLayer(style.shadowDrop, OutlineDepth(style), outline);
    if (style.outlineWidth > 0)
        addLayer(0, OutlineDepth(style), outline);
    addLayer(0, 0, std::nullopt);
    Submit(mesh, UiShading::Glyphs, Font::Get(style.font).Atlas());
}

void ScreenPainter::Submit(const UiMesh& mesh, UiShading shading, const Texture& texture) {
    scratch.clear();
    bool shows = false;
    for (const UiVertex& vertex : mesh.vertices) {
        const Vec4 color = vertex.color.Rgba() * tint;
        // One visible vertex keeps the whole mesh, because a gradient may fade to nothing at its
        // other end.
        shows = shows || color.a >= FaintestAlpha;
        // Colour is multiplied by alpha before packing: white at alpha 0.5 is stored as 0.5 in all
        // four channels.
        scratch.push_back({toFrame * Vec3(vertex.position, 1), vertex.uv, vertex.edge,
                           glm::packUnorm4x8({Vec3(color) * color.a, color.a})});
    }
    if (shows)
        batches.Add({shading, texture, clip}, scratch);
}

void ScreenPainter::Flush() {
    glBindVertexArray(vertexArray);
    Upload();
    glEnable(GL_SCISSOR_TEST);
    // Upload lays the batches end to end in this same order, so each starts where the last one
    // ended.
    GLint first = 0;
    for (const BatchList::Batch& batch : batches.Batches()) {
        const ShaderProgram& program = ProgramFor(batch.kind.shading);
        program.Use();
        glUniform2f(program.Uniform("screenSize"), frameSize.x, frameSize.y);
        // Only pictures whose pixels are not made at run time ask for a coarser level; glyphs and
        // the rest ask for level 0.
        if (batch.kind.texture)
            Renderer::Find()->Bind(
                batch.kind.texture, 0,
                batch.kind.shading == UiShading::Picture && !batch.kind.texture.RunTimePixels()
                    ? FinestLevel(batch.vertices, {batch.kind.texture.Width(), batch.kind.texture.Height()})
                    : 0);
        const glm::ivec2 corner = batch.kind.clip.min;
        const glm::ivec2 size = batch.kind.clip.Size();
        glScissor(corner.x, corner.y, size.x, size.y);
        const auto count = static_cast<GLsizei>(batch.vertices.size());
        glDrawArrays(GL_TRIANGLES, first, count);
        first += count;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void ScreenPainter::Upload() {
    // The scratch buffer is free for reuse here, as the batches hold copies of what Submit put in
    // it.
    scratch.clear();
    for (const BatchList::Batch& batch : batches.Batches())
        scratch.insert(scratch.end(), batch.vertices.begin(), batch.vertices.end());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(scratch).size_bytes()), scratch.data(),
                 GL_STREAM_DRAW);
}

// Loads each variant when a batch first needs it and keeps it for the painter's lifetime.
const ShaderProgram& ScreenPainter::ProgramFor(UiShading shading) {
    const auto index = static_cast<std::size_t>(shading);
    if (!programs[index])
        programs[index] = std::make_unique<ShaderProgram>(ShaderProgram::Load("ui", "ui", ShadingDefines[index]));
    return *programs[index];
}

} // namespace gloomers
