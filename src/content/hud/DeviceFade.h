#pragma once

#include "content/ui/Kit.h"

namespace gloomers {

/// Draws its object more or less faintly by whether the player last used a touchscreen or keys.
class DeviceFade : public Component {
public:
    DeviceFade(float byTouch, float byKeys) : byTouch(byTouch), byKeys(byKeys) {}

    static void OnlyByTouch(Kit::Host host) { host.object.AddComponent<DeviceFade>(1.0f, 0.0f); }
    static void OnlyByKeys(Kit::Host host) { host.object.AddComponent<DeviceFade>(0.0f, 1.0f); }

    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override;

private:
    float byTouch;
    float byKeys;
};

} // namespace gloomers
