#pragma once

#include "engine/scene/Component.h"

namespace gloomers {
class Slider;
class Text;
} // namespace gloomers

namespace gloomers::Ferrox::UI {

/// Shows a slider's value.
class SliderToGlyphon : public Component {
public:
    /// The value is rounded to one over this.
    int decimalNumberAmount = 100;
    /// The slider on its object and the first text below it, unless they are set.
    Ref<Slider> targetSlider;
    Ref<Text> targetText;

    void OnUpdate() override;

private:
    bool FindTargets();
};

} // namespace gloomers::Ferrox::UI
