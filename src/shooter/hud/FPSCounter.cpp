/*
 * Counts frames over half a second of real time, and writes the latest result at a separate rate
 * in game time.
 */
#include "shooter/hud/FPSCounter.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "shooter/hud/ColorTag.h"

namespace gloomers::Ferrox::UI {

void FPSCounter::OnStart() {
    text = GetComponent<Text>();
    FPSPeriod = Time::RealNow() + FPSMeasurePeriod;
}

void FPSCounter::OnUpdate() {
    ++FPSAccumulator;
    if (Time::RealNow() > FPSPeriod) {
        // 30 frames in 0.5 seconds give 60.
        framerate = std::trunc(static_cast<float>(FPSAccumulator) / FPSMeasurePeriod);
        FPSAccumulator = 0;
        // Moving the end by a fixed step keeps a late frame from shifting the later ends.
        FPSPeriod += FPSMeasurePeriod;
    }
    if (Time::Now() >= nextUpdate) {
        nextUpdate = Time::Now() + 1 / updateInterval;
        text->text = fmt::format("{}FPS: {}{}", ColorTag(labelColor), ColorTag(countColor), framerate);
    }
}

} // namespace gloomers::Ferrox::UI
