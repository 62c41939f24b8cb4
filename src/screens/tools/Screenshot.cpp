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
    if (Input::Current().WasPressed(Control::P)) {
        const std::string name = fmt::format("Screen_{}.png", Random::Range(0, NumberLimit));
        CaptureScreenshot((Storage::Folder() / name).string(), SizeFactor);
    }
}

} // namespace gloomers
