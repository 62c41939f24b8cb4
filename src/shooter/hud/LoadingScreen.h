#pragma once

#include "shooter/util/SceneInstance.h"

#include <string>

namespace gloomers::Ferrox {

/// The framework's cover for a change of scene. Its children are the overlay, and it survives scene loads.
class LoadingScreen : public SceneInstance<LoadingScreen> {
public:
    /// The scene that holds it.
    static constexpr std::string_view SceneName = "Loading";

    /// Has that scene loaded beside the others, unless there is a loading screen already.
    static void Require();

    void Enable() const { SetActive(true); }
    void Disable() const { SetActive(false); }
    void SetActive(bool shown) const;
    /// For the caller to run. The overlay goes a second after the load has begun.
    Routine LoadSceneAsync(std::string sceneName);

    void OnCreate() override;
};

} // namespace gloomers::Ferrox
