#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace gloomers {

class CharacterStats;

/// Turns a place on the kill scoreboard into rank points, and sorts scoreboard data.
namespace RankPointController {

/// The points of the player's place, or -1 when no member has the player's score. Ties share a place, and the place
/// after a tie is the next number. Leaves `members` sorted by rising kill score.
int GetPlayerPlace(std::vector<Ref<CharacterStats>>& members, Ref<CharacterStats> player);

/// 50 for the first place, 5 fewer for each further one, and nothing beyond the sixth.
int GetPointFromPlace(int place);

/// Sorts from `start` to `end`, both included, by rising kill score.
void QuickSortPos(std::vector<Ref<CharacterStats>>& members, int start, int end);

/// The same for lines such as "Aurelia 20", by their number. A line without one counts as 0.
void QuickSortText(std::vector<std::string>& lines, int start, int end);

} // namespace RankPointController

} // namespace gloomers
