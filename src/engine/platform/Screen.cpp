/*
 * Finds the current World's Screen and bounds its size.
 */
#include "engine/platform/Screen.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace gloomers {

Screen& Screen::Current() {
    return World::Current().Slot<Screen>();
}

Rect Screen::SafeArea() {
    return {Current().insetBottomLeft, Size() - Current().insetTopRight};
}

void Screen::SetResolution(int newWidth, int newHeight) {
    // A width of 0 becomes 1, so it can be divided by.
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
}

} // namespace gloomers
