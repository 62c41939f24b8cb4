#pragma once

#include "shooter/hud/LoadingScreen.h"

#include <string>

namespace gloomers::Ferrox {

/// What the buttons of a framework scene's main menu call.
class MainMenu : public Component {
public:
    void LoadGame(std::string sceneName) {
        StartRoutine(LoadingScreen::Instance()->LoadSceneAsync(std::move(sceneName)));
    }
    static void Quit() { World::Current().RequestQuit(); }

    void OnCreate() override { LoadingScreen::Require(); }
};

} // namespace gloomers::Ferrox
