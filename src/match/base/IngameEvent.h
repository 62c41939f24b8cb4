#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace gloomers {

class CharacterStats;

enum class IngameEventType { Show2DHittedCanvas = 0, RequestCharacterStat = 1, SetCharacterStat = 2 };

/// What travels on the event bus during a match. Fields that a send does not set keep the last send's values.
struct IngameEvent {
    IngameEventType EventType = IngameEventType::Show2DHittedCanvas;
    Sprite E_Sprite;
    Ref<CharacterStats> E_CharacterStat;
    int E_JumpscareID = 0; ///< The gloomer whose jumpscare is shown.

    static void Trigger(IngameEventType type, Sprite sprite, int jumpscareId);
    static void SetCharacterStat(Ref<CharacterStats> stats);
    /// The player's stats answer with `SetCharacterStat` inside this call.
    static void RequestCharacterStat();
};

} // namespace gloomers
