/*
 * Drives the shooter's on-screen parts through whole frames and checks what a player would see:
 * texts, sizes, opacity and position. Some tests take their widget from a full HUD built from its
 * template, others put a single component on the fixture's object, and the last two run against
 * the registered range content. Input goes in as raw control values, and results are read from
 * components or through the UI driver. Since fades and delays depend on elapsed time, the waits
 * between checks add up and should be changed together.
 */
#include "content/range/Range.h"
#include "content/range/RangeParts.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shooter/damage/Actor.h"
#include "shooter/damage/ActorManager.h"
#include "shooter/hud/FloatingRect.h"
#include "shooter/hud/HealthDisplay.h"
#include "shooter/hud/Hitmarker.h"
#include "shooter/hud/ImageSizeFitter.h"
#include "shooter/hud/KillFeed.h"
#include "shooter/hud/MainMenu.h"
#include "shooter/hud/Menu.h"
#include "shooter/hud/PauseMenu.h"
#include "shooter/hud/Pinger.h"
#include "shooter/hud/SliderToGlyphon.h"
#include "shooter/hud/UIManager.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

namespace gloomers::Ferrox {
namespace {

class ShooterWidgets : public WorldFixture {
protected:
    // Builds a new HUD with every call, so a test calls it once and keeps a reference to the part
    // it needs. The template's root must carry the UIManager, as the result is dereferenced
    // unchecked.
    static UIManager& Hud() { return *Template("Hud", RangeParts::BuildHud).Instantiate().GetComponent<UIManager>(); }

    SceneObject& object = SceneObject::Create("Widget");
    UiDriver ui;
};

TEST_F(ShooterWidgets, TheKillFeedCountsAndItsMessagesLeave) {
    const KillFeed& feed = *Hud().KillFeed;
    // The kills are set on the parent and the actor sits on its child, so the counter has to find
    // its number above the killer it is given.
    auto& slot = object.AddComponent<ActorManager>();
    auto& killer = object.CreateChild("Killer").AddComponent<Actor>();
    // Zero and one both take the singular; the plural is checked below with two kills.
    for (const auto& [kills, count] : {std::pair(0, "0 Kill"), std::pair(1, "1 Kill")}) {
        slot.kills = kills;
        feed.counter->Show(killer, "Bob");
        EXPECT_EQ(feed.counter->message->text, count);
    }
    slot.kills = 2;
    // The last argument marks a headshot, which shows in the skull's colour further down.
    feed.Show(killer, "Bob", true);
    Step();
    EXPECT_NEAR(ui.Find("KillMessage").GetComponent<CanvasGroup>()->alpha, 1.0f / 6, 1e-3f) << "a tenth each frame";
    RunFor(1);
    EXPECT_EQ(ui.TextOf("KillCount"), "2 Kills");
    EXPECT_EQ(ui.TextOf("KillMessage"), "<color=#FFFFFF>Eliminated <color=#FFCD2E>Bob");
    EXPECT_EQ(ui.Find("Skull").GetComponent<RawImage>()->color, feed.headshotColor);
    RunFor(2);
    EXPECT_THAT(ui.TextOf("FrameRate"), testing::ContainsRegex("FPS: <color=#FFFFFF>(58|60|62)$"));
    // Three seconds on, the message object is gone, while the counter stays in the HUD and has
    // only faded out.
    EXPECT_FALSE(FindObject("KillMessage"));
    EXPECT_LT(feed.counter->GetComponent<CanvasGroup>()->alpha, 0.01f);
}

TEST_F(ShooterWidgets, TheHealthBarJumpsAndItsShadowTrailsByAFifthOfASecond) {
    HealthDisplay& bar = *Hud().HealthDisplay;
    // Lets the bar run one frame first, so that the change to 40 happens on a bar that is already
    // showing a value.
    Step();
    bar.health = 40;
    Step();
    EXPECT_EQ(bar.slider->Value(), 40);
    const float behind = std::abs(bar.backgroundSlider->Value() - 40);
    // The shadow must still be on its way here; this also keeps the division below from dividing
    // by almost nothing.
    ASSERT_GT(behind, 1);
    Step();
    // Compares the gap after one more frame with the gap before it, so the test holds for any
    // starting health. A smoothness of 6, for example, would leave 1 - 6 / 60 = 0.9 of the gap.
    EXPECT_NEAR(std::abs(bar.backgroundSlider->Value() - 40) / behind, 1 - bar.smoothness / 60, 1e-4f);
}

TEST_F(ShooterWidgets, TheHitMarkerPopsUpShrinksAndFades) {
    Hitmarker& marker = *Hud().Hitmarker;
    const RectTransform& cross = RectTransform::Of(marker.hitmakerObject->GetObject());
    marker.Enable(true, false, 0);
    // No frame has run yet, so Enable itself must set the size, opacity and colour.
    EXPECT_EQ(cross.SizeDelta().x, marker.maxSize);
    EXPECT_EQ(marker.hitmakerObject->alpha, 1);
    EXPECT_EQ(marker.GetComponentInChildren<RawImage>()->color, marker.highlight);
    RunFor(0.05);
    EXPECT_EQ(marker.hitmakerObject->alpha, 1) << "it stays a tenth of a second";
    // The waits add up: this one ends at 0.3 seconds and the next at one second, when both the
    // shrinking and the fade are over.
    RunFor(0.25);
    EXPECT_LT(marker.hitmakerObject->alpha, 0.3f);
    RunFor(0.7);
    EXPECT_NEAR(cross.SizeDelta().x, marker.minSize, 0.01f);
    EXPECT_LT(marker.hitmakerObject->alpha, 0.01f);
}

TEST_F(ShooterWidgets, OneMenuIsOpenAtATimeAndAnUnknownNameChangesNothing) {
    auto& manager = object.AddComponent<MenusManager>();
    for (const char* name : {"Start", "Options"}) {
        SceneObject& page = object.CreateChild(name);
        page.AddComponent<CanvasGroup>();
        // The order matters, as the first menu in the list is the one expected to be open before
        // any call to Open.
        manager.menus.emplace_back(page.AddComponent<Menu>())->Name = name;
    }
    // Waits half a second before reading, so that the fades have ended and the values can be
    // compared exactly.
    const auto alphas = [&] {
        RunFor(0.5);
        return std::pair(manager.menus[0]->GetComponent<CanvasGroup>()->alpha,
                         manager.menus[1]->GetComponent<CanvasGroup>()->alpha);
    };
    EXPECT_EQ(alphas(), std::pair(1.0f, 0.0f));
    manager.Open("Options");
    // Comes straight after a valid name, so the check below shows that Options stays open rather
    // than everything closing.
    manager.Open("Credits");
    EXPECT_EQ(alphas(), std::pair(0.0f, 1.0f));
    EXPECT_TRUE(log.Contains("Couldn't find menu named Credits."));
}

TEST_F(ShooterWidgets, ASlidersLabelRoundsHalvesToEven) {
    object.AddComponent<UI::SliderToGlyphon>();
    Step();
    // The component runs a frame with neither slider nor label and reports two errors. It must
    // still pick up both when they are added afterwards.
    EXPECT_EQ(log.TakeErrors("You are tring to use the component 'Slider To Glyphon'"), 2);
    auto& slider = object.AddComponent<Slider>();
    const auto& label = object.CreateChild("Label").AddComponent<Text>();
    // 0.125 and 0.375 are exact in binary, so they are true ties: 0.12 goes down to an even digit
    // and 0.38 up to one. The value 1 shows that no zeros are added.
    for (const auto& [value, text] : {std::pair(0.125f, "0.12"), {0.375f, "0.38"}, {1, "1"}}) {
        slider.SetValue(value);
        Step();
        EXPECT_EQ(label.text, text);
    }
}

TEST_F(ShooterWidgets, APingStaysOverItsPointAndAtTheNearerEdgeWhenThatIsBehind) {
    object.SetTag(Camera::MainTag);
    object.AddComponent<Camera>();
    // The wall's centre is 10 ahead and its near face half a unit closer, which gives the depth of
    // 9.5 expected below.
    SceneObject::Create("Level").CreateChild("Wall", {0, 0, 10}).AddComponent<BoxCollider>();
    auto& pinger = object.AddComponent<Pinger>();
    pinger.ping = Template("Ping", [](SceneObject& root) {
        root.AddComponent<Ping>();
        root.AddComponent<FloatingRect>().targetType = FloatingRect::TargetType::Position;
    });
    pinger.LookAndPing();
    Step();
    const Transform& mark = FindObject("Ping")->GetTransform();
    EXPECT_TRUE(Near(mark.Position(), {Screen::Size() / 2.0f, 9.5f}, 0.01f));
    // Turned 170 degrees to the right, the camera has the wall behind it and the shorter way back
    // is to the left, so the mark sits at x = 0. Turned the other way, it sits at the full screen
    // width.
    for (const auto& [yaw, edge] : {std::pair(170.0f, 0), {-170.0f, Screen::Width()}}) {
        object.GetTransform().SetEulerAngles({0, yaw, 0});
        Step();
        EXPECT_EQ(mark.Position().x, edge);
    }
}

TEST_F(ShooterWidgets, AnImageTakesItsPicturesAspectAndKeepsItsDiagonal) {
    object.AddComponent<RawImage>().texture = Texture::Create(4, 3);
    object.AddComponent<ImageSizeFitter>();
    // A box of 0 by 50 has a diagonal of 50. At 4 to 3 that diagonal gives 40 by 30.
    RectTransform::Of(object).SetPlacement(Placement::Centered({}, {0, 50}));
    Step(3);
    EXPECT_TRUE(Near({RectTransform::Of(object).SizeDelta(), 0}, {40, 30, 0}));
}

TEST_F(ShooterWidgets, ThePauseKeyStopsTimeUntilItIsPressedAgain) {
    RegisterRange();
    RangeParts::AddPauseMenu();
    // Holds the key for one frame and releases it for another, so that each call counts as a new
    // press.
    const auto press = [this] {
        Input::Current().FeedControl(Control::Escape, 1);
        Step();
        Input::Current().FeedControl(Control::Escape, 0);
        Step();
    };
    RunFor(0.5);
    ASSERT_EQ(Time::Scale(), 1);
    press();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(PauseMenu::IsPaused());
    RunFor(0.5);
    EXPECT_TRUE(ui.Shows("PAUSED"));
    EXPECT_GT(FindObject("PauseMenu")->GetComponent<CanvasGroup>()->alpha, 0.99f) << "it fades in on real time";
    press();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(ui.Shows("PAUSED"));
}

TEST_F(ShooterWidgets, AMainMenuFetchesTheLoadingScreenAndLoadsBehindIt) {
    RegisterRange();
    // The level holds nothing but a floor, so finding the floor proves that the scene was loaded.
    Scenes::Current().Register("Level", [] { SceneObject::Create("Floor"); });
    const Ref<MainMenu> menu = object.AddComponent<MainMenu>();
    RunFor(0.5);
    EXPECT_FALSE(ui.Shows("LOADING"));
    menu->LoadGame("Level");
    RunFor(1);
    EXPECT_TRUE(ui.Shows("LOADING"));
    EXPECT_TRUE(FindObject("Floor"));
    // The reference turns false because the menu's object went away with the scene it was in.
    EXPECT_FALSE(menu);
    // The loading screen outlasts the load, and is only gone after this further wait.
    RunFor(0.5);
    EXPECT_FALSE(ui.Shows("LOADING"));
}

} // namespace
} // namespace gloomers::Ferrox
