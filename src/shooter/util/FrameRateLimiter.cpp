/*
 * Sets the target again in each update, which overrides values set in between.
 */
#include "shooter/util/FrameRateLimiter.h"

#include "engine/scene/Time.h"

namespace gloomers::Ferrox {

void FrameRateLimiter::OnUpdate() {
    Time::SetTargetFrameRate(frameRate);
}

} // namespace gloomers::Ferrox
