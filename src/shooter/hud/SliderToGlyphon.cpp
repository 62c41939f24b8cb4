/*
 * Copies a slider's value into a text in each update, rounded unless the slider uses whole
 * numbers. Nothing is written until both targets are found.
 */
#include "shooter/hud/SliderToGlyphon.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace gloomers::Ferrox::UI {

void SliderToGlyphon::OnUpdate() {
    if (!FindTargets())
        return;
    float value = targetSlider->Value();
    // With 100 steps, 0.4567 becomes 45.67, rounds to 46 and shows as 0.46. The step count must
    // not be 0, as it is also the divisor.
    if (const auto steps = static_cast<float>(decimalNumberAmount); !targetSlider->wholeNumbers)
        value = static_cast<float>(Math::RoundToInt(value * steps)) / steps;
    targetText->text = fmt::format("{}", value);
}

// Targets that are set are kept. A missing slider does not stop the search for the text, so one
// call can report both.
bool SliderToGlyphon::FindTargets() {
    if (!targetSlider)
        targetSlider = GetComponent<Slider>();
    if (!targetSlider)
        Log::Error("You are tring to use the component 'Slider To Glyphon' without attaching the component to game "
                   "object with another component 'Slider'. Please attach a 'Slider'.");
    if (!targetText)
        targetText = GetComponentInChildren<Text>();
    if (!targetText)
        Log::Error("You are tring to use the component 'Slider To Glyphon' without having a Glyphonic inside the "
                   "parent of this Slider To Glyphon. Please attach a 'Glyphonic' inside the parent of {}.",
                   GetObject().Name());
    return targetSlider && targetText;
}

} // namespace gloomers::Ferrox::UI
