/*
 * Shows an error in an SDL message box, provided the environment points to a display.
 */
#include "engine/platform/ErrorBox.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace gloomers {
namespace {

bool DisplayIsPresent() {
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value && value[0] != '\0';
    };
    // Checked first, so that SDL_VIDEODRIVER=dummy prevents the box even where DISPLAY is set.
    if (const char* driver = std::getenv("SDL_VIDEODRIVER")) {
        const std::string_view name(driver);
        if (name == "offscreen" || name == "dummy")
            return false;
    }
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

} // namespace

void ShowErrorBox(const std::string& text) {
    if (DisplayIsPresent())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Gloomers", text.c_str(), nullptr);
}

} // namespace gloomers
