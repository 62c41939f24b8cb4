#pragma once

#include "engine/core/Log.h"

#include <SDL.h>

#include <array>
#include <deque>
#include <mutex>

namespace gloomers::sdl {

class Display;

/// The log on screen. Once the game has started it, the ` key opens and closes it.
class DebugConsole {
public:
    explicit DebugConsole(const Display& display) : display(display) {}
    ~DebugConsole();

    bool IsOpen() const { return open; }
    /// Handles the event if it is the console's, and tells whether it was.
    bool Take(const SDL_Event& event);
    void Draw();

private:
    void Record(const Log::Line& line);
    void Toggle();
    void DrawLines();

    const Display& display;
    bool ready = false; ///< The toolkit is set up at the first opening.
    bool open = false;
    std::array<bool, 3> shownLevels{true, true, true};
    std::array<char, 128> filter{};

    std::mutex mutex;
    std::deque<Log::Line> lines;
    Log::Listener listener{[this](const Log::Line& line) { Record(line); }};
};

} // namespace gloomers::sdl
