/*
 * Turns linear progress into an eased factor by running the tweeny curve that belongs to the
 * enumerator from 0 to 1.
 */
#include "engine/animation/Ease.h"

#include <tweeny/easing.h>

#include <algorithm>

namespace gloomers {

float Eased(Ease ease, float progress) {
    // The ends bypass the curves, so 1.2 gives exactly 1 and rounding inside a curve cannot leave
    // a finished tween short of its goal.
    if (progress <= 0 || progress >= 1)
        return std::clamp(progress, 0.0f, 1.0f);
    using Curves = tweeny::easing;
    // The curves are objects of different types, hence the generic parameter.
    const auto run = [progress](auto curve) { return curve.run(progress, 0.0f, 1.0f); };
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::InSine:
        return run(Curves::sinusoidalIn);
    case Ease::OutSine:
        return run(Curves::sinusoidalOut);
    case Ease::InOutSine:
        return run(Curves::sinusoidalInOut);
    case Ease::InQuad:
        return run(Curves::quadraticIn);
    case Ease::OutQuad:
        return run(Curves::quadraticOut);
    case Ease::InOutQuad:
        return run(Curves::quadraticInOut);
    case Ease::InCubic:
        return run(Curves::cubicIn);
    case Ease::OutCubic:
        return run(Curves::cubicOut);
    case Ease::InOutCubic:
        return run(Curves::cubicInOut);
    case Ease::InQuint:
        return run(Curves::quinticIn);
    case Ease::OutQuint:
        return run(Curves::quinticOut);
    case Ease::InOutQuint:
        return run(Curves::quinticInOut);
    case Ease::InBack:
        return run(Curves::backIn);
    case Ease::OutBack:
        return run(Curves::backOut);
    case Ease::OutElastic:
        return run(Curves::elasticOut);
    case Ease::OutBounce:
        return run(Curves::bounceOut);
    }
    // Linear arrives here, and so would a value that no case names.
    return progress;
}

} // namespace gloomers
