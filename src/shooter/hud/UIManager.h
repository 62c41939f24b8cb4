#pragma once

#include "shooter/util/SceneInstance.h"

#include <string>

namespace gloomers::Ferrox {

class DamageIndicator;
class HealthDisplay;
class Hitmarker;
class KillFeed;
class ThowablesHUD;

/// The root of the framework's HUD. It finds the widgets among its children, and shows those that are switched on.
class UIManager : public SceneInstance<UIManager> {
public:
    bool _damageIndicator = true;
    bool _healthDisplay = true;
    bool _hitmarker = true;
    bool _killFeed = true;
    bool hitmarkerSFX = true;
    bool killSFX = true;

    Ref<Ferrox::DamageIndicator> DamageIndicator;
    Ref<Ferrox::HealthDisplay> HealthDisplay;
    Ref<Ferrox::Hitmarker> Hitmarker;
    Ref<Ferrox::KillFeed> KillFeed;
    Ref<ThowablesHUD> Thowables;

    /// Shows the hit marker at full size, where the scene has one.
    static void MarkHit(bool highlight, bool sfxOneShot = true);

    void SetName(std::string name) const;
    void LoadGame(std::string sceneName);
    static void Quit() { World::Current().RequestQuit(); }

    void OnCreate() override;
    void OnUpdate() override;
};

} // namespace gloomers::Ferrox
