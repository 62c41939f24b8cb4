#pragma once

#include "services/DeviceMemory.h"

namespace gloomers::services {

/// There is no activity manager outside Android.
class LocalDeviceMemory final : public DeviceMemory {
public:
    std::optional<MemoryInfo> Query() const override { return std::nullopt; }
};

} // namespace gloomers::services
