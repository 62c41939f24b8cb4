#include "engine/platform/sdl/Display.h"

#include "engine/platform/Window.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>
#include <tuple>

namespace gloomers::sdl {
namespace {

constexpr glm::ivec2 SmallestWindow{320, 180};

[[noreturn]] void ThrowNoDisplay(std::string_view reason) {
    throw DisplayError(fmt::format("no display ({}); to run without one, set SDL_VIDEODRIVER=offscreen", reason));
}

std::vector<Resolution> ResolutionsOf(int display) {
    std::vector<Resolution> resolutions;
    for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) == 0)
            resolutions.push_back({mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : 60});
    }
    std::ranges::sort(resolutions, {},
                      [](const Resolution& each) { return std::tuple(each.width, each.height, each.refreshRate); });
    resolutions.erase(std::unique(resolutions.begin(), resolutions.end()), resolutions.end());
    return resolutions;
}

} // namespace

Display::Library::Library() {
    // Fingers and the mouse are told apart here; the input layer makes a finger of the mouse where it should be one.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // SIGINT and SIGTERM are the program's own (CatchQuitSignals): SDL's would tell of them only at its next events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        ThrowNoDisplay(SDL_GetError());

    // Left to itself SDL falls back on a driver that shows nothing, and the game would seem to hang.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_Quit();
        ThrowNoDisplay("neither X11 nor Wayland answers");
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); // The game does without gamepads if this fails.
}

Display::Display(const std::string& title, int width, int height) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // With alpha the window has the format of a multisampled picture, which can then be merged straight into it.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window)
        context.reset(SDL_GL_CreateContext(window.get()));
    if (!context)
        ThrowNoDisplay(fmt::format("OpenGL ES 3.0 is needed: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window.get(), SmallestWindow.x, SmallestWindow.y);
    SDL_GL_SetSwapInterval(followed.vSyncCount);
    SDL_StopTextInput();
}

void Display::Describe(Screen& screen) {
    const int display = std::max(SDL_GetWindowDisplayIndex(window.get()), 0);
    if (const auto offered = ResolutionsOf(display); !offered.empty()) {
        // A display with one mode can still show the usual smaller sizes in a window.
        std::erase_if(screen.resolutions, [&](const Resolution& usual) {
            return offered.size() > 1 || usual.width >= offered.front().width || usual.height > offered.front().height;
        });
        screen.resolutions.insert(screen.resolutions.end(), offered.begin(), offered.end());
    }
    // A desktop screen is seen from further away than a phone's, so its true density would make things tiny.
    screen.dpi *= PixelsPerPoint();
    screen.SetResolution(DrawableSize().x, DrawableSize().y);
    followed = screen;
}

void Display::Follow(Screen& screen, bool cursorWanted) {
    if (screen.fullScreenMode != followed.fullScreenMode)
        SetMode(screen.fullScreenMode);
    if (screen.width != followed.width || screen.height != followed.height) {
        const Vec2 points = Vec2(screen.width, screen.height) / PixelsPerPoint();
        SDL_SetWindowSize(window.get(), Math::RoundToInt(points.x), Math::RoundToInt(points.y));
    }
    if (screen.vSyncCount != followed.vSyncCount)
        SDL_GL_SetSwapInterval(screen.vSyncCount);
    const SDL_bool relative = screen.cursorLocked && !cursorWanted ? SDL_TRUE : SDL_FALSE;
    if (relative != SDL_GetRelativeMouseMode())
        SDL_SetRelativeMouseMode(relative);

    screen.SetResolution(DrawableSize().x, DrawableSize().y);
    followed = screen;
}

void Display::SetMode(FullScreenMode mode) const {
    // Where no window manager answers the request, the window would keep its size and crop the picture.
    const bool fillsScreen = mode == FullScreenMode::ExclusiveFullScreen || mode == FullScreenMode::FullScreenWindow;
    SDL_Rect desktop;
    if (fillsScreen && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window.get()), &desktop) == 0) {
        SDL_SetWindowPosition(window.get(), desktop.x, desktop.y);
        SDL_SetWindowSize(window.get(), desktop.w, desktop.h);
    }
    switch (mode) {
    case FullScreenMode::ExclusiveFullScreen:
        SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN);
        break;
    case FullScreenMode::FullScreenWindow:
        SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
        break;
    case FullScreenMode::MaximizedWindow:
        SDL_SetWindowFullscreen(window.get(), 0);
        SDL_MaximizeWindow(window.get());
        break;
    case FullScreenMode::Windowed:
        SDL_SetWindowFullscreen(window.get(), 0);
        SDL_RestoreWindow(window.get());
        break;
    }
}

glm::ivec2 Display::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

float Display::PixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(window.get(), &width, nullptr);
    return static_cast<float>(DrawableSize().x) / static_cast<float>(std::max(width, 1));
}

} // namespace gloomers::sdl
