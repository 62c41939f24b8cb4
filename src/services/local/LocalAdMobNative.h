#pragma once

#include "services/AdMobNative.h"

namespace gloomers::services::admob {

/// Loads the local AdMob's one native ad, and watches the objects that the game registers for it.
std::shared_ptr<NativeAdLoader> MakeLocalNativeLoader(std::string unitId, NativeListener listener);

} // namespace gloomers::services::admob
