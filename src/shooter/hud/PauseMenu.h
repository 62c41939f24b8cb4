#pragma once

#include "engine/core/Event.h"
#include "shooter/util/SceneInstance.h"

#include <memory>

namespace gloomers {
class CanvasGroup;
class PostProcessVolume;
} // namespace gloomers

namespace gloomers::Ferrox {

class Controls;

/// Pauses at the "Pause" action. In every frame it sets time, cursor, overlay and blur by its state.
class PauseMenu : public SceneInstance<PauseMenu> {
public:
    bool freezOnPause = true;
    /// Off where the touch controls lock and free the cursor themselves.
    bool drivesCursor = true;
    /// Shown while paused.
    Ref<SceneObject> UI;
    /// That of the object "Global Volume" unless it is set.
    Ref<PostProcessVolume> postProcessingVolume;
    Event<> OnPause;
    Event<> OnResume;
    bool paused = false;

    /// False in a scene without a pause menu.
    static bool IsPaused() { return Instance() && Instance()->paused; }

    void Pause();
    void Resume();
    static void Quit();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Controls> controls;
    Ref<CanvasGroup> canvasGroup;
};

} // namespace gloomers::Ferrox
