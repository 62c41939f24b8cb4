#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace gloomers {

namespace Ferrox {
class FirstPersonController;
}
class CharacterStats;
class SceneObject;
class UIController;

struct HudSettings {
    /// What the player must do here, in a sentence or two. With one, a Maze or Jumpscare match opens with a briefing.
    std::string briefing;
    /// The icon beside the objective counter.
    std::string objectiveIcon = "flag";
};

struct Hud {
    UIController& controller;
    /// Fills the safe area, above the controls and below the popups: for a map's own panels, such as the code lock.
    /// The HUD leaves a strip of 700 x 130 free for them, 130 under the middle of the top edge.
    SceneObject& mapLayer;
};

/// Builds a map scene's HUD for the chosen mode and team, with its hints, popups and end screens, and wires the
/// controls to the player. Call it after the match driver has been added, which has to start first.
Hud BuildHud(CharacterStats& player, Ferrox::FirstPersonController& body, const HudSettings& settings = {});

/// Has the HUD point the way to `target` for as long as that object is shown: an icon over it while it is in view,
/// and at the screen's edge while it is not.
void AddObjectiveMarker(SceneObject& target, std::string icon = "flag");

} // namespace gloomers
