#include "screens/tools/Screenshot.h"

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Random.h"
#include "engine/storage/Storage.h"

#include <fmt/format.h>

namespace gloomers {

void Screenshot::OnUpdate() {
    constexpr int NumberLimit = 999999;
    constexpr int SizeFactor = 2;
    // Far beyond a PNG of the largest screen at twice its size, which the game never reads back.
    constexpr std::uintmax_t MostBytes = std::uintmax_t{1} << 30U;
    if (Input::Current().WasPressed(Control::P)) {
        const std::string name = fmt::format("Screen_{}.png", Random::Range(0, NumberLimit));
        if (const auto png = ScreenshotPng(SizeFactor))
            Storage::Write(name, *png, MostBytes);
    }
}

} // namespace gloomers
