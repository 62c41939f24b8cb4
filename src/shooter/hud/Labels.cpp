/*
 * Small text widgets that work apart from each other. Three refresh their text from their updates,
 * and the message manager makes a new child for each message and hands it the text.
 */
#include "shooter/hud/Labels.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shooter/hud/ColorTag.h"

namespace gloomers::Ferrox {

void UI::Message::SetMessage(std::string message) const {
    text->text = std::move(message);
}

void UI::SliderToGlyphon::OnUpdate() {
    // Looked up again in each update, so parts added later are found, and the errors repeat until
    // they are.
    if (!FindTargets())
        return;
    float value = targetSlider->Value();
    // `decimalNumberAmount` is the number of steps in a unit, not of digits: with 10, 0.37 becomes
    // 4 / 10 = 0.4, and with 2 it becomes 0.5.
    if (const auto steps = static_cast<float>(decimalNumberAmount); !targetSlider->wholeNumbers)
        value = static_cast<float>(Math::RoundToInt(value * steps)) / steps;
    targetText->text = fmt::format("{}", value);
}

bool UI::SliderToGlyphon::FindTargets() {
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

void UI::FPSCounter::OnStart() {
    text = GetComponent<Text>();
    FPSPeriod = Time::RealNow() + FPSMeasurePeriod;
}

void UI::FPSCounter::OnUpdate() {
    ++FPSAccumulator;
    if (Time::RealNow() > FPSPeriod) {
        framerate = std::trunc(static_cast<float>(FPSAccumulator) / FPSMeasurePeriod);
        FPSAccumulator = 0;
        // Added to the old end and not to the clock, so a late frame does not shift the later
        // periods.
        FPSPeriod += FPSMeasurePeriod;
    }
    if (Time::Now() >= nextUpdate) {
        // The interval is used as a rate: 10 gives a refresh about every 0.1 game seconds.
        nextUpdate = Time::Now() + 1 / updateInterval;
        text->text = fmt::format("{}FPS: {}{}", ColorTag(labelColor), ColorTag(countColor), framerate);
    }
}

void MessageManager::AddMessage(std::string text) const {
    message.Instantiate(&GetTransform()).GetComponent<UI::Message>()->SetMessage(std::move(text));
}

void GetName::OnStart() {
    if (!target)
        target = GetTransform().Parent();
}

void GetName::OnUpdate() {
    if (target)
        text->text = target->GetObject().Name();
}

} // namespace gloomers::Ferrox
