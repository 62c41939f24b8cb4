#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

/// The base of whatever the interact button works on.
class InteractItem : public Component {};

} // namespace gloomers
