/*
 * Drives fingers and the mouse over small scenes and checks which object hears of them. Notices
 * are gathered as text by a Listener, or counted by the handler that AddButton attaches, so both
 * the order of events and the absence of a click can be tested. Fingers pressed through the driver
 * are numbered from 1 in each test, which is where the digits in the expected strings come from.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiFixture.h"

namespace gloomers {
namespace {

/// Writes each notice down as a word and the finger's id.
class Listener : public Component, public PressHandler, public DragHandler {
public:
    std::string heard;

    void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
    void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
    void OnPointerClick(const PointerEvent& event) override { Note("click", event); }
    void OnBeginDrag(const PointerEvent& event) override { Note("begin", event); }
    void OnDrag(const PointerEvent& event) override { Note("drag", event); }
    void OnEndDrag(const PointerEvent& event) override { Note("end", event); }

private:
    void Note(const char* word, const PointerEvent& event) { heard += fmt::format("{}{} ", word, event.pointerId); }
};

class UiPointers : public UiFixture {
protected:
    Button& AddButton(SceneObject& parent, std::string name,
                      const Placement& place = Placement::Centered({}, {200, 200})) {
        Button& button = Add(parent, std::move(name), place).AddComponent<Button>();
        // All buttons made here share one count, so a test with several cannot tell from it which
        // was clicked.
        button.onClick.Add([this] { ++clicks; });
        return button;
    }

    int clicks = 0;
};

TEST_F(UiPointers, EachFingerStaysWithTheObjectItWentDownOn) {
    Listener& left = Add(*canvas, "Left", Placement::Fill(0, 0, 960, 0)).AddComponent<Listener>();
    Listener& right = Add(*canvas, "Right", Placement::Fill(960, 0, 0, 0)).AddComponent<Listener>();
    const int first = ui.Press("Left");
    const int second = ui.Press("Right");
    // Half the screen's width, which carries the finger onto Right; Left still hears the drag and
    // the release, and Right nothing of finger 1.
    ui.MoveBy(first, {480, 0});
    ui.Release(first);
    // Two pixels are too few to begin a drag, so this press still ends in a click.
    ui.MoveBy(second, {2, 0});
    ui.Release(second);
    EXPECT_EQ(left.heard, "down1 begin1 drag1 up1 end1 ");
    EXPECT_EQ(right.heard, "down2 up2 click2 ");
}

TEST_F(UiPointers, ADragAboveTakesTheFingerFromAButton) {
    SceneObject& list = Add(*canvas, "List");
    Listener& dragged = list.AddComponent<Listener>();
    Button& button = AddButton(list, "Button");
    // The icon covers the button and takes pointers but handles no press, so the tap has to pass
    // up to its parent.
    Add(button.GetObject(), "Icon");
    ui.Tap("Button");
    EXPECT_EQ(clicks, 1);

    const int finger = ui.Press("Button");
    // The list hears the drag but never a "down", since the button below it had taken the press.
    // Once the drag begins the button lets go, and the release does not click.
    ui.MoveBy(finger, {20, 0});
    EXPECT_FALSE(button.IsPressed());
    ui.Release(finger);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(dragged.heard, "begin2 drag2 end2 ");
}

TEST_F(UiPointers, APressThatEndsBadlyIsReleasedWithoutAClick) {
    SceneObject& object = Add(*canvas, "Pad");
    Listener& pad = object.AddComponent<Listener>();
    // Both phases are fed before a frame runs, and neither may be lost: the press is heard and
    // then released.
    Input::Current().FeedTouch(7, TouchPhase::Began, {50, 50});
    Input::Current().FeedTouch(7, TouchPhase::Canceled, {50, 50});
    Step(2);
    int finger = ui.Press("Pad");
    object.SetActive(false);
    ui.Release(finger);
    EXPECT_EQ(pad.heard, "down7 up7 down1 up1 ");

    object.SetActive(true);
    finger = ui.Press("Pad");
    // This destroys the Listener too, so pad must not be read from here on. What follows only has
    // to run without a fault while the finger is still down.
    DestroyImmediate(object);
    ui.MoveBy(finger, {50, 0});
    ui.Release(finger);
}

TEST_F(UiPointers, WhatIsDrawnLastTakesThePointer) {
    // Higher is made first but sorts above Lower, so the order of creation alone would give the
    // wrong answer.
    SceneObject& higher = MakeCanvas("Higher", 1);
    AddButton(MakeCanvas("Lower"), "Button");
    SceneObject& cover = Add(higher, "Cover");
    EXPECT_THAT([&] { ui.Tap("Button"); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("Higher/Cover")));

    CanvasGroup& group = higher.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_TRUE(ui.CanTap("Button"));
    // Blocking is restored first, so that the next check rests on the cover's scale alone: at zero
    // size it has no area to hit.
    group.blocksRaycasts = true;
    cover.GetTransform().SetLocalScale(Vec3(0));
    EXPECT_TRUE(ui.CanTap("Button"));
}

TEST_F(UiPointers, MasksAndGroupsSwitchButtonsOff) {
    SceneObject& window = Add(*canvas, "Window", Placement::Centered({}, {300, 300}));
    window.AddComponent<RectMask>();
    // The button spans 300 to 500 units right of the centre, while the window that masks it ends
    // at 150.
    AddButton(window, "Outside", Placement::Centered({400, 0}, {200, 200}));
    AddButton(window, "Inside");
    EXPECT_FALSE(ui.CanTap("Outside"));
    window.AddComponent<CanvasGroup>().interactable = false;
    // The tap still reaches the button, as a group that is not interactable goes on blocking
    // pointers, but no click comes of it.
    ui.Tap("Inside");
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiPointers, TheMouseClicksAndAFailingHandlerStopsNothingElse) {
    AddButton(*canvas, "Button").onClick.Add([] { throw std::runtime_error("broken handler"); });
    Input& input = Input::Current();
    input.FeedMouseMotion({480, 270}, {});
    // Two full clicks are queued before any frame runs, and the frames after them must deliver
    // each change. The first click's exception is logged and does not keep the second from
    // arriving.
    for (const float value : {1.0f, 0.0f, 1.0f, 0.0f})
        input.FeedControl(Control::MouseLeft, value);
    Step(5);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(log.TakeErrors("broken handler"), 2);
}

TEST_F(UiPointers, AFingerLightsUpOnlyWhatItWentDownOn) {
    struct Lamp : Component, PressHandler, HoverHandler {
        void OnPointerEnter(const PointerEvent&) override { ++entries; }
        int entries = 0;
    };
    const Lamp& lamp = Add(*canvas, "Lamp", Placement::Centered({}, Vec2(200))).AddComponent<Lamp>();
    // The lamp covers 430 to 530 pixels across, so the finger starts outside it and is moved to
    // its centre at 480.
    const int passing = ui.PressAt({280, 270});
    ui.MoveBy(passing, {200, 0});
    ui.Release(passing);
    EXPECT_EQ(lamp.entries, 0);
    ui.Tap("Lamp");
    EXPECT_EQ(lamp.entries, 1);
}

} // namespace
} // namespace gloomers
