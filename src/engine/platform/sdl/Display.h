#pragma once

#include "engine/platform/Screen.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace gloomers::sdl {

/// SDL itself, a window and its GL context, kept in step with the World's Screen.
class Display {
public:
    /// Throws a DisplayError.
    Display(const std::string& title, int width, int height);

    /// Fills in the screen's facts for the first time.
    void Describe(Screen& screen);
    /// Carries out the screen's wishes and brings its size up to date. `cursorWanted` overrules a locked cursor.
    void Follow(Screen& screen, bool cursorWanted);
    void Present() const { SDL_GL_SwapWindow(window.get()); }

    glm::ivec2 DrawableSize() const;
    /// SDL reports the mouse in points, which on a dense display are larger than pixels.
    float PixelsPerPoint() const;
    bool WaitsForRefresh() const { return SDL_GL_GetSwapInterval() != 0; }
    SDL_Window* Handle() const { return window.get(); }

private:
    struct Library {
        Library();
        ~Library() { SDL_Quit(); }
    };

    void SetMode(FullScreenMode mode) const;

    Library library;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    Screen followed; ///< The screen as it was last seen.
};

} // namespace gloomers::sdl
