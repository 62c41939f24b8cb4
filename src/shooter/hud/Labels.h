#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <string>

namespace gloomers {
class Slider;
class Text;
} // namespace gloomers

// The framework's small text widgets.
namespace gloomers::Ferrox::UI {

class Message : public Component {
public:
    Ref<Text> text;

    void SetMessage(std::string message) const;
};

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

/// Writes the frame rate into the text on its object.
class FPSCounter : public Component {
public:
    float updateInterval = 10; ///< Refreshes in a game second.
    Color labelColor = Colors::Grey;
    Color countColor = Colors::White;
    float framerate = 0;

    void OnStart() override;
    void OnUpdate() override;

private:
    static constexpr float FPSMeasurePeriod = 0.5f;

    Ref<Text> text;
    int FPSAccumulator = 0;
    float FPSPeriod = 0; ///< The real time at which this measurement ends.
    float nextUpdate = 0;
};

} // namespace gloomers::Ferrox::UI

namespace gloomers::Ferrox {

/// A list of messages that only grows.
class MessageManager : public Component {
public:
    /// Has a UI::Message at its root.
    Template message;

    void AddMessage(std::string text) const;
};

/// Shows an object's name.
class GetName : public Component {
public:
    /// The parent unless it is set.
    Ref<Transform> target;
    Ref<Text> text;

    void OnStart() override;
    void OnUpdate() override;
};

} // namespace gloomers::Ferrox
