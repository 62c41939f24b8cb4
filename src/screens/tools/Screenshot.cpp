#include "screens/tools/Screenshot.h"

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Random.h"
#include "engine/storage/Storage.h"

namespace gloomers {

void Screenshot::OnUpdate() {
    constexpr int kNumberLimit = 999999;
    constexpr int kSizeFactor = 2;
    if (Input::Current().WasPressed(Control::P)) {
        const std::string name = fmt::format("Screen_{}.png", Random::Range(0, kNumberLimit));
        CaptureScreenshot((Storage::Folder() / name).string(), kSizeFactor);
    }
}

} // namespace gloomers
