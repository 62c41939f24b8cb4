#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

/// Clips everything on and under its object to the object's upright rectangle, for drawing and for pointers.
class RectMask : public Component {};

} // namespace gloomers
