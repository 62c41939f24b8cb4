/*
 * Renders the current World into an offscreen EGL surface and measures the resulting bitmaps.
 * Taking a picture attaches a renderer on first use, so a test needs no setup call. The GL context
 * is made once and shared, while the renderer is looked up anew each time. Saving, sampling and
 * comparing work on bitmaps alone.
 */
#include "support/Pictures.h"

#include "engine/platform/Screen.h"
#include "support/TestWorld.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <fstream>
#include <stdexcept>

namespace gloomers::Pictures {
namespace {

/// One context serves all the Worlds of a process.
class OffscreenContext {
public:
    OffscreenContext() : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        // The sizes are minimums, so a config with more alpha or depth bits also qualifies.
        const EGLint wishes[] = {EGL_SURFACE_TYPE,
                                 EGL_PBUFFER_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES3_BIT,
                                 EGL_ALPHA_SIZE,
                                 8,
                                 EGL_DEPTH_SIZE,
                                 24,
                                 EGL_NONE};
        const EGLint size[] = {EGL_WIDTH, 1280, EGL_HEIGHT, 720, EGL_NONE};
        const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint found = 0;
        // eglChooseConfig succeeds even when nothing matches, so the number found is checked as
        // well.
        if (!eglInitialize(display, nullptr, nullptr) || !eglChooseConfig(display, wishes, &config, 1, &found) ||
            !found)
            throw std::runtime_error("EGL offers no OpenGL ES 3 off the screen");
        surface = eglCreatePbufferSurface(display, config, size);
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    }

    void MakeCurrent() const {
        if (!eglMakeCurrent(display, surface, surface, context))
            throw std::runtime_error("The offscreen GL context cannot be used");
    }

private:
    EGLDisplay display;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
};

} // namespace

Renderer& AttachRenderer() {
    if (Renderer* existing = Renderer::Find())
        return *existing;
    // Made at the first call that finds no renderer, and kept until the process ends. It must be
    // current on this thread before the renderer is attached, as GL calls need a current context.
    static const OffscreenContext context;
    context.MakeCurrent();
    return Renderer::Attach();
}

Bitmap Take() {
    return AttachRenderer().Capture(Screen::Width(), Screen::Height());
}

Bitmap Save(std::string_view name) {
    Bitmap picture = Take();
    SavePng(picture, ShotPath(name));
    return picture;
}

void SavePng(const Bitmap& picture, const std::filesystem::path& file) {
    const std::string png = picture.Png();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    // Closing flushes the last bytes, so a write that fails only then still shows in the check
    // below.
    out.close();
    if (png.empty() || !out)
        throw std::runtime_error("Cannot write " + file.string());
}

Color ColorAt(const Bitmap& picture, Vec2 place) {
    // Scaling by size minus one keeps 1 inside the picture: at a width of 1280, x = 1 gives column
    // 1279, and 0.5 gives 639.5, cut to 639.
    const glm::ivec2 pixel(glm::clamp(place, 0.0f, 1.0f) * Vec2(picture.width - 1, picture.height - 1));
    const std::uint8_t* bytes = picture.At(pixel.x, pixel.y);
    const Vec4 color = Vec4(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.0f;
    return {color.r, color.g, color.b, color.a};
}

int CountDifferences(const Bitmap& a, const Bitmap& b) {
    // The least sum of red, green and blue differences, in steps of 1/255, that counts. A pixel
    // off by (2, 2, 2) counts, one off by (5, 0, 0) does not, and alpha is ignored.
    constexpr int Visible = 6;
    int count = 0;
    for (std::size_t i = 0; i < a.bytes.size(); i += 4) {
        const auto apart = [&](std::size_t channel) {
            return std::abs(a.bytes[i + channel] - b.bytes.at(i + channel));
        };
        count += apart(0) + apart(1) + apart(2) >= Visible ? 1 : 0;
    }
    return count;
}

} // namespace gloomers::Pictures
