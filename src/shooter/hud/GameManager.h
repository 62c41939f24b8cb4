#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace gloomers::Ferrox {

class DeathCamera;
class UIManager;

/// Makes a framework scene's HUD and death camera. Either template may be empty.
class GameManager : public Component {
public:
    Template HUD;
    Template deathCamera;

    Ref<Ferrox::UIManager> UIManager;
    Ref<Ferrox::DeathCamera> DeathCamera;

    void OnCreate() override;
};

} // namespace gloomers::Ferrox
