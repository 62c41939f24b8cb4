#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gloomers {

/// A flat box about the middle of its object's rectangle, for services that do their own hit tests.
class BoxCollider2D : public Component {
public:
    bool Contains(Vec2 fromMiddle) const { return glm::all(glm::lessThanEqual(glm::abs(fromMiddle), size * 0.5f)); }

    Vec2 size{1}; ///< In canvas units.
};

} // namespace gloomers
