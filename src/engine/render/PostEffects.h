#pragma once

#include "engine/core/Math.h"

namespace gloomers {

/// The enabled post-processing volumes, blended into one set of numbers.
struct PostEffects {
    struct Grading {
        /// Exposure times filter.
        Vec3 gain{1};
        float contrast = 1;
        float saturation = 1;

        Vec3 Apply(Vec3 color) const;
        bool operator==(const Grading&) const = default;
    };

    float blur = 0;
    float bloomIntensity = 0;
    float bloomThreshold = 1;
    float vignette = 0;
    Grading grading;

    static PostEffects At(Vec3 cameraPosition);

    bool ChangeNothing() const { return blur <= 0 && bloomIntensity <= 0 && vignette <= 0 && grading == Grading{}; }
};

} // namespace gloomers
