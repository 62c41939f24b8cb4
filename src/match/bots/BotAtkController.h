#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace gloomers {

class BaseBot;
class CharacterStats;
class SpriteRenderer;

/// Decides when a bot may attack, paces its attacks and deals their damage.
class BotAtkController : public Component {
public:
    float timeGunAtk = 1;       ///< Seconds between a human's shots.
    float timeMeleeAtk = 1;     ///< Seconds between a flat gloomer's strikes.
    float rangeAtk = 2;         ///< Between the middles of the two bodies.
    Ref<SceneObject> GloomerOb; ///< A flat gloomer's body, hidden during its jumpscare.
    Ref<SpriteRenderer> _currentSprite;

    /// Raised with the victim, before each shot or strike lands.
    Event<CharacterStats&> attacked;

    /// Whether the bot can attack its target now. If so it is stopped, and turned to the target.
    bool CalculateConditionAtk(BaseBot& bot);
    /// One frame of attacking.
    void Attack(BaseBot& bot);
    /// One hit, whatever the cooldown.
    void PerformGBotAtk(BaseBot& bot);
    /// Starts the cooldowns afresh.
    void SetTimeSave(BaseBot& bot);
    /// Gives a flat gloomer the speed of a Jumpscare map.
    void SetSpeed(BaseBot& bot);

    /// Turns this gloomer's kill of the player into a jumpscare, where the mode and the remote switch ask for one.
    void MonsterBotAtkStyle(CharacterStats& attacker);
    /// Undoes what a jumpscare has hidden.
    void TurnOffUIAtk();

    void OnEnable() override;

private:
    bool CanStartAtk(BaseBot& bot);
    void PerformAtk(BaseBot& bot, float period, bool melee);
    void SetTimeJumpscare(BaseBot& bot);

    Ref<CharacterStats> characterStats; ///< The target's, as of the last attack test.
    float saveTimeGun = 0;
    float saveTimeMelee = 0;
};

} // namespace gloomers
