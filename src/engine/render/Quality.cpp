/*
 * Sets up the pipeline settings of each quality level and keeps the chosen level inside the array,
 * because Pipeline indexes it without a check of its own.
 */
#include "engine/render/Quality.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace gloomers {

Quality::Quality()
    : pipelines{{.pixelLightCount = 1, .lodBias = 0.7f},
                {.lodBias = 0.85f},
                {.mainLightShadows = true, .shadowDistance = 24},
                {.smoothEdges = true, .mainLightShadows = true, .shadowDistance = 30, .lodBias = 1.2f}} {}

Quality& Quality::Get() {
    return World::Current().Slot<Quality>();
}

void Quality::SetLevel(int newLevel) {
    level = std::clamp(newLevel, 0, LevelCount - 1);
}

} // namespace gloomers
