/*
 * Feeds raw controls and touches to the input and checks what a game sees of them frame by frame.
 * Fed events wait until a Step takes them in, and then show up as touches, as presses and
 * releases, or as notices of the actions. The fixture writes the notices of "Fire" into a trace: S
 * for started, P for performed, C for canceled.
 */
#include "engine/input/Input.h"

#include "engine/core/JsonNode.h"
#include "engine/input/InputActionAsset.h"
#include "engine/platform/Screen.h"
#include "support/WorldFixture.h"

namespace gloomers {
namespace {

constexpr std::string_view Actions = R"json({"name": "Test", "controlSchemes": [], "maps": [{"name": "Map", "actions": [
    {"name": "Fire", "type": "Button", "bindings": [
        {"path": "<Mouse>/leftButton", "groups": ["Mouse"]},
        {"path": "<Gamepad>/rightTrigger", "groups": ["Pad"], "interactions": "Press(pressPoint=0.1,behavior=2)"}]},
    {"name": "Move", "type": "Value", "bindings": [
        {"path": "2DVector", "parts": [{"name": "up", "path": "<Keyboard>/w"}, {"name": "left", "path": "<Keyboard>/a"}]},
        {"path": "<Gamepad>/leftStick", "processors": "ScaleVector2(x=50,y=2)"}]}]}]})json";

class InputDevices : public WorldFixture {
protected:
    InputDevices() {
        fire.started.Add([this](auto&) { trace += "S"; });
        fire.performed.Add([this](auto&) { trace += "P"; });
        fire.canceled.Add([this](auto&) { trace += "C"; });
        asset.Enable();
    }

    /// The notices of "Fire" for one press and release.
    std::string Click(Control control, float depth = 1) {
        // Each change gets a frame of its own. The trace is emptied on return, so the next check
        // starts afresh.
        input.FeedControl(control, depth);
        Step();
        input.FeedControl(control, 0);
        Step();
        return std::exchange(trace, {});
    }

    Input& input = Input::Current();
    InputActionAsset asset{JsonNode::Parse(Actions, "actions")};
    // Refers into the asset, which must therefore be declared, and so built, before it.
    InputAction& fire = *asset.FindAction("Map/Fire");
    std::string trace;
};

TEST_F(InputDevices, ATapWithinOneFrameIsSeenAsDownAndThenUp) {
    input.FeedTouch(4, TouchPhase::Began, {10, 10});
    input.FeedTouch(4, TouchPhase::Ended, {12, 10});
    input.FeedControl(Control::Space, 1);
    input.FeedControl(Control::Space, 0);
    // Four events wait here, and a frame doesn't show both halves of a tap. The touch begins in
    // the first step and ends in the second; Space, fed after it, is pressed in the second and
    // released in the third.
    Step();
    EXPECT_EQ(input.FindTouch(4)->phase, TouchPhase::Began);
    Step();
    EXPECT_EQ(input.FindTouch(4)->phase, TouchPhase::Ended);
    EXPECT_TRUE(input.WasPressed(Control::Space));
    Step();
    EXPECT_TRUE(input.Touches().empty() && input.WasReleased(Control::Space));
}

TEST_F(InputDevices, AFreeMouseIsAFingerAndNeverAlsoFires) {
    input.FeedControl(Control::MouseLeft, 1);
    Step();
    EXPECT_TRUE(input.FindTouch(Input::MouseFinger));
    Screen::Current().cursorLocked = true; // The click closed a popup, and the button is still down.
    // The press began as a finger, and feeding 1 again is no new press. Locking the cursor must
    // not turn it into a shot, so the button has to come up first.
    EXPECT_EQ(Click(Control::MouseLeft), "");

    input.FeedControl(Control::MouseLeft, 1);
    Step();
    EXPECT_TRUE(input.Touches().empty() && fire.WasPerformedThisFrame());
    input.FeedReleaseAll();
    Step();
    EXPECT_EQ(trace, "SPC");
}

TEST_F(InputDevices, InteractionsMasksAndOnScreenControlsShapeAButton) {
    // The press point is 0.1: a depth of 0.05 gives nothing, while 0.2 performs once on the press
    // and once more on the release.
    EXPECT_EQ(Click(Control::PadRightTrigger, 0.05f), "");
    EXPECT_EQ(Click(Control::PadRightTrigger, 0.2f), "SPPC");

    input.SetOnScreen(Control::PadRightTrigger, true);
    input.SetOnScreen(Control::PadRightTrigger, false);
    // Both changes came before a step, so they need two frames, and the notices match those of a
    // real trigger.
    Step(2);
    EXPECT_EQ(std::exchange(trace, {}), "SPPC");

    // The trigger's binding is in the group "Pad", so the mask shuts it out.
    asset.bindingMask.group = "Mouse";
    EXPECT_EQ(Click(Control::PadRightTrigger), "");
}

TEST_F(InputDevices, CompositesAreNormalisedAndTheStrongestBindingWins) {
    const InputAction& move = *asset.FindAction("Move");
    input.FeedControl(Control::W, 1);
    input.FeedControl(Control::A, 1);
    // If the dead zone let it through, scaling by 50 would make it 5 and it would beat the keys.
    input.FeedControl(Control::PadLeftStickX, 0.1f); // Inside the dead zone.
    Step();
    // Left and up give (-1, 1), which is cut to length 1.
    EXPECT_TRUE(Near({move.ReadVector(), 0}, {-0.7071f, 0.7071f, 0}));
    input.FeedControl(Control::PadLeftStickX, 1);
    Step();
    // The keys are still down, but the stick's 50 outweighs their length of 1.
    EXPECT_TRUE(Near({move.ReadVector(), 0}, {50, 0, 0}));
}

TEST_F(InputDevices, LosingTheFocusCancelsFingersThatAreDownOrStillOnTheirWay) {
    input.FeedControl(Control::MouseLeft, 1);
    Step();
    input.FeedReleaseAll();
    Step();
    // Canceled and not Ended, so a game can tell a lost finger from a finished tap.
    EXPECT_EQ(input.FindTouch(Input::MouseFinger)->phase, TouchPhase::Canceled);

    input.FeedTouch(4, TouchPhase::Began, {10, 10});
    // The touch has not been seen in any frame yet. Its beginning must not be left behind as a
    // finger that stays down.
    input.FeedReleaseAll();
    Step(3);
    EXPECT_TRUE(input.Touches().empty());
}

} // namespace
} // namespace gloomers
