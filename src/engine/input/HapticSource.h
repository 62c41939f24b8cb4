#pragma once

#include "engine/platform/Device.h"
#include "engine/scene/Component.h"

namespace gloomers {

/// A buzz that an object can play on the device.
class HapticSource : public Component {
public:
    float strength = 0.7f; ///< From 0 to 1.
    float seconds = 0.15f;

    void Play() const { Device::Current().Vibrate(strength, seconds); }
    void Stop() const { Device::Current().Vibrate(0, 0); }
};

} // namespace gloomers
