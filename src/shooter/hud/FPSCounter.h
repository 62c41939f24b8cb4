#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace gloomers {
class Text;
} // namespace gloomers

namespace gloomers::Ferrox::UI {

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
