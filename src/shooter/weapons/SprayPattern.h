#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Math.h"

namespace gloomers::Ferrox {

class Firearm;

/// How widely a gun scatters. It sizes the crosshair; shots themselves fly straight.
struct SprayPattern {
    float amount = 1;
    bool random = true;
    /// Over the magazine's fill, 0 to 1. Used when the pattern is not random.
    Curve vertical{{0, 0}, {1, 0}};
    Curve horizontal{{0, 0}, {1, 0}};

    float GetAmount(const Firearm& firearm) const;
    /// `direction`, turned aside by the pattern.
    Vec3 GetPattern(const Firearm& firearm, Vec3 direction) const;
    float GetPatternMagnitude(const Firearm& firearm, Vec3 direction) const;
};

} // namespace gloomers::Ferrox
