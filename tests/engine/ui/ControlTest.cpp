/*
 * Puts sliders, toggles, dropdowns, joysticks and scroll views on the fixture's canvas, works them
 * with simulated fingers, a mouse and its wheel, and checks the values they report and where their
 * parts end up. Placements and scroll offsets are in canvas units while fingers and `Pixels` count
 * screen pixels, two units to a pixel. The scrolling tests share a fixture with a time scale of 0,
 * so the coasting and springing that `RunFor` waits for must not depend on scaled time.
 */
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SnapScroller.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"

namespace gloomers {
namespace {

using ::testing::ElementsAre;
using UiControls = UiFixture;

TEST_F(UiControls, ASliderFollowsTheFingerWithinItsRange) {
    Slider& slider = Add(*canvas, "Slider", Placement::Centered({}, {400, 100})).AddComponent<Slider>();
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    slider.handle = RectTransform::Of(Add(slider.GetObject(), "Handle", Placement::Around(Anchor::Left, {}, {40, 40})));
    std::vector<float> values;
    slider.onValueChanged.Add([&](float value) { values.push_back(value); });

    const int finger = ui.Press("Slider");
    // The slider is 200 pixels long, so the press in its middle gives 5. The moves add up: 3
    // pixels make 5.15, which rounds to the same 5 and is not reported again, 43 make 7.15 and so
    // 7, and 343 run past the end and stop at 10.
    for (const float pixels : {3.0f, 40.0f, 300.0f})
        ui.MoveBy(finger, {pixels, 0});
    EXPECT_THAT(values, ElementsAre(5, 7, 10));
    EXPECT_THAT(Pixels(ui.Find("Handle")), ElementsAre(570, 260, 590, 280));
}

TEST_F(UiControls, AToggleFlipsItsLooks) {
    Toggle& toggle = Add(*canvas, "Toggle").AddComponent<Toggle>();
    toggle.onLook = Add(toggle.GetObject(), "On");
    toggle.offLook = Add(toggle.GetObject(), "Off");
    std::vector<bool> values;
    toggle.onValueChanged.Add([&](bool value) { values.push_back(value); });
    // This change does not reach the listener, so the tap's flip back to false is the one value
    // recorded.
    toggle.SetIsOnWithoutNotify(true);
    ui.Tap("Toggle");
    EXPECT_THAT(values, ElementsAre(false));
    EXPECT_TRUE(ui.IsShown("Off") && !ui.IsShown("On"));
}

TEST_F(UiControls, ADropdownOpensOverItsSiblingsAndClosesOnAnyTap) {
    Dropdown& dropdown = Add(*canvas, "Quality", Placement::Centered({0, 200}, {400, 100})).AddComponent<Dropdown>();
    dropdown.options = {"Low", "Medium", "High"};
    dropdown.caption = dropdown.GetObject().CreateChild("Caption").AddComponent<Text>();
    // A later sibling lies in front of an earlier one, so the tap on "High" needs the open list to
    // leave its place in that order.
    Add(*canvas, "Below", Placement::Centered({0, -100}, {800, 400}));

    ui.Tap("Quality");
    ui.Tap("High");
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_THAT(ui.ShownTexts(), ElementsAre("High"));
    ui.Tap("Quality");
    ui.TapAt({10, 10});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 2);
}

TEST_F(UiControls, AFloatingJoystickServesOneFingerAndGoesBack) {
    Joystick& stick = Add(*canvas, "Stick").AddComponent<Joystick>();
    SceneObject& base = Add(stick.GetObject(), "Base", Placement::Around(Anchor::BottomLeft, {200, 200}, {200, 200}));
    stick.background = RectTransform::Of(base);
    stick.floating = true;

    const int finger = ui.PressAt({400, 300});
    // The base has a radius of 50 pixels. A move of 2 stays in the dead zone; with the next 23 it
    // is 25 / 50 = 0.5.
    ui.MoveBy(finger, {2, 0});
    EXPECT_EQ(stick.Direction(), Vec2(0));
    ui.MoveBy(finger, {23, 0});
    EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-3f);
    // A second finger touches while the first still holds the stick; it must neither move the base
    // nor end the first one's drag.
    ui.TapAt({100, 100});
    // The first finger is now (0, -200) from where it pressed, four times the radius, so the
    // direction is cut to length 1.
    ui.MoveBy(finger, {-25, -200});
    EXPECT_TRUE(Near({stick.Direction(), 0}, {0, -1, 0}));
    ui.Release(finger);
    EXPECT_EQ(stick.Direction(), Vec2(0));
    EXPECT_THAT(Pixels(base), ElementsAre(50, 50, 150, 150));
}

/// Ten cards of 400 in a window of 800, of which the first and the last can reach the middle.
class UiScrolling : public UiFixture {
protected:
    UiScrolling() : view(Add(*canvas, "View", Placement::Centered({}, {800, 400})).AddComponent<ScrollView>()) {
        SceneObject& content = Add(view.GetObject(), "Content", Placement::At(Anchor::Left, {}, {0, 400}));
        HorizontalLayoutGroup& row = content.AddComponent<HorizontalLayoutGroup>();
        // The content starts with no width and grows to 200 + 10 * 400 + 200 = 4400, which leaves
        // 4400 - 800 = 3600 to scroll.
        row.fitWidth = true;
        row.padding.x = 200;
        for (int card = 0; card < 10; ++card)
            Add(content, std::to_string(card), Placement::Centered({}, {400, 400}));
        view.content = RectTransform::Of(content);
        // Menus work while the game stands still.
        Time::SetScale(0);
    }

    // The content moves left as the view scrolls on, hence the sign: 0 is the start, and an
    // overdraw there is negative.
    float Scrolled() const { return -view.content->AnchoredPosition().x; }

    ScrollView& view;
};

TEST_F(UiScrolling, AFlingCoastsToRestAndAnOverdrawSpringsBack) {
    // The finger goes 200 units past the start, but the content gives way by less than half of
    // that.
    ui.Drag("View", {100, 0});
    EXPECT_LT(Scrolled(), -10);
    EXPECT_GT(Scrolled(), -100);
    RunFor(1);
    EXPECT_EQ(Scrolled(), 0);

    // The finger itself accounts for 200 units; the rest up to 350 has to come from coasting.
    ui.Drag("View", {-100, 0});
    RunFor(3);
    EXPECT_GT(Scrolled(), 350);
    EXPECT_EQ(view.Velocity(), Vec2(0));
}

TEST_F(UiScrolling, ScrollbarAndWheelMoveTheContent) {
    Scrollbar& bar = Add(*canvas, "Bar", Placement::At(Anchor::Bottom, {}, {800, 40})).AddComponent<Scrollbar>();
    view.scrollbar = bar;
    bar.SetValue(0.25f);
    Step();
    EXPECT_FLOAT_EQ(Scrolled(), 900);
    ui.Drag("Bar", {400, 0});
    EXPECT_FLOAT_EQ(Scrolled(), 3600);

    // The pointer must be over the view, away from the bar at the bottom, for the wheel to scroll
    // the content.
    Input::Current().FeedMouseMotion({480, 270}, {});
    Input::Current().FeedScroll({0, 2});
    RunFor(1);
    EXPECT_LT(Scrolled(), 3300);
    EXPECT_FLOAT_EQ(bar.Value(), Scrolled() / 3600);
}

TEST_F(UiScrolling, SnappingRestsOnACard) {
    SnapScroller& snap = view.GetObject().AddComponent<SnapScroller>();
    // 260 units is past the halfway point between cards, which are 400 apart, so card 1 is the
    // nearest.
    ui.Drag("View", {-130, 0}, 1);
    RunFor(2);
    EXPECT_EQ(snap.FocusedIndex(), 1);
    EXPECT_NEAR(Scrolled(), 400, 1);
    EXPECT_EQ(view.Velocity(), Vec2(0));
    // An index past the end goes to the last card, 9.
    snap.ScrollTo(99);
    RunFor(2);
    EXPECT_EQ(snap.FocusedIndex(), 9);
}

} // namespace
} // namespace gloomers
