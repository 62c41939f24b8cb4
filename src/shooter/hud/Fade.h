#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace gloomers::Ferrox {

/// One frame of a fade towards `alpha`, at `rate` for each game second. A missing group is skipped.
inline void Fade(const Ref<CanvasGroup>& group, float alpha, float rate) {
    if (group)
        group->alpha = Math::Lerp(group->alpha, alpha, Time::Delta() * rate);
}

} // namespace gloomers::Ferrox
