/*
 * Turns the pause action into a flag and applies that flag to the game in each update. Pause and
 * Resume set the flag and raise their event at once, so listeners run before the next update has
 * changed time, cursor or blur.
 */
#include "shooter/hud/PauseMenu.h"

#include "engine/platform/Screen.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/Find.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "shooter/hud/LoadingScreen.h"
#include "shooter/input/Controls.h"

namespace gloomers::Ferrox {
namespace {

constexpr float FadeInRate = 10;

} // namespace

void PauseMenu::OnCreate() {
    SceneInstance::OnCreate();
    if (IsInstance())
        LoadingScreen::Require();
}

void PauseMenu::OnStart() {
    controls = std::make_shared<Controls>();
    controls->UI.Enable();
    controls->UI.Pause.performed.Add(this, [this](auto&&) { paused ? Resume() : Pause(); });
    // The search by name runs just when no volume was assigned, and finding none is fine, since
    // the update checks for it.
    if (const auto global = postProcessingVolume ? nullptr : FindObject("Global Volume"))
        postProcessingVolume = global->GetComponent<PostProcessVolume>();
    canvasGroup = GetComponent<CanvasGroup>();
}

void PauseMenu::OnUpdate() {
    if (UI)
        UI->SetActive(paused);
    if (drivesCursor)
        Screen::Current().cursorLocked = !paused;
    // Unscaled time keeps the fade moving at time scale 0. With 0.02 s frames it covers a fifth of
    // the remaining way each time: 0, 0.2, 0.36. Resuming drops it to 0 at once.
    if (canvasGroup)
        canvasGroup->alpha = paused ? Math::Lerp(canvasGroup->alpha, 1, Time::UnscaledDelta() * FadeInRate) : 0;
    if (freezOnPause)
        Time::SetScale(paused ? 0 : 1);
    if (postProcessingVolume && postProcessingVolume->depthOfField)
        postProcessingVolume->depthOfField->active = paused;
}

void PauseMenu::OnDestroy() {
    // The next scene must not start frozen.
    if (paused && freezOnPause)
        Time::SetScale(1);
}

void PauseMenu::Pause() {
    paused = true;
    OnPause.Raise();
}

void PauseMenu::Resume() {
    paused = false;
    OnResume.Raise();
}

void PauseMenu::Quit() {
    World::Current().RequestQuit();
}

} // namespace gloomers::Ferrox
