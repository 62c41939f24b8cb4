#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

class CharacterStats;

/// A trigger on a gloomer that hits the human player once for each time they run into it. It names whatever enters it
/// in the log, at the error level.
class VisualBotAttack : public Component {
public:
    Ref<CharacterStats> characterStats; ///< The gloomer's.

    void OnTriggerEnter(Collider& other) override;
};

/// A trigger on a gloomer that kills any human bot that it touches.
class HumanKiller : public Component {
public:
    Ref<CharacterStats> characterStats; ///< The gloomer's.

    void OnTriggerEnter(Collider& other) override;
};

} // namespace gloomers
