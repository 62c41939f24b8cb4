/*
 * Shows the rate of the latest frame alone, not an average, once per refresh interval in real
 * time.
 */
#include "match/props/FPS_Log.h"

#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace gloomers {

void FPS_Log::OnUpdate() {
    if (Time::RealNow() <= _timer)
        return;
    _fpsText->text = fmt::format("FPS: {}", Math::TruncateToInt(1 / Time::UnscaledDelta()));
    _timer = Time::RealNow() + _hudRefreshRate;
}

} // namespace gloomers
