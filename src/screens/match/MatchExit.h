#pragma once

#include <string>

namespace gloomers {

namespace KEVO {
enum class LevelState;
}
class Component;

/// What the HUD and the death screen share when the player leaves a match. The two reports are left out when the
/// selected map is not in the catalogue.
namespace MatchExit {

/// The switch runs on `runner`, which has to stay shown.
void LoadHome(Component& runner);
void ReportLevelEnd(KEVO::LevelState state);
/// An analytics event with the selected map's id as "mode_id".
void ReportButton(const std::string& eventName);

} // namespace MatchExit
} // namespace gloomers
