/*
 * Turns the presents, doors and optional goal of a map's layout into scene objects under the
 * level. Each kind is placed at its spot, given a sensor and the component that reacts to it, and
 * then dressed with a model, glow or marker. Kinds that the layout leaves empty build nothing.
 */
#include "content/match/LevelFixtures.h"

#include "content/effects/Effects.h"
#include "content/hud/Hud.h"
#include "content/match/Fittings.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Model.h"
#include "engine/render/ModelInstance.h"
#include "match/base/ConstantString.h"
#include "match/objectives/Doors.h"
#include "match/objectives/Present.h"
#include "match/spawn/FinalPosTrigger.h"

namespace gloomers {
namespace {

void BuildPresent(SceneObject& holder, const Spot& spot) {
    SceneObject& present = Fittings::ChildAt(holder, "Present", spot);
    Fittings::AddSensor(present, 1, Axis::Up);
    present.AddComponent<Present>();
    Fittings::AddSpinningModel(present, "models/objectives/Present", Axis::Up * 0.95f);
    Effects::AddPickupGlow(present, Color::Hex(0xff7be0));
}

// The doorway carries the sensor, the door component and the sound, while only the leaves are
// handed over to be moved. The sensor is 10 deep and centred on the spot, so it reaches 5 to
// either side of the door.
void BuildDoor(SceneObject& level, const DoorLayout& layout) {
    SceneObject& doorway = Fittings::ChildAt(level, "Door", layout.at);
    // Deep enough that the leaves are mostly out of the way of somebody who runs at them.
    Fittings::AddBoxSensor(doorway, {4, 4, 10});
    const auto model =
        AddModel(doorway, layout.isDouble ? "models/objectives/DoubleDoor" : "models/objectives/SingleDoor");
    // The joint names belong to the model chosen above, so model and component have to be picked
    // by the same flag.
    if (layout.isDouble) {
        auto& door = doorway.AddComponent<DoubleDoor>();
        door.Door = model->Joint("LeafR")->GetTransform();
        door.Door2 = model->Joint("LeafL")->GetTransform();
    } else {
        doorway.AddComponent<SingleDoor>().Door = model->Joint("Leaf")->GetTransform();
    }
    // Looks the door up by the type that both variants share, which works only after one of them
    // has been added.
    doorway.GetComponent<AutomaticDoor>()->audioSource = Fittings::AddSound(doorway, "level/Door", 30);
}

void BuildGoal(SceneObject& level, const Spot& spot) {
    SceneObject& goal = Fittings::ChildAt(level, "Goal", spot);
    // The sphere's centre is 1 above the floor, so at floor level it reaches about 1.96 from the
    // spot, not the full 2.2.
    Fittings::AddSensor(goal, 2.2f, Axis::Up);
    goal.SetTag(ConstantString::FINALPOS);
    goal.AddComponent<FinalPosTrigger>();
    AddModel(goal, "models/objectives/Goal");
    Effects::AddPickupGlow(goal, Color::Hex(0xffe066), 2.4f);
    // Large and high, to be seen in the overview and over the walls.
    Fittings::AddSpinningModel(goal, "models/objectives/Arrow", Axis::Up * 9.0f, 6);
    AddObjectiveMarker(goal.CreateChild("Marker", Axis::Up * 3.0f));
}

} // namespace

void BuildLevelFixtures(SceneObject& level, const MatchLayout& layout) {
    // The holder has no offset of its own, so the spots keep their meaning below it.
    SceneObject& presents = level.CreateChild("Presents");
    for (const Spot& spot : layout.presents)
        BuildPresent(presents, spot);
    for (const DoorLayout& door : layout.doors)
        BuildDoor(level, door);
    if (layout.goal)
        BuildGoal(level, *layout.goal);
}

} // namespace gloomers
