#pragma once

#include "engine/core/Rect.h"

#include <vector>

namespace gloomers {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;

    bool operator==(const Resolution&) const = default;
};

enum class FullScreenMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };

/// What the World is shown on, in pixels from the bottom left. The window keeps the facts up to date and follows the
/// wishes; a World without a window keeps whatever it is told.
class Screen {
public:
    static Screen& Current();

    static int Width() { return Current().width; }
    static int Height() { return Current().height; }
    static Vec2 Size() { return {Width(), Height()}; }
    /// The part that no notch or rounded corner hides.
    static Rect SafeArea();
    static bool IsLandscape() { return Width() >= Height(); }

    /// Takes effect by the next frame.
    void SetResolution(int newWidth, int newHeight);

    // Facts.
    int width = 1280;
    int height = 720;
    float dpi = 160;
    Vec2 insetBottomLeft;
    Vec2 insetTopRight;
    /// What the display offers, smallest first.
    std::vector<Resolution> resolutions{{1280, 720}, {1600, 900}, {1920, 1080}};

    // Wishes.
    FullScreenMode fullScreenMode = FullScreenMode::Windowed;
    int vSyncCount = 1;
    /// A locked cursor is hidden, and the mouse reports only motion.
    bool cursorLocked = false;
};

} // namespace gloomers
