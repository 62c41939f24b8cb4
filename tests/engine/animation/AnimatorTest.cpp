/*
 * Drives small animation state machines in fixed time steps and checks poses, events and states
 * after each stretch. Most tests share one controller, described as JSON, on a body whose arm
 * rests at (0, 1, 0). Parameters, triggers and direct plays move it between states, and a listener
 * records the events in the order they are raised. Expected values follow from the number of steps
 * times an eighth of a second.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/SkeletonPlayer.h"
#include "engine/core/JsonNode.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "support/WorldFixture.h"

namespace gloomers {
namespace {

using testing::ElementsAre;

AnimatorController Parse(std::string_view json) {
    return AnimatorController::Read(JsonNode::Parse(json, "test.json"));
}

// Position keys are a time and an offset from the rest pose. The transition to "Wave" names no
// source state, so its trigger works from any. One track aims at a joint that does not exist,
// which must do no harm.
constexpr std::string_view Machine = R"({
    "start": "Idle",
    "clips": {
        "Lift": {"length": 1, "tracks": {"Arm.position": [[0, 0, 0, 8]]}},
        "Idle": {"length": 1, "loop": true},
        "Wave": {"length": 1, "loop": true, "linear": true, "events": [[0, "Begin"], [0.5, "Top"]],
                 "tracks": {"Arm.position": [[0, 0, 0, 0], [0.5, 4, 0, 0]], "Missing.scale": [[0, 2]]}},
        "Fire": {"length": 0.5, "events": [[0.5, "Done"]], "tracks": {"Arm.active": [[0.25, 1], [0.3, 0]]}}
    },
    "overlays": [{"clip": "Lift", "weight": "Sprint"}],
    "transitions": [
        {"to": "Wave", "trigger": "Wave"},
        {"from": "Idle", "to": "Lift", "if": "Reloading", "fade": 0.5},
        {"from": "Lift", "to": "Idle", "unless": "Reloading"},
        {"from": "Fire", "to": "Idle", "exitTime": 1}
    ]})";

class AnimationAnimator : public WorldFixture {
protected:
    AnimationAnimator() {
        // An eighth of a second is exact in binary, so the steps land precisely on key and event
        // times such as 0.5.
        frameTime = 0.125;
        animator.clipEvent.Add([this](const std::string& name) { events.push_back(name); });
    }

    SceneObject& body = SceneObject::Create("Body");
    Transform& arm = body.CreateChild("Torso").CreateChild("Arm", {0, 1, 0}).GetTransform();
    Animator& animator = body.AddComponent<Animator>(Parse(Machine));
    std::vector<std::string> events;
};

TEST_F(AnimationAnimator, ATriggerStartsALoopThatPosesJointsAndRaisesEachEventOnceAPass) {
    animator.SetTrigger("Wave");
    Step(2);
    // A quarter second is halfway to the key at 0.5, so x is 2.
    EXPECT_TRUE(Near(arm.LocalPosition(), {2, 1, 0}));
    animator.SetTrigger("Wave");
    Step(5);
    // At 0.875 the loop has gone three quarters of the way from 4 back to 0, which gives 1. A
    // restart by the second trigger would put it at 0.625, with x at 3.
    EXPECT_TRUE(Near(arm.LocalPosition(), {1, 1, 0})) << "not restarted, and on its way back to the first key";
    Step(4);
    EXPECT_THAT(events, ElementsAre("Begin", "Top", "Begin"));

    // One step now covers 2 seconds, from 1.375 to 3.375, and passes the events at 1.5, 2, 2.5 and
    // 3: four more than the three so far.
    animator.speed = 16;
    Step();
    EXPECT_EQ(events.size(), 7U) << "a long frame skips none";
    animator.Play("Idle");
    Step();
    EXPECT_TRUE(animator.IsInState("Idle")) << "the second trigger was used up";
}

TEST_F(AnimationAnimator, ParametersCrossFadeBetweenStatesAndWeighOverlays) {
    Step();
    animator.SetBool("Reloading", true);
    Step(2);
    // Half of the 0.5 second fade has passed, so half of the lift's 8 shows.
    EXPECT_TRUE(Near(arm.LocalPosition(), {0, 1, 4}));
    Step(4);
    EXPECT_TRUE(Near(arm.LocalPosition(), {0, 1, 8}));
    animator.SetBool("Reloading", false);
    animator.SetFloat("Sprint", 0.25f);
    Step();
    EXPECT_EQ(animator.StateName(), "Idle");
    // The way back has no fade, so only the overlay is left: a weight of 0.25 times 8 is 2.
    EXPECT_TRUE(Near(arm.LocalPosition(), {0, 1, 2}));
}

TEST_F(AnimationAnimator, AOneShotFollowsGameTimeAndRaisesItsLastEventBeforeItExits) {
    animator.Play("Fire");
    Step(3);
    // At 0.375 the key that hides the arm at 0.3 has been passed.
    EXPECT_FALSE(arm.GetObject().IsActiveSelf());
    Time::SetScale(0);
    Step(10);
    EXPECT_TRUE(events.empty());
    Time::SetScale(1);
    // This passes the clip's end at 0.5, where the event and the exit fall together; the event
    // must not be lost. Idle has no track for the arm, so it returns to its rest state.
    Step(3);
    EXPECT_THAT(events, ElementsAre("Done"));
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_TRUE(arm.GetObject().IsActiveSelf());
}

TEST_F(AnimationAnimator, ShownAgainItKeepsALoopButDropsAOneShot) {
    // Each pair is the state before hiding and the one expected after: the one-shot gives way to
    // the start state.
    for (const auto& [before, after] : {std::pair("Wave", "Wave"), std::pair("Fire", "Idle")}) {
        animator.Play(before);
        Step();
        body.SetActive(false);
        body.SetActive(true);
        EXPECT_EQ(animator.StateName(), after);
    }
}

TEST_F(AnimationAnimator, RemovingTheControllerEvenFromAnEventRestoresTheRestPose) {
    // Runs after the fixture's own listener, so the event is recorded before the controller goes.
    // Starting at 0.25 skips "Begin", and after the removal nothing more may be raised.
    animator.clipEvent.Add([&](const std::string&) { animator.SetController({}); });
    animator.Play("Wave", 0.25f);
    Step(5);
    EXPECT_THAT(events, ElementsAre("Top"));
    EXPECT_EQ(arm.LocalPosition(), Vec3(0, 1, 0));
    animator.Play("Wave");
    EXPECT_TRUE(log.Contains("has no state \"Wave\""));
}

TEST_F(AnimationAnimator, FlipsTheFramesOfSpritesAndImagesAlike) {
    const auto flipBook = Parse(R"({"sheet": {"sprite": "sheet", "columns": 2, "rows": 2},
        "clips": {"Flip": {"loop": true, "tracks": {"frame": [[0, 0], [0.5, 3]]}}}})");
    auto& renderer = body.AddComponent<SpriteRenderer>();
    auto& image = SceneObject::Create("Picture").AddComponent<Image>();
    animator.SetController(flipBook);
    image.GetObject().AddComponent<Animator>(flipBook);
    // At 0.375 the frame is still 0, the upper left quarter of the sheet: frames hold until the
    // next key and are not blended. Two steps later it is 3, the lower right.
    Step(3);
    EXPECT_EQ(renderer.sprite.TextureUv({0, 0}), Vec2(0, 0.5f));
    Step(2);
    EXPECT_EQ(renderer.sprite.TextureUv({0, 0}), Vec2(0.5f, 0));
    EXPECT_EQ(image.sprite, renderer.sprite);
}

TEST_F(AnimationAnimator, ErrorsNameTheField) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"clips": {}})", "at least one clip"},
        {R"({"clips": {"A": {"length": 0}}})", "clips.A.length"},
        {R"({"clips": {"A": {"tracks": {"Arm.colour": [[0, 1]]}}}})", "Arm.colour"},
        {R"({"clips": {"A": {"tracks": {"scale": [[1, 1], [0, 1]]}}}})", "scale[1]: keys must rise"},
        {R"({"clips": {"A": {"events": [[2, "Late"]]}}})", "events[0]"},
        {R"({"clips": {"A": {}}, "transitions": [{"to": "B"}]})", "transitions[0].to: no clip"}};
    for (const auto& bad : cases)
        EXPECT_THAT([&] { Parse(bad.first); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(bad.second)));
}

TEST_F(AnimationAnimator, ASkeletonChangesSkinByNameInTheWorldAndInUi) {
    auto& inWorld = SkeletonPlayer::Build(body, "animations/Jumpscare", SkeletonPlayer::Shown::InWorld);
    auto& inUi = SkeletonPlayer::Build(body, "animations/Jumpscare", SkeletonPlayer::Shown::InUi);
    for (SkeletonPlayer* skeleton : {&inWorld, &inUi}) {
        skeleton->SetSkin("Bot7");
        // An unknown skin leaves the current one in place.
        skeleton->SetSkin("Nobody");
        EXPECT_EQ(skeleton->Skin(), "Bot7");
    }
    const Sprite shown = inWorld.GetComponentInChildren<SpriteRenderer>()->sprite;
    EXPECT_EQ(shown.Path(), "sprites/gloomers/7-parts");
    EXPECT_EQ(inUi.GetComponentInChildren<Image>()->sprite, shown);
}

} // namespace
} // namespace gloomers
