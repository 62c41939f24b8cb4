#pragma once

#include <cstdint>
#include <optional>

namespace gloomers::services {

struct MemoryInfo {
    std::int64_t totalMem = 0; ///< Bytes.
    std::int64_t availMem = 0; ///< Bytes.
};

/// The memory report of Android's activity manager.
class DeviceMemory {
public:
    virtual ~DeviceMemory() = default;

    /// Nothing on any other platform.
    virtual std::optional<MemoryInfo> Query() const = 0;
};

} // namespace gloomers::services
