/*
 * Finds the Device through the current World, not a global.
 */
#include "engine/platform/Device.h"

#include "engine/scene/World.h"

namespace gloomers {

Device& Device::Current() {
    return World::Current().Slot<Device>();
}

} // namespace gloomers
