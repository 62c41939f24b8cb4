#pragma once

#include "engine/storage/Disk.h"
#include "support/TestWorld.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace gloomers {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void Require(bool holds, std::string_view promise) {
    if (holds)
        return;
    fmt::print(stderr, "Broken: {}\n", promise);
    std::abort();
}

/// A World for one input. Errors in its log are the proper answer to bad input; a caught exception is not.
class FuzzWorld : public TestWorld {
public:
    FuzzWorld() { world->Provide<Disk>(std::make_shared<HastyDisk>()); }
    ~FuzzWorld() override {
        Quit();
        for (const std::string& error : log.UnexpectedErrors())
            Require(!error.starts_with("Exception in"), error);
    }

private:
    struct HastyDisk : Disk {
        void Flush(const Path&) override {}
    };
};

} // namespace gloomers
