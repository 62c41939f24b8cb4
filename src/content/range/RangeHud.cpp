/*
 * Builds the range's readouts and its pause menu out of Kit widgets, then connects the framework's
 * components to them. BuildHud turns the given root into a screen with the UIManager and hangs the
 * readouts beneath it. AddPauseMenu makes a scene object of its own with a higher sorting order.
 * Lines that come and go, such as kill messages, skulls and notices, are handed over as templates,
 * while fixed labels and gauges are made at once and start with empty text.
 */
#include "content/hud/HitCues.h"
#include "content/range/RangeParts.h"
#include "content/ui/Kit.h"
#include "content/ui/KitControls.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "shooter/audio/AudioProfile.h"
#include "shooter/hud/DamageIndicator.h"
#include "shooter/hud/FPSCounter.h"
#include "shooter/hud/HealthDisplay.h"
#include "shooter/hud/Hitmarker.h"
#include "shooter/hud/KillFeed.h"
#include "shooter/hud/Message.h"
#include "shooter/hud/MessageManager.h"
#include "shooter/hud/PauseMenu.h"
#include "shooter/hud/ThowablesHUD.h"
#include "shooter/hud/UIManager.h"
#include "shooter/util/Destroyer.h"

namespace gloomers::RangeParts {
namespace {

using namespace Ferrox;

// The player's controls in RangeShooter.cpp use 10, which puts them between the HUD and the pause
// menu. Keep that order when changing one of the three.
constexpr int HudSortingOrder = 8;
constexpr int PauseSortingOrder = 30;
constexpr float FullHealth = 100;
constexpr Vec2 NoticeSize{620, 48};
constexpr float NoticeSeconds = 4;

void AddDamageFlash(SceneObject& screen) {
    Image& flash = Kit::Box(screen, "DamageFlash", Placement::Fill(), Color::Hex(0xff1020));
    flash.sprite = Kit::IconSprite("vignette");
    flash.GetObject().AddComponent<CanvasGroup>();
    flash.GetObject().AddComponent<DamageIndicator>();
}

// The image becomes its own slider: the component sits on the same object that it fills, and no
// handle is made.
Slider& AddGauge(Image& fill) {
    auto& slider = fill.GetObject().AddComponent<Slider>();
    slider.maxValue = FullHealth;
    slider.fill = fill;
    return slider;
}

// The red front is a child of the cream trail and covers it while both gauges show the same value.
// Cream appears where the trail's value is still the higher one.
void AddHealthBar(SceneObject& parent) {
    SceneObject& widget = Kit::Node(parent, "Health", Placement::At(Anchor::TopLeft, {160, -24}, {480, 110}));
    Image& trail = Kit::Bar(widget, "Bar", Placement::At(Anchor::BottomLeft, {40, 6}, {440, 50}), Palette::Cream);
    Image& front = Kit::Box(trail, "Front", Placement::Fill(), Palette::Red, ShapeStyle::Round);
    front.fillMethod = FillMethod::Horizontal;
    Kit::Icon(widget, "heart_red", Placement::At(Anchor::BottomLeft, {0, -6}, Vec2(76)));

    auto& display = widget.AddComponent<HealthDisplay>();
    display.lerp = true;
    display.slider = AddGauge(front);
    display.backgroundSlider = AddGauge(trail);
    display.actorNameText = Kit::Label(widget, "Name", Placement::At(Anchor::TopLeft, {84, 0}, {300, 50}), "", 40,
                                       Palette::White, Anchor::Left);
}

void BuildKillMessage(SceneObject& root) {
    RectTransform::Of(root).SetPlacement(Placement::Centered({}, {640, 52}));
    auto& tag = root.AddComponent<KillTag>();
    tag.type = KillFeedTagType::Message;
    tag.nameColor = Palette::Yellow;
    tag.message = Kit::Label(root, "Message", Placement::Fill(), "", 40);
}

void BuildSkull(SceneObject& root) {
    RectTransform::Of(root).SetPlacement(Placement::Centered({}, Vec2(80)));
    root.AddComponent<RawImage>().texture = Kit::IconSprite("skull").GetTexture();
    auto& tag = root.AddComponent<KillTag>();
    tag.type = KillFeedTagType::Image;
    tag.updateImageColors = true;
}

// The three parts stack without overlap: the count takes 0 to 70 from the top, the skulls 80 to
// 160 and the messages 170 to 340, which is the widget's full height. Change one size and the
// offsets below it must follow.
void AddKillFeed(SceneObject& screen) {
    SceneObject& widget = Kit::Node(screen, "KillFeed", Placement::At(Anchor::Top, {0, -40}, {640, 340}));
    Text& count = Kit::Label(widget, "KillCount", Placement::At(Anchor::Top, {}, {400, 70}), "", 60);
    auto& messages = Kit::Column(widget, "Messages", Placement::At(Anchor::Top, {0, -170}, {640, 170}), 4);
    messages.childAlignment = Anchor::Top;

    auto& feed = widget.AddComponent<KillFeed>();
    // The counter's tag sits on the label's own object and writes to that same label.
    feed.counter = count.GetObject().AddComponent<KillTag>();
    feed.counter->message = count;
    feed.Tag = Template("KillMessage", BuildKillMessage);
    feed.tagsHolder = messages.GetTransform();
    feed.skull = Template("Skull", BuildSkull);
    feed.skullsHolder = Kit::Row(widget, "Skulls", Placement::At(Anchor::Top, {0, -80}, {640, 80}), 8).GetTransform();
    feed.headshotColor = Palette::Red;
    feed.killSFX = AudioClip::Load("sounds/ui/Coins");
}

// Starts hidden. GrenadeCount in RangeShooter.cpp reaches this widget through the UIManager, and
// shows it while a grenade is in hand.
void AddGrenadeCount(SceneObject& parent) {
    SceneObject& widget = Kit::Node(parent, "Throwables", Placement::At(Anchor::Bottom, {0, 36}, {190, 76}));
    widget.AddComponent<ThowablesHUD>().gernades = Kit::Counter(widget, "GrenadeCount", Placement::Fill(), "bomb", "");
    Kit::Hide(widget);
}

// The notice carries its own Destroyer, so nobody has to keep track of it to take it away.
void BuildNotice(SceneObject& root) {
    RectTransform::Of(root).SetPlacement(Placement::Centered({}, NoticeSize));
    root.AddComponent<UI::Message>().text =
        Kit::Label(root, "Text", Placement::Fill(), "", 36, Palette::Cream, Anchor::Left);
    root.AddComponent<Destroyer>().destroyDelay = NoticeSeconds;
}

void AddNotices(SceneObject& parent) {
    auto& column = Kit::Column(parent, "Notices", Placement::At(Anchor::TopLeft, {30, -170}, {NoticeSize.x, 200}), 4);
    column.childAlignment = Anchor::TopLeft;
    column.GetObject().AddComponent<MessageManager>().message = Template("Notice", BuildNotice);
}

} // namespace

// AnnounceDeath searches beneath the UIManager for the MessageManager, so the notices must stay
// under the object that carries it.
void BuildHud(SceneObject& root) {
    Kit::MakeScreen(root, HudSortingOrder).AddComponent<UIManager>();
    AddDamageFlash(root);
    AddHitmarker(root).SFX = {AudioProfile::Flat("sounds/hits/HitMarker")};
    // The flash and the hit marker stay outside the safe area, since the flash has to reach the
    // screen's edges.
    SceneObject& safe = Kit::SafeArea(root, "Readouts");
    AddHealthBar(safe);
    AddKillFeed(safe);
    AddGrenadeCount(safe);
    AddNotices(safe);
    const Text& rate = Kit::Label(safe, "FrameRate", Placement::At(Anchor::TopRight, {-30, -24}, {240, 50}), "", 36,
                                  Palette::White, Anchor::Right);
    rate.GetObject().AddComponent<UI::FPSCounter>().labelColor = Palette::Mist;
}

void AddPauseMenu() {
    SceneObject& screen = Kit::MakeScreen(SceneObject::Create("PauseMenu"), PauseSortingOrder);
    screen.AddComponent<CanvasGroup>();
    const Kit::Popup popup = Kit::MakePopup(screen, "Paused", "PAUSED", {1700, 940});
    auto& menu = screen.AddComponent<PauseMenu>();
    menu.UI = popup.root;
    menu.drivesCursor = false;

    const auto& buttons = Kit::Row(popup.card, "Buttons", Placement::At(Anchor::Bottom, {0, 36}, {1500, 120}), 40);
    // Three buttons of 400 with two gaps of 40 come to 1280, which fits the row's 1500.
    const Placement size = Placement::Centered({}, {400, 120});
    Kit::TextButton(buttons, "Quit", size, "QUIT", Palette::Red, "close").onClick.Add(&PauseMenu::Quit);
    Kit::TextButton(buttons, "Restart", size, "RESTART", Palette::Blue, "restart").onClick.Add(&menu, [&menu] {
        menu.Resume(); // The loading screen waits in game time.
        UIManager::Instance()->LoadGame(SceneName);
    });
    Kit::TextButton(buttons, "Resume", size, "RESUME", Palette::Green, "play").onClick.Add(&menu, &PauseMenu::Resume);
    // The bottom margin of 180 clears the buttons, which end 36 + 120 = 156 above the card's edge.
    // That leaves 940 - 180 - 90 = 670 in height for the settings.
    AddSettingsPages(Kit::Node(popup.card, "Settings", Placement::Fill(40, 180, 40, 90)));
}

} // namespace gloomers::RangeParts
