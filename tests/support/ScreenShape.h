#pragma once

#include "engine/platform/Screen.h"

namespace gloomers {

/// A screen that a layout is tried on, for tests that run once for each: its size in pixels, and the inset of a notch
/// at either end of its long side.
struct ScreenShape {
    const char* name;
    int width;
    int height;
    float notch = 0;
};

/// Gives the current screen that shape.
inline void UseShape(const ScreenShape& shape) {
    Screen& screen = Screen::Current();
    screen.width = shape.width;
    screen.height = shape.height;
    screen.insetBottomLeft = screen.insetTopRight = {shape.notch, 0};
}

} // namespace gloomers
