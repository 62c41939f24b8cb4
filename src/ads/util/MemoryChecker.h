#pragma once

#include "services/DeviceMemory.h"
#include "services/Services.h"

namespace gloomers::KEVO::Lib {

class MemoryChecker {
public:
    /// The memory in use on the whole device, in units of 10 MiB. 0 on any platform but Android.
    static std::int64_t GetUsedRAM() {
        constexpr std::int64_t Unit = std::int64_t{10} * 1024 * 1024;
        const std::optional<services::MemoryInfo> memory = services::Get<services::DeviceMemory>().Query();
        return memory ? (memory->totalMem - memory->availMem) / Unit : 0;
    }
};

} // namespace gloomers::KEVO::Lib
