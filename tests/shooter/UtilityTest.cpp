/*
 * Runs the small shooter helpers in a bare world and checks them against figures worked out by
 * hand. Each test puts a component on the fixture's object or calls a free function on its
 * transform, then moves the world on with Step or RunFor and reads the result. Helpers that act
 * over time are checked only after those frames have run, so the number of frames is part of each
 * expected value.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "shooter/player/FreeLookTest.h"
#include "shooter/util/AutoRotate.h"
#include "shooter/util/CopyTransform.h"
#include "shooter/util/ExtensionMethods.h"
#include "shooter/util/FerroxUtility.h"
#include "shooter/util/FrameRateLimiter.h"
#include "shooter/util/GetVelocity.h"
#include "shooter/util/MeshFade.h"
#include "support/WorldFixture.h"

namespace gloomers::Ferrox {
namespace {

class ShooterUtility : public WorldFixture {
public:
    // The base class is built before this member, so the world is there when the object is made.
    // GoogleTest builds a new fixture for each test, so no component carries over.
    SceneObject& object = SceneObject::Create("Object");
};

TEST_F(ShooterUtility, ASearchPrefersTheObjectThenItsChildrenThenItsParents) {
    SceneObject& middle = object.CreateChild("Middle");
    EXPECT_FALSE(SearchFor<AutoRotate>(middle.GetTransform()));
    // The order runs from the least preferred place to the most: parent, child, then the object
    // itself. Each new component must therefore displace the one found in the turn before. The
    // child is made as the list is built, before the first search in the loop.
    for (SceneObject* better : {&object, &middle.CreateChild("Child"), &middle}) {
        const auto& added = better->AddComponent<AutoRotate>();
        EXPECT_EQ(SearchFor<AutoRotate>(middle.GetTransform()), &added);
        EXPECT_EQ(SearchFor(middle.GetTransform(), typeid(AutoRotate)).Get(), &added);
    }
}

TEST_F(ShooterUtility, ChildrenAreMadeSideBySideOrChainedPosedAndCleared) {
    Transform& root = object.GetTransform();
    // The yaw of 90 makes the root's forward point along world x, so local and world poses give
    // different answers below.
    root.SetPositionAndRotation({10, 0, 0}, Math::Euler(0, 90, 0));
    const auto row = CreateChildren(root, {"Left", "Right"});
    const auto chain = CreateChildren(root, {"Arm", "Hand"}, true);
    // Left, Right and Arm hang on the root; Hand hangs on Arm, as the chained call asks.
    EXPECT_EQ(root.ChildCount(), 3);
    EXPECT_EQ(chain[1]->Parent(), chain[0].Get());

    // With true the pose is relative to the parent: one unit forward of (10, 0, 0) is (11, 0, 0),
    // and 90 + 90 degrees faces back. With false the same numbers are taken as world values.
    SetPositionAndRotation(*row[0], Axis::Forward, Vec3{0, 90, 0}, true);
    SetPositionAndRotation(*row[1], Axis::Forward, Vec3{0, 90, 0}, false);
    EXPECT_TRUE(Near(row[0]->Position(), {11, 0, 0}));
    EXPECT_TRUE(Near(row[0]->Forward(), Axis::Back));
    EXPECT_TRUE(Near(row[1]->Position(), Axis::Forward));
    EXPECT_TRUE(Near(row[1]->Forward(), Axis::Right));

    ClearChildren(root);
    Step();
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(ShooterUtility, TheLimiterTakesTheFrameRateBack) {
    object.AddComponent<FrameRateLimiter>().frameRate = 45;
    Step();
    // Stands in for other code changing the rate; the next frame must bring back 45.
    Time::SetTargetFrameRate(120);
    Step();
    EXPECT_EQ(Time::TargetFrameRate(), 45);
}

TEST_F(ShooterUtility, OnlyLargeResolutionsAtTheHighestRateAreOffered) {
    // The sizes of 799 and 599 sit one below the smallest that passes, 800 by 600. The 60 Hz mode
    // drops out because the list also has 120 Hz, and the result runs from largest to smallest.
    Screen::Current().resolutions = {{640, 480, 120},  {799, 600, 120},  {800, 599, 120},  {800, 600, 120},
                                     {1280, 720, 120}, {1920, 1080, 60}, {1920, 1080, 120}};
    EXPECT_THAT(
        FerroxUtility::GetResolutions(),
        ::testing::ElementsAre(Resolution{1920, 1080, 120}, Resolution{1280, 720, 120}, Resolution{800, 600, 120}));
}

TEST_F(ShooterUtility, ASpinnerTurnsByTheSquareOfItsSpeedAndACopyFollows) {
    auto& spinner = object.AddComponent<AutoRotate>();
    spinner.y = true;
    // A speed of 6 gives 6 * 6 = 36 degrees a second, and the 60 frames below make one second.
    spinner.rotateSpeed = 6;
    object.GetTransform().SetPosition({1, 2, 3});
    auto& copy = SceneObject::Create("Copy").AddComponent<CopyTransform>();
    copy.updateMode = CopyTransform::UpdateMode::LateUpdate;
    copy.target = object.GetTransform();
    copy.rotation = true;
    Step(60);
    EXPECT_NEAR(copy.GetTransform().EulerAngles().y, 36, 0.01f);
    // Only rotation is switched on, so the copy stays at the origin although its target is at (1,
    // 2, 3).
    EXPECT_TRUE(Near(copy.GetTransform().Position(), {0, 0, 0}));
}

TEST_F(ShooterUtility, AVelocityIsMeasuredOverOnePhysicsStep) {
    frameTime = 0.02;
    const auto& meter = object.AddComponent<GetVelocity>();
    // The first position only sets a starting point. The second is 0.2 further on, and 0.2 / 0.02
    // seconds gives 10.
    for (const float x : {0.1f, 0.3f}) {
        object.GetTransform().SetPosition({x, 0, 0});
        Step();
    }
    EXPECT_NEAR(meter.velocity, 10, 0.01f);
    EXPECT_TRUE(Near(meter.direction, {1, 0, 0}));
}

TEST_F(ShooterUtility, AMeshFadesOnlyAfterItsDelay) {
    const Material& material = *object.AddComponent<MeshRenderer>().material;
    object.AddComponent<MeshFade>().fadeDelay = 2;
    RunFor(1.9);
    EXPECT_EQ(material.color.a, 1);
    // This ends at 2.5 seconds, half a second past the delay.
    RunFor(0.6);
    EXPECT_LT(material.color.a, 0.02f);
}

TEST_F(ShooterUtility, TheFreeLookTurnsWithinItsLimitsAndComesBack) {
    auto& look = object.AddComponent<FreeLookTest>();
    look.mainCamera = object.CreateChild("Main").AddComponent<Camera>();
    look.overlayCamera = object.CreateChild("Overlay").AddComponent<Camera>();
    look.overlayCamera->fieldOfView = 30;
    Input::Current().FeedControl(Control::LeftAlt, 1);
    Input::Current().FeedMouseMotion({}, {900, 0});
    Step();
    EXPECT_NEAR(look.mainCamera->GetTransform().EulerAngles().y, 50, 0.01f);
    // The overlay camera, with its narrower view, turns half as far as the main one.
    EXPECT_NEAR(look.overlayCamera->GetTransform().EulerAngles().y, 25, 0.01f);
    Input::Current().FeedControl(Control::LeftAlt, 0);
    RunFor(1);
    EXPECT_TRUE(Near(look.mainCamera->GetTransform().Forward(), Axis::Forward));
}

} // namespace
} // namespace gloomers::Ferrox
