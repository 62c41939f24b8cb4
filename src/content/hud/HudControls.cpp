/*
 * Builds the first-person controls and connects them to the body, for touch as well as for keys,
 * mouse and gamepad. A look pad lies at the bottom, and the stick, the gun's discs and the jump
 * button lie over it in a safe-area layer. The fire and aim discs share the look pad's touch
 * field, so that a finger on them can turn the view too. StandInFingers presses the same on-screen
 * controls for the bound keys, and BuildControls returns the parts that a HUD needs to add more.
 */
#include "content/hud/HudControls.h"

#include "content/hud/DeviceFade.h"
#include "content/hud/FireModeButton.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/StandInFingers.h"
#include "screens/match/FixedTouchField.h"
#include "screens/match/JetPackBtn.h"
#include "screens/match/MobileInput.h"
#include "screens/match/ShootButton.h"
#include "shooter/player/FirstPersonController.h"

namespace gloomers {
namespace {

constexpr Color DiscColor = Palette::Glass.WithAlpha(0.42f);
constexpr Color RimColor = Palette::White.WithAlpha(0.8f);
/// With keys and a mouse, the big controls are only reminders.
constexpr float AlphaByKeys = 0.55f;
constexpr float HeldScale = 0.9f;
constexpr float KeyCapHeight = 42;

// The disc does not ask for touches itself. A caller that wants it pressed sets raycastTarget,
// while the stick's base leaves that to the larger area around it.
Image& Disc(Kit::Host parent, std::string name, const Placement& place, Color color) {
    Image& disc = Kit::Box(parent, std::move(name), place, color, ShapeStyle::Round);
    disc.shape.outlineWidth = 5;
    disc.shape.outlineColor = RimColor;
    return disc;
}

/// For a control that acts while it is held.
void AddHoldFeedback(Kit::Host control) {
    // The Selectable only gives the shrinking while pressed. What the press does comes from other
    // components on the same object.
    control.object.AddComponent<Selectable>().pressedScale = HeldScale;
}

void AddKeyCap(Kit::Host button, std::string keyName) {
    // A cap is as wide as it is high for one letter and grows by 17 for each further one: "X"
    // gives 42 and "SPACE" gives 42 + 17 x 4 = 110. The name must not be empty, since the unsigned
    // size would wrap around; BindKeys checks that before it calls.
    const float width = KeyCapHeight + 17 * static_cast<float>(keyName.size() - 1);
    Image& cap =
        Kit::Box(button, "Key", Placement::Around(Anchor::Bottom, {0, -4}, {width, KeyCapHeight}), Palette::Cream, 11);
    cap.shape.outlineWidth = 3;
    cap.shape.lip = 4;
    Kit::Paragraph(cap, "Name", Placement::Fill(0, 4, 0, 0), std::move(keyName), 24, Palette::Ink).style.wrap = false;
    DeviceFade::OnlyByKeys(cap);
}

void AddMouseHint(Kit::Host button, std::string_view icon) {
    const Placement place = Placement::Around(Anchor::Bottom, {}, Vec2(60));
    DeviceFade::OnlyByKeys(Kit::Picture(button, "Key", place, Kit::IconSprite(icon)));
}

Joystick& AddMoveStick(Kit::Host group) {
    // The Joystick goes on this area and not on the disc, so a thumb can start anywhere within 640
    // x 540 of the corner and need not hit the base of 290.
    SceneObject& area = Kit::TouchArea(group, "MoveStick", Placement::At(Anchor::BottomLeft, {}, {640, 540}));
    Image& base = Disc(area, "Base", Placement::Around(Anchor::BottomLeft, {280, 250}, Vec2(290)), DiscColor);
    for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // The pivot lies 2.2 x 40 = 88 below the arrow and is anchored to the disc's centre.
        // Turning the arrow therefore swings it round the disc, where it covers 88 to 128 from the
        // centre, between the knob's radius of 65 and the rim's of 145.
        Image& arrow = Kit::Icon(base, "up", {Anchor::Center, Anchor::Center, {0.5f, -2.2f}, {}, Vec2(40)});
        arrow.color.a = 0.7f;
        arrow.GetTransform().SetLocalEulerAngles({0, 0, turn});
    }
    Image& knob = Kit::Box(base, "Knob", Placement::Centered({}, Vec2(130)), Palette::Cream, ShapeStyle::Round);
    knob.shape.outlineWidth = 5;
    knob.shape.bottomTint = Palette::Mist;
    AddKeyCap(base, "W A S D");

    Joystick& stick = area.AddComponent<Joystick>();
    stick.background = base.GetRect();
    stick.handle = knob.GetRect();
    stick.floating = true;
    return stick;
}

Joystick& AddFireButton(Kit::Host group, FixedTouchField& pad) {
    Image& base = Disc(group, "Fire", Placement::Around(Anchor::BottomRight, {-340, 290}, Vec2(240)), DiscColor);
    base.raycastTarget = true;
    // The stick takes this node as its background instead of the disc, so the knob's travel is
    // measured by 60 and not by 240. The knob is its child and larger than it.
    SceneObject& travel = Kit::Node(base, "Travel", Placement::Centered({}, Vec2(60)));
    Image& knob = Kit::Box(travel, "Knob", Placement::Centered({}, Vec2(186)), Palette::Red, ShapeStyle::Round);
    knob.shape = {ShapeStyle::Round, 5, Palette::Ink, Palette::Mist, 0, 0.3f};
    Kit::Icon(knob, "fire", Placement::Fill(30));
    AddMouseHint(base, "mouse_left");

    SceneObject& button = base.GetObject();
    AddHoldFeedback(button);
    button.AddComponent<ShootButton>().fixedTouch = pad;
    // Holding the disc counts as holding the gamepad's right trigger. The aim disc differs from it
    // mainly in standing for the left one.
    button.AddComponent<OnScreenButton>(Control::PadRightTrigger);
    Joystick& stick = button.AddComponent<Joystick>();
    stick.background = RectTransform::Of(travel);
    stick.handle = knob.GetRect();
    return stick;
}

void AddAimButton(Kit::Host group, FixedTouchField& pad) {
    SceneObject& button = AddControlDisc(group, "Aim", {-130, 440}, 140, "aim").GetObject();
    AddMouseHint(button, "mouse_right");
    AddHoldFeedback(button);
    button.AddComponent<ShootButton>().fixedTouch = pad;
    button.AddComponent<OnScreenButton>(Control::PadLeftTrigger);
}

/// Beside the gun's round count.
void AddFireModeButton(Kit::Host group, Ferrox::FirstPersonController& body) {
    Image& disc =
        Disc(group, "FireMode", Placement::Around(Anchor::Bottom, {225, 84}, Vec2(Kit::TouchSize)), DiscColor);
    disc.raycastTarget = true;
    AddHoldFeedback(disc);
    disc.GetObject().AddComponent<OnScreenButton>(Control::PadRightShoulder);

    // On the group and not on the disc, since the disc is hidden below and the component has to go
    // on running to show it.
    auto& fireMode = group.object.AddComponent<FireModeButton>();
    fireMode.body = body;
    fireMode.label = Kit::Label(disc, "Mode", Placement::Fill(12), "", 32);
    AddKeyCap(disc, "X");
    fireMode.button = Kit::Hide(disc);
}

JetPackBtn& AddJumpButton(Kit::Host layer) {
    Image& disc = AddControlDisc(layer, "Jump", {-130, 140}, 164, "jump");
    // The negative inset makes the ring 164 + 2 x 8 = 180 across, so it stands out 8 beyond the
    // disc. It starts empty.
    Image& ring = Kit::Box(disc, "Energy", Placement::Fill(-8), Palette::Orange, ShapeStyle::Round);
    ring.shape.ringWidth = 16;
    ring.fillMethod = FillMethod::Radial;
    ring.fillAmount = 0;
    AddHoldFeedback(disc);
    JetPackBtn& button = disc.GetObject().AddComponent<JetPackBtn>();
    button.circleFill = ring;
    return button;
}

} // namespace

HudControls BuildControls(Kit::Host screen, Ferrox::FirstPersonController& body) {
    // Added first, so that the controls made later lie over the pad and get a touch before it
    // does.
    SceneObject& lookPad = Kit::TouchArea(screen, "LookPad");
    FixedTouchField& pad = lookPad.AddComponent<FixedTouchField>();
    MobileInput& relay = lookPad.AddComponent<MobileInput>();
    relay.TouchField = pad;
    relay.m_Control = body;

    SceneObject& layer = Kit::SafeArea(screen, "Controls");
    SceneObject& leftGroup = Kit::Node(layer, "LeftControl");
    SceneObject& weaponGroup = Kit::Node(layer, "WeaponControl");
    // Only the stick and the gun's buttons fade with the device. The jump button and whatever is
    // added to the layer later are outside both groups and keep their full alpha.
    for (SceneObject* group : {&leftGroup, &weaponGroup})
        group->AddComponent<DeviceFade>(1.0f, AlphaByKeys);
    // The body's stick and jump button are set here and read again further down for the key
    // bindings, so those must come after.
    body.flStick = AddMoveStick(leftGroup);
    Joystick& fireStick = AddFireButton(weaponGroup, pad);
    AddAimButton(weaponGroup, pad);
    AddFireModeButton(weaponGroup, body);
    body.jetPackBtn = AddJumpButton(layer);

    StandInFingers& keys = screen.object.AddComponent<StandInFingers>();
    keys.joystick = body.flStick;
    keys.lookPad = RectTransform::Of(lookPad);
    // No key name is given, because the fire disc already has its mouse hint.
    BindKeys(keys, fireStick, {Control::MouseLeft, Control::PadRightTrigger});
    BindKeys(keys, *body.jetPackBtn, {Control::Space, Control::PadSouth}, "SPACE");
    return {layer, keys, leftGroup, weaponGroup, fireStick, *body.jetPackBtn};
}

Image& AddControlDisc(Kit::Host parent, std::string name, Vec2 position, float size, std::string_view icon) {
    Image& disc =
        Disc(parent, std::move(name), Placement::Around(Anchor::BottomRight, position, Vec2(size)), DiscColor);
    disc.raycastTarget = true;
    // The inset grows with the disc: at a size of 140 it is 26.6 on each side, which leaves 86.8
    // for the icon.
    Kit::Icon(disc, icon, Placement::Fill(size * 0.19f));
    return disc;
}

void BindKeys(StandInFingers& keys, Kit::Host button, std::vector<Control> controls, std::string keyName) {
    keys.Bind(button.object, std::move(controls));
    if (!keyName.empty())
        AddKeyCap(button, std::move(keyName));
}

} // namespace gloomers
