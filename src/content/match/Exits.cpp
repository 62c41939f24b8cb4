/*
 * Builds the ways out of a level: a door, a truck and a helicopter. Each holds a hidden boarding
 * place made by AddBoarding. For the door and the truck the WaypointContainer is told to show it
 * once cleared, while the helicopter's is returned to the caller. The two vehicles also get a
 * cutscene, which Stage supplies with its target, camera and engine sound.
 */
#include "content/match/Exits.h"

#include "content/effects/Effects.h"
#include "content/hud/Hud.h"
#include "content/match/Fittings.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/ModelInstance.h"
#include "engine/ui/WorldText.h"
#include "match/objectives/InteractContainer.h"
#include "match/objectives/ReceiveItem.h"
#include "match/objectives/WaypointContainer.h"
#include "match/props/LookAtTarget.h"
#include "screens/match/UIController.h"

namespace gloomers {
namespace {

constexpr Color OpenGlow = Color::Hex(0x55f078);
constexpr Color FuelGlow = Color::Hex(0xff9a3c);
constexpr Color Headlight = Color::Hex(0xfff1c2);

/// The hidden place at which the interact button wins the match.
SceneObject& AddBoarding(SceneObject& parent, float radius) {
    // Hidden as a whole, so the sensor, glow, lamp and marker below all appear together when it is
    // activated.
    SceneObject& boarding = Fittings::HiddenChild(parent, "Exit");
    Fittings::AddSensor(boarding, radius, Axis::Up);
    boarding.AddComponent<InteractContainer>();
    // Half a metre inside the sensor, so whoever stands on the glow is within reach. The radius
    // must therefore be more than 0.5.
    Effects::AddPickupGlow(boarding, OpenGlow, radius - 0.5f);
    Fittings::AddLamp(boarding, {0, 3, 2}, OpenGlow, 12);
    AddObjectiveMarker(boarding.CreateChild("Marker", Axis::Up * 2.5f));
    return boarding;
}

/// A label that reads from the parent's front.
WorldText& AddSign(SceneObject& parent, Vec3 position, float height, Color color) {
    SceneObject& sign = parent.CreateChild("Sign", position);
    sign.GetTransform().SetLocalEulerAngles({0, 180, 0});
    auto& label = sign.CreateChild("Label").AddComponent<WorldText>();
    label.style.fontSize = height;
    label.color = color;
    return label;
}

/// Gives a cutscene its camera, which follows `craft`, and the sound of its engine.
void Stage(CutsceneController& cutscene, SceneObject& craft, Vec3 cameraPosition, std::string_view engineSound) {
    cutscene.moveTarget = craft.GetTransform();
    cutscene.moveTargetEase = Ease::InQuad;

    // The camera belongs to the cutscene and not to the craft, so it stays in place and turns
    // after the craft as that leaves.
    Camera& camera = Fittings::AddCamera(cutscene.GetObject(), "CutsceneCamera", cameraPosition);
    camera.fieldOfView = 50;
    camera.GetObject().AddComponent<LookAtTarget>().target = craft.CreateChild("Focus", Axis::Up * 1.8f).GetTransform();
    cutscene.cutsceneCamera = camera.GetTransform();

    // The sound's object is hidden, so playOnAwake starts the loop when the object is activated
    // and not when the level is built.
    cutscene.audioSource = Fittings::AddSound(Fittings::HiddenChild(craft, "Engine"), engineSound, 140);
    cutscene.audioSource->loop = true;
    cutscene.audioSource->playOnAwake = true;
}

} // namespace

void BuildExitDoor(SceneObject& level, const ObjectiveLayout& layout, WaypointContainer& container, UIController& hud) {
    SceneObject& door = Fittings::ChildAt(level, "ExitDoor", layout.exit);
    const auto model = AddModel(door, "models/objectives/ExitDoor");
    // The board and its texts hang from this joint, so the model must have one named Sign.
    SceneObject& board = *model->Joint("Sign");
    hud.waypointCounterText3D = AddSign(board, Vec3(0), 0.55f, Color::Hex(0xff5a4a));

    SceneObject& openSign = Fittings::HiddenChild(board, "Open");
    AddSign(openSign, Vec3(0), 0.55f, OpenGlow).text = "EXIT";
    // Clearing the waypoints opens the way: the boarding place and the EXIT sign appear, and the
    // chains go.
    container.activeAfterClear = {AddBoarding(door, 3), openSign};
    container.disableAfterClear = {model->Joint("Chains")};
}

CutsceneController& BuildTruck(SceneObject& level, const ObjectiveLayout& layout, WaypointContainer& container,
                               UIController& hud) {
    constexpr float reach = 5;
    // The cutscene drives its target backwards.
    SceneObject& mover = Fittings::ChildAt(level, "Truck", {layout.exit.position, layout.exit.yaw + 180});
    // The second half turn cancels the mover's: for an exit yaw of 90 the mover faces 270 and the
    // body 450, which is 90 again.
    SceneObject& truck = Fittings::ChildAt(mover, "Body", {Vec3(0), 180});
    AddModel(truck, "models/objectives/Truck");
    Fittings::AddSolid(truck, {2.8f, 2.8f, 6.8f});
    Fittings::AddLamp(truck, {0, 2, 8}, Headlight, 10);
    hud.waypointCounterText3D = AddSign(truck, Axis::Up * 4.3f, 1, FuelGlow);
    // Unlike the door's counter, this one turns to the viewer, so it can be read from any side of
    // the truck.
    hud.waypointCounterText3D->faceCamera = true;

    SceneObject& tank = truck.CreateChild("Tank");
    Fittings::AddSensor(tank, reach, Axis::Up);
    auto& receiver = tank.AddComponent<ReceiveItem>();
    receiver.sfx = AudioClip::Load("sounds/level/Deliver");
    // Holds the glow and the fuel marker, so the receiver can show or hide both at once.
    receiver.vfxAndIndicator = Fittings::HiddenChild(tank, "Calling");
    Effects::AddPickupGlow(receiver.vfxAndIndicator, FuelGlow, reach - 0.5f);
    AddObjectiveMarker(receiver.vfxAndIndicator->CreateChild("Marker", Axis::Up * 2.5f), "fuel");
    container.deliveryPoints = {receiver};
    // Wider than the tank's sensor, 5.5 against 5, and on the truck itself, so it shares the
    // body's place and facing.
    container.activeAfterClear = {AddBoarding(truck, reach + 0.5f)};

    auto& cutscene = level.CreateChild("Cutscene").AddComponent<CutsceneMapD2>();
    // Given the mover and not the truck, since only the mover faces the way that the cutscene
    // drives.
    Stage(cutscene, mover, layout.cutsceneCamera, "level/Engine");
    return cutscene;
}

// Takes no container or HUD: it has no counter or delivery point, and the caller decides when
// boarding opens.
Helicopter BuildHelicopter(SceneObject& level, const ObjectiveLayout& layout) {
    SceneObject& craft = Fittings::ChildAt(level, "Helicopter", layout.exit);
    const auto model = AddModel(craft, "models/objectives/Helicopter");
    Fittings::AddSolid(craft, {2.6f, 3.2f, 4.4f});
    Fittings::AddLamp(craft, {2, 2.5f, 4}, Headlight, 14);

    auto& cutscene = level.CreateChild("Cutscene").AddComponent<CutsceneMapD3>();
    // Both joints are used unchecked, so the model must have a Wing and a BackWing.
    cutscene.wing = model->Joint("Wing")->GetTransform();
    cutscene.backWing = model->Joint("BackWing")->GetTransform();
    cutscene.wingTargetEase = Ease::InQuad;
    // The craft is its own target here, with no turned parent as the truck has.
    Stage(cutscene, craft, layout.cutsceneCamera, "level/Rotor");
    return {cutscene, AddBoarding(craft, 4.5f)};
}

} // namespace gloomers
