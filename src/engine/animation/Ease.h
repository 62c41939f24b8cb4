#pragma once

namespace gloomers {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// Maps progress in [0, 1] to a blend factor. The ends map to exactly 0 and 1; between them it may overshoot.
float Eased(Ease ease, float progress);

} // namespace gloomers
