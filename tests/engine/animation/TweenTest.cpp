/*
 * Runs tweens in steps of an eighth of a second and compares values and completion counts with
 * those worked out by hand. Most tests use a linear count from 0 to 10 that writes to the
 * fixture's value, so the value is ten times the elapsed part. Killing, destroying, pausing and
 * chaining are checked by what no longer moves and by which completions are missing.
 */
#include "engine/animation/Tween.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "support/WorldFixture.h"

namespace gloomers {
namespace {

class AnimationTween : public WorldFixture {
protected:
    AnimationTween() { frameTime = 0.125; }

    Tween Count(float seconds) {
        return Tweens::Value(target, 0, 10, seconds, [this](float now) { value = now; })
            .SetEase(Ease::Linear)
            .OnComplete([this] { ++completions; });
    }

    Transform& target = SceneObject::Create("Target").GetTransform();
    // Outside the range of the count, so a value of 0 proves that the setter has run.
    float value = -1;
    int completions = 0;
};

TEST_F(AnimationTween, SetsOutAfterItsDelayFromWhereTheTargetIsThen) {
    Tweens::MoveAxis(target, Tweens::Along::X, 10, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
    Step(3);
    // Moved during the delay: the tween must start from x = 2, not 0. Half a second in, it has
    // covered three quarters of the 8 that remain and stands at 8, while y is left alone.
    target.SetPosition({2, 7, 0});
    Step(5);
    EXPECT_TRUE(Near(target.Position(), {8, 7, 0})) << "half the time is three quarters of the way by default";
    EXPECT_EQ(completions, 0);
    Step(20);
    EXPECT_EQ(target.Position(), Vec3(10, 7, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimationTween, Loops) {
    struct Case {
        LoopType type;
        float inSecondPass;
        float atEnd;
    };
    for (const auto& [type, inSecondPass, atEnd] :
         {Case{LoopType::Restart, 2.5f, 10}, Case{LoopType::Yoyo, 7.5f, 0}, Case{LoopType::Incremental, 12.5f, 20}}) {
        const Tween tween = Count(1).SetLoops(2, type);
        // 1.25 seconds is a quarter into the second pass: 2.5 from the start again, 7.5 on the way
        // back, or 12.5 when passes add up.
        Step(10);
        EXPECT_FLOAT_EQ(value, inSecondPass);
        Step(10);
        EXPECT_FLOAT_EQ(value, atEnd);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(AnimationTween, OnlyRealTimeRunsWhileTheGameIsPaused) {
    Time::SetScale(0);
    Count(1);
    Tweens::Scale(target, Vec3(2), 1).UseRealTime();
    Step(10);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(target.LocalScale(), Vec3(2));
}

TEST_F(AnimationTween, EndsWithoutCompletionWhenKilledOrItsTargetIsDestroyed) {
    Count(1).Then(Count(1));
    Step(2);
    // Drops the running count and the one queued behind it, so the value stays where two steps
    // brought it.
    Tweens::Kill(target);
    Step(20);
    EXPECT_FLOAT_EQ(value, 2.5f);

    const Tween tween = Count(1);
    Destroy(target.GetObject());
    Step(20);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(AnimationTween, ASequenceRunsInTurnAndFallsWithItsHead) {
    Tweens::Move(target, {4, 0, 0}, 1).Then(Tweens::Move(target, {4, 4, 0}, 1).SetEase(Ease::Linear));
    // 1.5 seconds: the first move is done and the second is halfway up.
    Step(12);
    EXPECT_TRUE(Near(target.Position(), {4, 2, 0}));

    const Tween head = Count(1);
    const Tween tail = head.Then(Count(1));
    head.Kill();
    Step();
    EXPECT_FALSE(tail.IsActive());
}

TEST_F(AnimationTween, CompleteAllSparesEndlessTweensAndThoseThatACompletionStarts) {
    Tween followUp;
    // The completion starts another tween on the same target while all are being completed;
    // finishing that one too would leave the scale at 1.
    Tweens::Scale(target, Vec3(0), 5).OnComplete([&] { followUp = Tweens::Scale(target, Vec3(1), 5); });
    const Tween endless = Count(1).SetLoops(Tween::forever);
    Tweens::CompleteAll();
    EXPECT_EQ(target.LocalScale(), Vec3(0));
    EXPECT_TRUE(followUp.IsActive());
    EXPECT_TRUE(endless.IsActive());
}

TEST_F(AnimationTween, AFailingTweenIsLoggedOnceAndStopsNoOther) {
    Tweens::Value(target, 0, 1, 1, [](float) { throw std::runtime_error("broken setter"); });
    Count(1);
    Step(10);
    // One entry for ten steps means that the tween was dropped after its first throw. The count
    // started behind it still completes.
    EXPECT_EQ(log.TakeErrors("broken setter"), 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimationTween, RotationTakesTheShorterWay) {
    target.SetLocalEulerAngles({0, 350, 0});
    Tweens::LocalRotate(target, {0, 10, 0}, 1).SetEase(Ease::Linear);
    // Halfway along the 20 degrees from 350 to 10 is straight ahead; the long way round would face
    // backwards.
    Step(4);
    EXPECT_TRUE(Near(target.Forward(), Axis::Forward));
}

TEST_F(AnimationTween, APathCurvesThroughItsPoints) {
    Tweens::Path(target, {{0, 0, 0}, {5, 4, 0}, {10, 0, 0}}, 1).SetEase(Ease::Linear);
    Step(3);
    // The first two points lie on a line that rises 0.8 for each unit of x, so a greater height
    // shows a curve.
    EXPECT_GT(target.Position().y, target.Position().x * 0.8f + 0.1f) << "above the straight line";
    Step();
    EXPECT_TRUE(Near(target.Position(), {5, 4, 0}));
    Step(4);
    EXPECT_TRUE(Near(target.Position(), {10, 0, 0}));
}

TEST(AnimationEase, EveryCurveLeavesAndReachesItsEndsSmoothly) {
    // Walks the enum by number, so its values must run without gaps from 0 and OutBounce must stay
    // the last.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
        EXPECT_NEAR(Eased(Ease{ease}, 0.002f), 0, 0.02f) << ease;
        EXPECT_NEAR(Eased(Ease{ease}, 0.998f), 1, 0.02f) << ease;
    }
    EXPECT_FLOAT_EQ(Eased(Ease::InQuint, 0.5f), 1.0f / 32);
}

} // namespace
} // namespace gloomers
