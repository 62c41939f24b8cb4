#pragma once

#include "engine/core/Math.h"
#include "engine/platform/Screen.h"

namespace gloomers::KEVO {

/// The top-left corner, in density-independent points, of a rectangle whose centre is given in percent of the screen.
inline Vec2 MrecCorner(Vec2 centrePercent) {
    constexpr float PointsPerInch = 160;
    constexpr Vec2 HalfRectangle{150, 125};
    return centrePercent * Screen::Size() / 100.0f * PointsPerInch / Screen::Current().dpi - HalfRectangle;
}

} // namespace gloomers::KEVO
