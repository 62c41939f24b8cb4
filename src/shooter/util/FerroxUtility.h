#pragma once

#include "engine/core/Ref.h"
#include "engine/platform/Screen.h"

#include <vector>

namespace gloomers {
class AudioListener;
class Camera;
} // namespace gloomers

namespace gloomers::Ferrox::FerroxUtility {

// These two are looked up once, and again after they have been destroyed.
Ref<Camera> mainCamera();
Ref<AudioListener> audioListener();

/// The highest that the screen offers; 0 when it offers nothing.
int GetRefreshRate();
/// Those of at least 800 x 600 at the highest refresh rate, the largest first.
std::vector<Resolution> GetResolutions();

} // namespace gloomers::Ferrox::FerroxUtility
