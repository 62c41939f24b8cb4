#pragma once

#include "engine/ui/ShownGraphic.h"
#include "engine/ui/draw/BatchList.h"
#include "engine/ui/draw/Painter.h"

#include <array>
#include <memory>
#include <vector>

namespace gloomers {

class ShaderProgram;

/// Draws the screen canvases' graphics with GL, in batches. It needs the renderer's context for as long as it lives.
class ScreenPainter final : public Painter {
public:
    ScreenPainter();
    ~ScreenPainter();
    ScreenPainter(const ScreenPainter&) = delete;
    ScreenPainter& operator=(const ScreenPainter&) = delete;

    /// A frame of another size than the screen's shows the same picture, scaled.
    void Begin(Vec2 newFrameSize);
    void Add(const ShownGraphic& shown);
    void Flush();

    float PixelSize() const override { return pixelSize; }
    void DrawMesh(const UiMesh& mesh, const Texture& texture) override;
    void DrawText(const TextLayout& layout, Color color) override;

private:
    void Submit(const UiMesh& mesh, UiShading shading, const Texture& texture);
    void Upload();
    const ShaderProgram& ProgramFor(UiShading shading);

    Vec2 frameSize{1};
    BatchList batches;
    std::vector<BatchVertex> scratch;

    // Of the graphic that is being added; all in the frame's pixels.
    glm::mat3x2 toFrame{1};
    Rect clip;
    Vec4 tint{1};
    float pixelSize = 1;

    std::array<std::unique_ptr<ShaderProgram>, static_cast<std::size_t>(UiShading::Count)> programs;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
};

} // namespace gloomers
