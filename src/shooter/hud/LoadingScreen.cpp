/*
 * Keeps one overlay alive across scene changes and covers a load with it. Showing it toggles the
 * children, not the object itself. The instance survives scene loads, so the timer that hides the
 * overlay can outlive the scene that asked for the load.
 */
#include "shooter/hud/LoadingScreen.h"

#include "engine/scene/Scenes.h"

namespace gloomers::Ferrox {
namespace {

constexpr float CoverSeconds = 0.2f;
constexpr float LingerSeconds = 1;

} // namespace

void LoadingScreen::Require() {
    if (!Instance())
        Scenes::Current().LoadAsync(SceneName, LoadMode::Additive);
}

void LoadingScreen::OnCreate() {
    SceneInstance::OnCreate();
    // An extra copy stops here, neither hidden nor kept across loads.
    if (!IsInstance())
        return;
    Disable();
    DontDestroyOnLoad(GetObject());
}

void LoadingScreen::SetActive(bool shown) const {
    for (const Transform* child : GetTransform().Children())
        child->GetObject().SetActive(shown);
}

Routine LoadingScreen::LoadSceneAsync(std::string sceneName) {
    Enable();
    co_await Seconds{CoverSeconds};
    Scenes::Current().LoadAsync(sceneName);
    // At once, since the load ends this routine together with the caller's object.
    Invoke("Disable", LingerSeconds, [this] { Disable(); });
}

} // namespace gloomers::Ferrox
