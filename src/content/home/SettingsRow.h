#pragma once

#include "content/ui/Kit.h"

namespace gloomers {

/// Adds "Switches", a row of the music, sound and vibration switches with their SettingBoard. It needs 720 x 240.
SceneObject& AddSettingSwitches(Kit::Host parent, const Placement& place = Placement::Centered({0, 0}, {720, 240}));

} // namespace gloomers
