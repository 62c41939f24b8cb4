#pragma once

#include "services/AdMobNative.h"

// The ads that the local AdMob draws itself.
namespace gloomers::services::admob {

std::shared_ptr<FullScreenAd> MakeLocalFullScreenAd(FullScreenFormat format, std::string unitId, ResponseInfo response);
std::shared_ptr<View> MakeLocalView(std::string unitId, ViewSize size, Position position);
std::shared_ptr<OverlayAd> MakeLocalOverlay(std::string unitId, ResponseInfo response);

} // namespace gloomers::services::admob
