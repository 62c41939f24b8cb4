#pragma once

#include <string>

namespace gloomers {

/// Tells a player who started the game from the desktop, and so sees no terminal, what stopped it: `text` in a
/// message box, until it is closed. Where no display is present (no DISPLAY or WAYLAND_DISPLAY, or SDL_VIDEODRIVER
/// set to offscreen or dummy, as in a test) it does nothing, so that nothing waits for a click that cannot come.
void ShowErrorBox(const std::string& text);

} // namespace gloomers
