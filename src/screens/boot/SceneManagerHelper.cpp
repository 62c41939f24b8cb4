/*
 * Shows the overlay, waits half a second plus a pause graded by graphics memory, and only then
 * loads the scene by name.
 */
#include "screens/boot/SceneManagerHelper.h"

#include "engine/platform/Device.h"

namespace gloomers {
namespace {

constexpr float OverlayLeadSeconds = 0.5f;

/// Devices with little graphics memory get longer to settle.
float SettleSeconds(int graphicsMemoryMb) {
    // 2048 MB still waits 2 seconds, 4096 MB waits 1, and anything above waits 0.1.
    if (graphicsMemoryMb <= 2048)
        return 2;
    return graphicsMemoryMb <= 4096 ? 1 : 0.1f;
}

} // namespace

Routine SceneManagerHelper::StartLoadScene(std::string sceneName) {
    if (loadingScene)
        loadingScene->SetActive(true);
    currentSceneName = sceneName;
    co_await RealSeconds{OverlayLeadSeconds};
    co_await RealSeconds{SettleSeconds(Device::Current().graphicsMemoryMb)};
    Scenes::Current().Load(sceneName);
}

} // namespace gloomers
