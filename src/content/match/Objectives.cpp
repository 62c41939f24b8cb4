/*
 * Builds the tasks of a Jumpscare map and the way out that they lead to. Each variant of the
 * layout becomes a hidden list of levers, cans or notes in a WaypointContainer, which the driver
 * holds as its generators. The kind of objective decides the item builder, the exit and whether
 * there is a closing scene. Exits and chest are built after the lists, and the chest needs the
 * helicopter's boarding object to exist first.
 */
#include "content/match/Objectives.h"

#include "content/effects/Effects.h"
#include "content/match/CodeLock.h"
#include "content/match/Exits.h"
#include "content/match/Fittings.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Model.h"
#include "engine/render/ModelInstance.h"
#include "match/driver/GameManager.h"
#include "match/objectives/AudioPlayerEvent.h"
#include "match/objectives/ChestInteract.h"
#include "match/objectives/CountItem.h"
#include "match/objectives/PaperInteract.h"
#include "match/objectives/WaypointContainer.h"
#include "match/objectives/WaypointList.h"

#include <fmt/core.h>

namespace gloomers {
namespace {

constexpr float InteractRadius = 2.4f;
constexpr float LeverSeconds = 2.5f;
constexpr Color CallingGlow = Color::Hex(0xffc233);

/// The marker that a hint switches on.
SceneObject& AddHintMarker(SceneObject& objective, std::string icon) {
    SceneObject& marker = Fittings::HiddenChild(objective, "Hint", Axis::Up * 2.0f);
    AddObjectiveMarker(marker, std::move(icon));
    return marker;
}

/// What makes an objective stand out in the dark.
SceneObject& AddBeacon(SceneObject& objective) {
    SceneObject& beacon = objective.CreateChild("Beacon");
    Effects::AddPickupGlow(beacon, CallingGlow, 1.2f);
    Fittings::AddLamp(beacon, {0, 1.8f, 0.9f}, CallingGlow, 7);
    Fittings::AddSpinningModel(beacon, "models/objectives/Arrow", Axis::Up * 2.75f, 0.7f);
    return beacon;
}

SceneObject& BuildLever(SceneObject& stand) {
    const auto model = AddModel(stand, "models/objectives/Lever");
    // Larger than the box, which would otherwise fill the view of a player who walks up to it.
    Fittings::AddSolid(stand.CreateChild("Guard", Axis::Forward * 0.35f), {2, 2.4f, 1.6f});
    // The sensor has to reach past the guard. The guard's front lies at 0.35 + 1.6 / 2 = 1.15,
    // well within the radius of 2.4, so a player who is stopped by the box is still noticed.
    Fittings::AddSensor(stand, InteractRadius, Axis::Up);
    auto& lever = stand.AddComponent<Waypoint>();
    lever.finishProgress = LeverSeconds;
    lever.clip = AudioClip::Load("sounds/level/Lever");
    lever.lever = model->Joint("Handle");
    lever.vfx = AddBeacon(stand);
    // The unlit lamp joins the beacon, so both are shown or hidden together, and the lit lamp is
    // switched on its own.
    model->Joint("LampOff")->GetTransform().SetParent(&lever.vfx->GetTransform());
    lever.vfxEnable = model->Joint("LampOn");
    lever.hudPivot = AddHintMarker(stand, "bolt");
    return stand;
}

SceneObject& BuildGasCan(SceneObject& stand) {
    Fittings::AddSpinningModel(stand, "models/objectives/GasCan", Axis::Up * 0.5f, 1.2f);
    // Sensor and CountItem share the stand, so the stand itself is what goes into the list.
    Fittings::AddSensor(stand, 1.3f, Axis::Up);
    AddBeacon(stand);
    auto& can = stand.AddComponent<CountItem>();
    can.sfx = AudioClip::Load("sounds/level/GasCan");
    can.indicator = AddHintMarker(stand, "fuel");
    return stand;
}

SceneObject& BuildNote(SceneObject& stand) {
    Fittings::AddSpinningModel(stand, "models/objectives/Note", Axis::Up * 1.4f, 1.2f);
    AddBeacon(stand);
    // The interactive part is a child, so the beacon, model and hint on the stand do not depend on
    // whether the paper is active.
    SceneObject& paper = stand.CreateChild("Paper");
    Fittings::AddSensor(paper, InteractRadius, Axis::Up);
    auto& note = paper.AddComponent<PaperInteract>();
    note.isTouchInteract = true;
    note.clip = AudioClip::Load("sounds/level/Paper");
    note.hudPivot = AddHintMarker(stand, "note");
    // Returns the paper, not the stand, because the list has to hold the object with the
    // PaperInteract.
    return paper;
}

// Builds every variant in full but leaves each one hidden: three lists of four spots make twelve
// items, none of them showing yet. `buildItem` dresses a stand already in place and returns the
// object to be listed, in the order of the file.
void BuildLists(WaypointContainer& container, const ObjectiveLayout& layout, const std::string& itemName,
                SceneObject& (*buildItem)(SceneObject& stand)) {
    for (const std::vector<Spot>& spots : layout.lists) {
        SceneObject& variant = Fittings::HiddenChild(container.GetObject(), "WaypointList");
        auto& list = variant.AddComponent<WaypointList>();
        for (const Spot& spot : spots)
            list.itemList.emplace_back(buildItem(Fittings::ChildAt(variant, itemName, spot)).GetTransform());
        container.waypointsList.emplace_back(list);
    }
}

void BuildChest(SceneObject& level, const Spot& spot, SceneObject& wayOut) {
    SceneObject& object = Fittings::ChildAt(level, "Chest", spot);
    const auto model = AddModel(object, "models/objectives/Chest");
    Fittings::AddSolid(object, {2, 1.5f, 1.2f});
    // The sensor goes on the chest itself and the solid on a child, so the two keep separate
    // layers.
    Fittings::AddSensor(object, 3, Axis::Up);
    Fittings::AddLamp(object, {0, 2.4f, 1.4f}, CallingGlow, 8);

    auto& chest = object.AddComponent<ChestInteract>();
    chest.isTouchInteract = true;
    chest.clip = AudioClip::Load("sounds/level/Chest");
    chest.chestDoor = model->Joint("Lid")->GetTransform();
    chest.Key = model->Joint("Key")->GetTransform();
    // This is the helicopter's hidden boarding object, which lets the player board once it is
    // shown.
    chest.heli = wayOut;
    // Unlike the hints of the items, this marker is visible from the start.
    chest.Indicator = object.CreateChild("Marker", Axis::Up * 2.4f);
    AddObjectiveMarker(*chest.Indicator, "lock");
    chest.vfxEnable = Fittings::HiddenChild(object, "Opened", Axis::Up);
    Effects::AddConfetti(chest.vfxEnable);
}

} // namespace

HudSettings DescribeObjectives(const ObjectiveLayout& layout) {
    // All lists have the same length, so the first speaks for whichever is drawn. It must exist,
    // which the reading of the layout ensures.
    const std::size_t count = layout.lists.front().size();
    switch (layout.kind) {
    case ObjectiveKind::Levers:
        return {fmt::format("Find and pull {} levers, then escape through the exit. Don't let them catch you!", count),
                "bolt"};
    case ObjectiveKind::GasCans:
        return {fmt::format("Carry {} gas cans to the truck, one at a time, then drive off. Don't get caught!", count),
                "fuel"};
    case ObjectiveKind::Notes:
        break;
    }
    // The number is written out here, so this text has to change together with
    // ObjectiveLayout::NoteCount.
    return {"Find 5 notes with the code, open the chest and fly out in the helicopter. Don't get caught!", "note"};
}

void BuildObjectives(SceneObject& level, const ObjectiveLayout& layout, Vandor::GameManager& game, const Hud& hud) {
    SceneObject& object = level.CreateChild("Objectives");
    object.AddComponent<AudioPlayerEvent>().audioSource = object.AddComponent<AudioSource>();
    auto& container = object.AddComponent<WaypointContainer>();
    // The count is that of one variant, not of all items built: three lists of four levers give 4.
    container.count = static_cast<int>(layout.lists.front().size());
    game.generators = container;
    game.hasHint = true;
    game.UseWaypointCounter = layout.kind != ObjectiveKind::Notes;

    switch (layout.kind) {
    case ObjectiveKind::Levers:
        BuildLists(container, layout, "Lever", BuildLever);
        BuildExitDoor(level, layout, container, hud.controller);
        break;
    case ObjectiveKind::GasCans:
        // Only the cans are CountItems; levers and notes leave this flag alone.
        container.useCountItem = true;
        BuildLists(container, layout, "GasCan", BuildGasCan);
        game.cutsceneController = BuildTruck(level, layout, container, hud.controller);
        break;
    case ObjectiveKind::Notes: {
        BuildLists(container, layout, "Note", BuildNote);
        // Comes before the chest, which is handed the boarding object.
        const Helicopter helicopter = BuildHelicopter(level, layout);
        game.cutsceneController = helicopter.cutscene;
        BuildChest(level, layout.chest, helicopter.boarding);
        BuildCodeLock(hud.mapLayer);
        break;
    }
    }
    // Levers set no controller, so this is false for them and true for the truck and the
    // helicopter. It has to follow the switch, where the controller is assigned.
    game.haveCutscene = static_cast<bool>(game.cutsceneController);
}

} // namespace gloomers
