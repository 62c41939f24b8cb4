#pragma once

#include "match/base/GameMod.h"
#include "shooter/weapons/ItemType.h"

/// How many rounds each kind of weapon gets.
namespace gloomers::AmmoRules {

/// What a gun's stock is set to when the gun starts.
int StartingRounds(ItemType kind, GameMod mode);

/// What an ammunition box adds, in every mode. 0 for the empty hand, which leaves the box lying.
int PickupRounds(ItemType kind);

/// What the HUD's ammunition offer adds to `stock`, which the infinite maze doubles.
int RewardRounds(ItemType kind, GameMod mode, int stock);

} // namespace gloomers::AmmoRules
