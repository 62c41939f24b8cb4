#pragma once

#include "engine/scene/Scenes.h"
#include "match/base/Singleton.h"

#include <string>

namespace gloomers {

/// Switches between the home screen and the maps behind a loading overlay. It survives scene loads.
class SceneManagerHelper : public Singleton<SceneManagerHelper> {
public:
    /// The unload of the loading scene, handed over at the end of the boot. Null before that.
    Scenes::Operation AsyncOperation;
    std::string currentSceneName;  ///< The scene last asked for.
    Ref<SceneObject> loadingScene; ///< The overlay, a child that hides itself. Optional.

    void OnCreate() override { DontDestroyOnLoad(GetObject()); }

    /// Shows the overlay, waits in real time and replaces the open scenes. Run it on a component of your own.
    Routine StartLoadScene(std::string sceneName);
    /// Always true: a switch loads within one frame, so none is ever seen under way.
    bool SceneLoaded() const { return true; }
};

} // namespace gloomers
