/*
 * Fills the loading bar on fixed timings while the ad manager starts and the home scene loads
 * behind it, then unloads the boot and loading scenes. The bar shows elapsed time, not real
 * progress.
 */
#include "screens/boot/Loading.h"

#include "ads/game/AdsManager.h"
#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "screens/boot/BuildIndex.h"
#include "screens/boot/SceneManagerHelper.h"

namespace gloomers {
namespace {

/// Seconds of the bar's two long stages. A returning player's are longer, which gives the launch ad time to load.
struct Stages {
    float services;
    float homeScene;
};

// With the fixed waits of 0.3, 0.5 and 0.1 s, a first launch takes at least 3.9 s and a later one
// 5.9 s.
constexpr Stages FirstLaunch{1, 2};
constexpr Stages LaterLaunch{2, 3};

} // namespace

void Loading::OnStart() {
    Invoke("RunLoading", Time::Delta(), [this] { RunLoading(); });
}

void Loading::RunLoading() {
    Device::Current().StartDebugConsole();
    StartRoutine(IERunLoading());
}

Routine Loading::IERunLoading() {
    UiTweens::Fill(*loadingBar, 0.2f, 0.2f);
    // Slightly longer than the 0.2 s tween, so the bar comes to rest before the next stage.
    co_await Seconds{0.3f};

    AdsManager::Instance()->Init();
    const Stages stages = AdsManager::Instance()->OpenGameCount() == 0 ? FirstLaunch : LaterLaunch;
    UiTweens::Fill(*loadingBar, 0.7f, stages.services);
    co_await Seconds{stages.services};

    Scenes& scenes = Scenes::Current();
    // Started before the waits, so that loading and the bar's last stage overlap.
    const Scenes::Operation home = scenes.LoadAsync(BuildIndex::Home, LoadMode::Additive);
    UiTweens::Fill(*loadingBar, 1, stages.homeScene);
    co_await Seconds{stages.homeScene};
    co_await Seconds{0.5f};
    // On a slow device the bar is already full here, and the routine holds until the home scene is
    // really loaded.
    while (!home->isDone)
        co_await EndOfFrame{};
    co_await Seconds{0.1f};

    // Both unloads come after that wait, so the home scene is in place before the other two go.
    scenes.Unload(BuildIndex::Boot);
    SceneManagerHelper::Ins().AsyncOperation = scenes.Unload(BuildIndex::Loading);
}

} // namespace gloomers
