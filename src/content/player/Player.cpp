/*
 * Assembles the player from one body object: capsule, input, movement, camera rig, weapon holder,
 * bomb arm, and the avatar and bite for the monster side. BuildPlayer places a body and passes it
 * to BuildPlayerBody, which calls the helpers in an order that matters, since later ones use the
 * camera and the stats that earlier ones made. CharacterStats is the shared hub: the helpers store
 * in it the parts that other code has to reach. The first-person head and the third-person camera
 * hang side by side on the neck.
 */
#include "content/player/Player.h"

#include "content/characters/Characters.h"
#include "content/effects/Effects.h"
#include "content/weapons/HeldRig.h"
#include "content/weapons/Weapons.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/HapticSource.h"
#include "engine/render/Camera.h"
#include "engine/render/HeldView.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "match/actors/CharacterStats.h"
#include "match/actors/GameLayers.h"
#include "match/actors/PickUpItem.h"
#include "match/base/ConstantString.h"
#include "match/data/DataManager.h"
#include "match/weapons/BombThrower.h"
#include "match/weapons/PlayerAtkMelee.h"
#include "screens/match/JetPackBtn.h"
#include "shooter/audio/AudioFiltersManager.h"
#include "shooter/audio/AudioProfile.h"
#include "shooter/damage/Actor.h"
#include "shooter/hud/GamepadManager.h"
#include "shooter/input/CharacterInput.h"
#include "shooter/inventory/InteractablesManager.h"
#include "shooter/inventory/Inventory.h"
#include "shooter/player/CameraBoom.h"
#include "shooter/player/CameraManager.h"
#include "shooter/player/CameraShaker.h"
#include "shooter/player/CharacterManager.h"
#include "shooter/player/FirstPersonController.h"
#include "shooter/player/LookPadFeel.h"

namespace gloomers {
namespace {

using namespace Ferrox;

// The body's position is the capsule's centre, so half of this is the way down to the feet and up
// to the crown.
constexpr float Height = 2;
// Goes to both the controller and CharacterStats, which must agree on it.
constexpr float WalkSpeed = 9;
/// Small enough to be seen over, from the camera behind it.
constexpr float AvatarScale = 0.7f;

/// Roars while the jetpack thrusts.
class JetpackSound : public Component {
public:
    // OnUpdate uses both references unchecked, so AddJetpackSound sets them as soon as it has made
    // the component.
    Ref<FirstPersonController> body;
    Ref<AudioSource> roar;

    void OnUpdate() override {
        // The button is tested before it is read because the HUD's builder supplies it later, and
        // a body without a HUD has none. A time scale of 0 counts as not thrusting, so a pause
        // silences the roar.
        const bool thrusting = body->playerSts->HasJetPack && !body->playerSts->die && body->jetPackBtn &&
                               body->jetPackBtn->IsHolding && Time::Scale() > 0;
        // Play is called only when the source is silent; calling it every frame would keep
        // starting the loop anew.
        if (!thrusting)
            roar->Stop();
        else if (!roar->IsPlaying())
            roar->Play();
    }
};

void AddJetpackSound(FirstPersonController& body) {
    SceneObject& object = body.GetObject().CreateChild("Jetpack Sound");
    auto& sound = object.AddComponent<JetpackSound>();
    sound.body = body;
    sound.roar = object.AddComponent<AudioSource>();
    sound.roar->clip = AudioClip::Load("sounds/player/Jetpack");
    sound.roar->loop = true;
}

// Both of the player's views get a main camera and ears from here, so only one of the two objects
// should be active at a time.
Camera& AddMainCamera(SceneObject& object) {
    object.SetTag("MainCamera");
    object.AddComponent<AudioListener>();
    auto& camera = object.AddComponent<Camera>();
    camera.fieldOfView = PlayerFieldOfView;
    return camera;
}

// Leaves the controller's `playerSts` unset. BuildPlayerBody fills it in right after, and
// JetpackSound needs it from its first update.
FirstPersonController& AddBody(SceneObject& body) {
    body.SetTag(ConstantString::HUMAN_TAG);
    body.SetLayer(GameLayers::Human);
    auto& capsule = body.AddComponent<CharacterController>();
    capsule.height = Height;
    capsule.stepOffset = 0.55f;
    capsule.slopeLimit = 50;
    body.AddComponent<Actor>().Name = "You";
    body.CreateChild("Rumble").AddComponent<GamepadManager>();

    // Input, then the body, then the hub that reports on it: each reads this frame's values of the one before.
    body.AddComponent<LookPadFeel>();
    body.AddComponent<CharacterInput>();
    auto& controller = body.AddComponent<FirstPersonController>();
    body.AddComponent<CharacterManager>();

    controller.walkSpeed = WalkSpeed;
    // The view widens only beyond walking pace: on the monster side and with the speed reward.
    controller.sprintSpeed = 13;
    // Speeds rise from walking at 9 through 13 to 14; keep that order when tuning them.
    controller.tacticalSprintSpeed = 14;
    controller.lookXLimit = 75;
    controller.lockCursor = false; // The HUD's stand-in fingers see to that.
    controller.jumpSFX = AudioProfile::Flat("sounds/player/Jump", 0.6f);
    controller.landSFX = AudioProfile::Flat("sounds/player/Land", 0.6f);

    // The loop is only prepared here; the controller gets the source to work with.
    auto& steps = body.CreateChild("Footsteps").AddComponent<AudioSource>();
    steps.clip = AudioClip::Load("sounds/player/Steps");
    steps.loop = true;
    steps.volume = 0.45f;
    controller.footStepAudioSource = steps;
    AddJetpackSound(controller);
    return controller;
}

/// Returns the camera. Its parent, which carries bob, recoil and shake, is where held things hang.
Camera& AddCameraRig(SceneObject& head) {
    // Three nested objects, Rig, Shake and Camera, let movements add up: the shaker moves its own
    // object and does not overwrite what the rig does above it.
    auto& rig = head.CreateChild("Rig").AddComponent<CameraManager>();
    SceneObject& shaken = rig.GetObject().CreateChild("Shake");
    SceneObject& eye = shaken.CreateChild("Camera");
    Camera& camera = AddMainCamera(eye);
    auto& filters = eye.AddComponent<AudioFiltersManager>();
    filters.HighPass = filters.LowPass = filters.Reverb = true;

    rig.mainCamera = camera;
    rig.mainCameraShaker = shaken.AddComponent<CameraShaker>();
    rig.cameraShakeFadeInTime = 0.04f;
    rig.RecoilDampTime = 14;
    rig.RecoilAmount = {-3, 1.2f, 1.5f};
    rig.headbobAmount = 22;
    rig.headbobRotationAmount = 70;
    return camera;
}

// The view becomes a sibling of the camera, not its child, so the camera must already have a
// parent.
SceneObject& AddHeldView(Camera& camera, std::string name) {
    SceneObject& object = camera.GetTransform().Parent()->GetObject().CreateChild(std::move(name));
    object.SetLayer(GameLayers::ViewModel);
    object.AddComponent<HeldView>().camera = camera;
    return object;
}

// Must run before BuildPlayerBody returns its parts, because that dereferences `playerInvent`.
void AddWeaponHolder(Camera& camera, CharacterStats& stats) {
    SceneObject& holder = AddHeldView(camera, "Weapon Holder");
    stats.playerInvent = holder.AddComponent<Inventory>();
    stats.playerInvent->maxSlots = 1; // There is no control that switches between weapons.
    stats.playerInvent->ammo = MakeAmmoStocks();

    stats.interactablesManager = holder.AddComponent<InteractablesManager>();
    stats.interactablesManager->range = 3;
    // Things on any other layer stay out of the hand's reach. Gun pickups and the range's usable
    // objects are put on this one.
    stats.interactablesManager->interactableLayers = GameLayers::Mask(GameLayers::Weapon);
    stats.interactablesManager->fieldOfInteractions = -1; // A gun is taken by walking into it, even backwards.
}

SceneObject& AddBombArm(Camera& camera) {
    SceneObject& view = AddHeldView(camera, "Bomb Arm");
    const HeldArms arms = AddArms(view.CreateChild("Hip", {0.26f, -0.24f, 0.5f}), "animations/held/Bomb");
    arms.left.SetActive(false);
    // The body can also be built without a match, so there may be no data manager and no chosen
    // skin. The arm then keeps the texture it came with.
    if (const auto data = DataManager::Existing(); data && data->playerData.PlayerSelectedSkin)
        arms.skin.material->mainTexture = data->playerData.PlayerSelectedSkin->Txture;

    // Hung on the arm's rig so that it moves with the hand, while the release point below hangs on
    // the view and ignores the arm's animation.
    Transform& bomb = AddModel(arms.rig, "models/pickups/Bomb")->GetTransform();
    bomb.SetLocalPosition({-0.02f, 0.06f, 0.04f});
    bomb.SetLocalScale(Vec3{0.25f});
    auto& thrower = view.AddComponent<BombThrower>();
    thrower.visualBomb = bomb.GetObject();
    thrower.bombPos = view.CreateChild("Release", {0.1f, 0.1f, 0.2f}).GetTransform();
    // Hidden until a throw needs it, and hidden last, once its parts are in place.
    view.SetActive(false);
    return view;
}

/// What the player is on the monster side: a face with a voice and a bite.
void AddGloomerSelf(SceneObject& body, CharacterStats& stats) {
    const CharacterBody avatar = BuildGloomerBody(body);
    // Lowers the avatar by 2 / 2 = 1 from the capsule's centre, which puts its origin at the feet.
    avatar.object->GetTransform().SetLocalPosition(Axis::Down * (Height / 2));
    avatar.object->GetTransform().SetLocalScale(Vec3{AvatarScale});
    auto& voice = avatar.sprite->GetObject().AddComponent<AudioSource>();
    voice.loop = true;
    voice.volume = 0.25f;
    stats.gBotAva = avatar.sprite;

    auto& melee = body.AddComponent<PlayerAtkMelee>();
    melee.charSts = stats;
    // The bite looks for the Human layer, the one that AddBody gives the player at the start.
    melee.layerTarget = GameLayers::Mask(GameLayers::Human);
    melee.atkPoint = body.CreateChild("Bite", Axis::Forward * 0.5f).GetTransform();
    melee.radius = 3.6f;
    stats.playerAtkMelee = melee;
}

// Hangs on the neck beside the head, so it turns with the neck but can be shown while the head is
// hidden.
SceneObject& AddThirdPersonCamera(SceneObject& neck) {
    SceneObject& object = neck.CreateChild("Third Person Camera");
    AddMainCamera(object);
    auto& boom = object.AddComponent<CameraBoom>();
    boom.obstacles = GameLayers::Mask(GameLayers::Environment);
    object.GetTransform().SetLocalPosition(boom.offset);
    object.GetTransform().SetLocalEulerAngles({8, 0, 0});
    object.SetActive(false);
    return object;
}

} // namespace

// With feet at height 0 the centre comes to 2 / 2 + 0.05 = 1.05, which leaves a gap of 0.05 under
// the capsule so that it does not start inside the floor.
PlayerParts BuildPlayer(Vec3 feet, float yaw) {
    SceneObject& body = SceneObject::Create("Player").CreateChild("Body", feet + Axis::Up * (Height / 2 + 0.05f));
    body.GetTransform().SetLocalEulerAngles({0, yaw, 0});
    return BuildPlayerBody(body);
}

// The stats come first because nearly every later step stores something in them or keeps a
// reference to them.
PlayerParts BuildPlayerBody(SceneObject& body) {
    auto& stats = body.AddComponent<CharacterStats>();
    stats.walkSpeed = WalkSpeed;
    stats.hand = body.CreateChild("Hand").AddComponent<PickUpItem>();
    stats.HapSource = body.AddComponent<HapticSource>();
    FirstPersonController& controller = AddBody(body);
    controller.playerSts = stats;

    // Up by half the height to the capsule's top, then shifted by the controller's own offset,
    // which is why the controller has to exist by now.
    SceneObject& neck = body.CreateChild("Neck", Axis::Up * (Height / 2) + controller.offset);
    SceneObject& head = neck.CreateChild("Head");
    Camera& camera = AddCameraRig(head);
    // The controller is given the neck, not a camera, so what it does to this transform reaches
    // both views.
    controller._Camera = neck.GetTransform();
    controller.speedVFX = Effects::AddSpeedLines(camera.GetObject());
    controller.speedVFX->SetActive(false);

    AddWeaponHolder(camera, stats);
    stats.bombThrower = AddBombArm(camera);
    AddGloomerSelf(body, stats);
    // The topmost ancestor. After BuildPlayer that is the "Player" object; for a body placed
    // elsewhere it is whatever stands at the top of its tree.
    SceneObject& root = body.GetTransform().Root().GetObject();
    return {root, body, stats, controller, *stats.playerInvent, head, camera, AddThirdPersonCamera(neck)};
}

} // namespace gloomers
