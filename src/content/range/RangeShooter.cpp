// The player of the shooting range: the game's body, with the framework's health and a few more buttons.

#include "content/hud/HudControls.h"
#include "content/player/Player.h"
#include "content/range/RangeParts.h"
#include "content/ui/Kit.h"
#include "engine/input/Control.h"
#include "engine/render/Camera.h"
#include "match/actors/CharacterStats.h"
#include "match/actors/GameLayers.h"
#include "shooter/audio/AudioProfile.h"
#include "shooter/damage/Actor.h"
#include "shooter/damage/ActorManager.h"
#include "shooter/damage/FallDamage.h"
#include "shooter/damage/HealthSystem.h"
#include "shooter/hud/FloatingRect.h"
#include "shooter/hud/KillFeed.h"
#include "shooter/hud/MessageManager.h"
#include "shooter/hud/PauseMenu.h"
#include "shooter/hud/Pinger.h"
#include "shooter/hud/ThowablesHUD.h"
#include "shooter/hud/UIManager.h"
#include "shooter/inventory/IInteractable.h"
#include "shooter/inventory/InteractablesManager.h"
#include "shooter/inventory/Inventory.h"
#include "shooter/player/FirstPersonController.h"
#include "shooter/util/Destroyer.h"
#include "shooter/weapons/Throwable.h"

namespace gloomers::RangeParts {
namespace {

using namespace Ferrox;

constexpr int ControlsSortingOrder = 10;
constexpr float PingSeconds = 6;

/// Shows its button, and what that would do, while something is in reach.
class UsePrompt : public Component {
public:
    // AddUseButton fills these three right after adding the component. They must be set before the
    // first update, which uses them unchecked.
    Ref<InteractablesManager> hand;
    Ref<SceneObject> button;
    Ref<Text> caption;

    // Asks again at the moment of the press, since what was in reach at the last update may be
    // gone.
    void Use() const {
        if (const auto thing = hand->GetInteractable())
            thing->Interact(*hand);
    }

    void OnUpdate() override {
        const auto thing = hand->GetInteractable();
        button->SetActive(static_cast<bool>(thing));
        // The caption is a child of the button and hides with it, so its old text may stay when
        // nothing is in reach.
        if (thing)
            caption->text = thing->GetInteractionName();
    }
};

/// Hands the laser to the inventory beside it.
class StartingItem : public Component {
public:
    // Looks the template up at start, not while the player is being built, so "Weapons/Lazer" has
    // to be registered by then.
    void OnStart() override { GetComponent<Inventory>()->AddDefaultItemOnGame(Templates::Get("Weapons/Lazer"), false); }
};

/// Shows how many grenades are left while the inventory beside it has one in hand.
class GrenadeCount : public Component {
public:
    // Runs in each frame and relies on the HUD: BuildHud must have made the UIManager and the
    // grenade widget before the first update.
    void OnUpdate() override {
        const auto grenade = GetComponentInChildren<Throwable>();
        // A throwable without an ammunition profile has no amount to show and counts as none.
        const bool inHand = grenade && grenade->AmmoProfile;
        const ThowablesHUD& widget = *UIManager::Instance()->Thowables;
        widget.GetObject().SetActive(inHand);
        if (inHand)
            widget.gernades->text = std::to_string(grenade->AmmoProfile->amount);
    }

    // Without this, the count would stay on screen after the player dies with a grenade in hand.
    // The HUD may go first when the scene closes, hence the checks.
    void OnDisable() override {
        if (const auto hud = UIManager::Instance(); hud && hud->Thowables)
            hud->Thowables->GetObject().SetActive(false);
    }
};

void AnnounceDeath(const HealthSystem& health) {
    // A death without a killer, or by the player's own doing, gets the second message. The
    // turret's actor is named "Turret", so its kill reads "Turret got you!".
    const bool byAnother = health.killer && health.killer != health.GetActor();
    UIManager::Instance()->GetComponentInChildren<MessageManager>()->AddMessage(
        byAnother ? health.killer->Name + " got you!" : "You did that to yourself!");
}

void BuildPing(SceneObject& root) {
    // The root has no size, so the marker's foot stands on the very point that the FloatingRect
    // follows.
    RectTransform::Of(root).SetPlacement(Placement::Centered({}, {}));
    Kit::PopIn(Kit::Icon(root, "marker", Placement::At(Anchor::Bottom, {}, Vec2(84))));
    root.AddComponent<FloatingRect>().targetType = FloatingRect::TargetType::Position;
    root.AddComponent<Ping>().soundEffect = AudioProfile::Flat("sounds/player/Ping");
    root.AddComponent<Destroyer>().destroyDelay = PingSeconds;
}

// Expects the body to have its Actor already; BuildPlayerBody has to run first.
void AddHealth(SceneObject& body) {
    auto& health = body.AddComponent<HealthSystem>();
    health.type = HealthType::Humanoid;
    // The order counts: the message reads the killer from this component, the respawn is asked of
    // it, and only then is its object destroyed.
    health.OnDeath.Add(&health, [&health] {
        AnnounceDeath(health);
        health.Respwan();
        Destroy(health.GetObject());
    });
    body.AddComponent<FallDamage>();

    // The mallet reports its own kills; shots and explosions leave that to the scene.
    Actor& actor = *body.GetComponent<Actor>();
    // Counts the kill and passes it to the feed, as a headshot when the part that was hit is the
    // head.
    actor.OnKill.Add(&actor, [&actor](Ref<Actor> victim, IDamageableGroup& part) {
        ++actor.ActorManager->kills;
        UIManager::Instance()->KillFeed->Show(actor, victim->Name, part.GetBone() == Bone::Head);
    });
}

void AddUseButton(const HudControls& controls, InteractablesManager& hand) {
    hand.fieldOfInteractions = 0.7f;
    // The prompt sits on the layer and not on its button, so hiding the button does not switch off
    // the component that has to show it again.
    auto& prompt = controls.layer.AddComponent<UsePrompt>();
    Button& button = Kit::IconButton(
        controls.layer, "Use", Placement::Around(Anchor::BottomRight, {-610, 420}, Vec2(170)), "hand", Palette::Green);
    button.onClick.Add(&prompt, [&prompt] { prompt.Use(); });
    BindKeys(controls.keys, button, {Control::F, Control::PadWest}, "F");
    prompt.hand = hand;
    prompt.caption = Kit::Label(button, "Caption", Placement::Around(Anchor::Top, {0, 40}, {460, 50}), "", 38);
    prompt.button = Kit::Hide(button);
}

void AddSwitchButton(const HudControls& controls, Inventory& inventory) {
    Button& button = Kit::MakeButton(AddControlDisc(controls.layer, "SwitchWeapon", {-570, 140}, 140, "gun"));
    // Steps to the next item and wraps round: with three items, index 2 leads to (2 + 1) % 3 = 0.
    // An empty inventory must be left out, as the remainder by zero is undefined.
    button.onClick.Add(&inventory, [&inventory] {
        if (!inventory.items.empty())
            inventory.Switch((inventory.currentItemIndex + 1) % static_cast<int>(inventory.items.size()));
    });
    BindKeys(controls.keys, button, {Control::Tab, Control::PadNorth}, "TAB");
}

void AddPingButton(const HudControls& controls, const Camera& camera) {
    // The pinger sits on the camera's object because a ping goes where the player looks. Its
    // markers get a node of their own on the controls' layer.
    auto& pinger = camera.GetObject().AddComponent<Pinger>();
    pinger.pingableLayers = GameLayers::ShotTargets;
    pinger.ping = Template("Ping", BuildPing);
    pinger.canvas = Kit::Node(controls.layer, "Pings").GetTransform();
    Button& button = Kit::MakeButton(AddControlDisc(controls.layer, "SetPing", {-130, 660}, 120, "marker"));
    button.onClick.Add(&pinger, &Pinger::LookAndPing);
    BindKeys(controls.keys, button, {Control::V, Control::PadUp}, "V");
}

void AddPauseButton(const HudControls& controls) {
    const Placement place = Placement::At(Anchor::TopLeft, {24, -24}, Vec2(Kit::TouchSize));
    Button& button = Kit::IconButton(controls.layer, "OpenPause", place, "pause");
    // The menu is looked up on the click, so it need not exist yet when the player is built.
    button.onClick.Add([] { PauseMenu::Instance()->Pause(); });
    // The menu listens for its key itself.
    BindKeys(controls.keys, button, {}, "ESC");
}

} // namespace

void BuildShooter(SceneObject& root) {
    const PlayerParts player = BuildPlayerBody(root);
    AddHealth(root);
    player.inventory.maxSlots = 3;
    player.inventory.GetObject().AddComponent<StartingItem>();
    player.inventory.GetObject().AddComponent<GrenadeCount>();

    // The controls are a child of the player, so they disappear with the body on death and come
    // back with the next one.
    SceneObject& screen = Kit::MakeScreen(root.CreateChild("RangeControls"), ControlsSortingOrder);
    const HudControls controls = BuildControls(screen, player.controller);
    // Taken over after BuildControls, which is handed the controller and may still change its
    // stick.
    player.stats.flStick = player.controller.flStick;
    AddUseButton(controls, *player.stats.interactablesManager);
    AddSwitchButton(controls, player.inventory);
    AddPingButton(controls, player.camera);
    AddPauseButton(controls);
}

} // namespace gloomers::RangeParts
