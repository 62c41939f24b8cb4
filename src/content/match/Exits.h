#pragma once

#include "content/match/MatchLayout.h"
#include "match/driver/Cutscenes.h"

// The three ways out of a Jumpscare map.
namespace gloomers {

class UIController;
class WaypointContainer;

/// A barred door, with the count of levers over it, that opens when they are all pulled.
void BuildExitDoor(SceneObject& level, const ObjectiveLayout& layout, WaypointContainer& container, UIController& hud);

/// Takes the gas cans, and can be boarded once it has them all.
CutsceneController& BuildTruck(SceneObject& level, const ObjectiveLayout& layout, WaypointContainer& container,
                               UIController& hud);

struct Helicopter {
    CutsceneController& cutscene;
    SceneObject& boarding; ///< Hidden; showing it lets the player board.
};

Helicopter BuildHelicopter(SceneObject& level, const ObjectiveLayout& layout);

} // namespace gloomers
