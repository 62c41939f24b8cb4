#pragma once

#include "engine/ui/LayoutController.h"

namespace gloomers {

enum class AspectMode { None, FitInParent, EnvelopeParent };

/// Gives its object's rectangle one shape, centred in its parent's.
class AspectRatioFitter : public LayoutController {
public:
    AspectMode aspectMode = AspectMode::FitInParent;
    /// Width over height. The rectangle is left alone unless this is above zero.
    float aspectRatio = 1;

    void ApplyLayout() override;
};

} // namespace gloomers
