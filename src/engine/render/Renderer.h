#pragma once

#include "engine/render/Texture.h"

#include <memory>
#include <optional>
#include <string>

namespace gloomers {

/// What the last frame cost.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the current World with OpenGL ES 3.0. A World has none unless one is attached.
class Renderer {
public:
    /// Gives the current World a renderer. A GL context must be current, and must outlive the World.
    static Renderer& Attach();
    /// The current World's renderer, or null.
    static Renderer* Find();

    Renderer();
    ~Renderer();

    /// Draws the cameras and then the overlay into the default framebuffer, which needs a depth buffer.
    void DrawFrame(int width, int height);
    /// Draws a frame of any size off the screen, and returns it.
    Bitmap Capture(int width, int height);
    /// Waits until everything is drawn: for measuring.
    void Finish();

    /// Binds a texture for the overlay, clamped at its edges, and uploads it first where needed. Colours are
    /// premultiplied by alpha, and v = 0 is the bottom row. No texture binds plain white; so does a missing asset,
    /// after one logged error. `finestLevel` is the finest mipmap level that the draws can show: the finer ones are
    /// then left out of memory until a draw needs them.
    void Bind(const Texture& texture, int unit = 0, int finestLevel = 0);

    const FrameStats& Stats() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// The screen at `sizeFactor` times its size, as the bytes of a PNG file for the caller to store. Logs and returns
/// nothing when there is no renderer or the picture cannot be encoded.
std::optional<std::string> ScreenshotPng(int sizeFactor = 1);
/// Saves the screen as a PNG at `sizeFactor` times its size to a file named by its path, as a tool does; a file of the
/// data folder goes through Storage instead. Logs and returns false when there is no renderer or the file cannot be
/// written.
bool CaptureScreenshot(const std::string& file, int sizeFactor = 1);

} // namespace gloomers
