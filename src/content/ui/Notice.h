#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace gloomers {

class Toast;

namespace Kit {

/// Dresses a toast as every notice of the game looks: its words beside an icon, on a red plate. The plate is `wide`
/// where it lies above or below what the screen shows, and `narrow` beside it.
void DressNotice(Toast& toast, std::string_view icon, std::string words, Vec2 wide, Vec2 narrow);

} // namespace Kit
} // namespace gloomers
