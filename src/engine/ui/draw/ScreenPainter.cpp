#include "engine/ui/draw/ScreenPainter.h"

#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/draw/GlyphQuads.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>

namespace gloomers {
namespace {

constexpr float FaintestAlpha = 1.0f / 255;
constexpr std::array ShadingDefines{"#define PLAIN\n", "#define ROUNDED\n", "#define PICTURE\n", "#define GLYPHS\n"};

void DeclareAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(BatchVertex),
                          reinterpret_cast<const void*>(offset));
}

} // namespace

ScreenPainter::ScreenPainter() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    DeclareAttribute(0, 2, GL_FLOAT, offsetof(BatchVertex, position));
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
    toFrame = {Vec2(shown.matrix[0]) * zoom, Vec2(shown.matrix[1]) * zoom, Vec2(shown.matrix[3]) * zoom};
    clip = Rect{glm::round(shown.clip.min * zoom), glm::round(shown.clip.max * zoom)}.Intersection({{}, frameSize});
    tint = shown.tint;
    const float area = std::abs(toFrame[0].x * toFrame[1].y - toFrame[0].y * toFrame[1].x);
    if (tint.a < FaintestAlpha || clip.IsEmpty() || !(area > 0))
        return;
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
    const auto addLayer = [&](float drop, float depth, std::optional<Color> plainColor) {
        const std::size_t first = mesh.vertices.size();
        const Vec2 offset{0, -drop * layout.FontSize()};
        ForEachGlyphQuad(layout, color, [&](const GlyphPicture& picture, Vec2 min, Vec2 max, Color glyphColor) {
            mesh.AddRect(min + offset, max + offset, picture.uvMin, picture.uvMax, plainColor.value_or(glyphColor));
        });
        for (UiVertex& vertex : std::span(mesh.vertices).subspan(first))
            vertex.edge = {0.5f - depth, pixelsPerFieldUnit};
    };

    // Whole layers, so that no letter's outline covers its neighbour.
    const Color outline = style.outlineColor.WithAlpha(style.outlineColor.a * color.a);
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
        shows = shows || color.a >= FaintestAlpha;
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
    GLint first = 0;
    for (const BatchList::Batch& batch : batches.Batches()) {
        const ShaderProgram& program = ProgramFor(batch.kind.shading);
        program.Use();
        glUniform2f(program.Uniform("screenSize"), frameSize.x, frameSize.y);
        if (batch.kind.texture)
            Renderer::Find()->Bind(batch.kind.texture);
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
    scratch.clear();
    for (const BatchList::Batch& batch : batches.Batches())
        scratch.insert(scratch.end(), batch.vertices.begin(), batch.vertices.end());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(scratch).size_bytes()), scratch.data(),
                 GL_STREAM_DRAW);
}

const ShaderProgram& ScreenPainter::ProgramFor(UiShading shading) {
    const auto index = static_cast<std::size_t>(shading);
    if (!programs[index])
        programs[index] = std::make_unique<ShaderProgram>(ShaderProgram::Load("ui", "ui", ShadingDefines[index]));
    return *programs[index];
}

} // namespace gloomers
