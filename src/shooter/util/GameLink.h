#pragma once

#include "engine/core/Ref.h"
#include "match/base/GameMod.h"

/// What the framework asks of the game around it. A scene without a match has none of it, and nothing is created here.
namespace gloomers::Ferrox::GameLink {

GameMod Mode();
/// The match is paused or over: weapons take no input.
bool AreWeaponsHalted();
/// Everybody waits: the body stands still.
bool IsBodyHalted();
bool IsSoundOn();

void ShowReloadNotice(bool shown);
void ShowStartingRounds(int rounds);

} // namespace gloomers::Ferrox::GameLink
