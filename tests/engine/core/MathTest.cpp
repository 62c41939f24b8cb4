/*
 * Pins down the conventions of the maths helpers, curves and random numbers: which way rotations
 * turn, and what happens at poles, with NaN, outside a range and at different frame rates.
 */
#include "engine/core/Math.h"

#include "engine/core/Curve.h"
#include "engine/core/RandomGenerator.h"
#include "support/WorldFixture.h"

#include <cmath>
#include <set>

namespace gloomers {
namespace {

TEST(CoreMath, RotationsAreLeftHandedAndGoZThenXThenY) {
    EXPECT_TRUE(Near(Math::Euler(0, 90, 0) * Axis::Forward, Axis::Right));
    EXPECT_TRUE(Near(Math::Euler(90, 0, 0) * Axis::Forward, Axis::Down));
    // z takes right to up, x takes up to forward, y takes forward to right.
    EXPECT_TRUE(Near(Math::Euler(90, 90, 90) * Axis::Right, Axis::Right));
    // Up goes to left by z, stays there through x, and y then takes left to forward.
    EXPECT_TRUE(Near(Math::Euler(90, 90, 90) * Axis::Up, Axis::Forward));
}

TEST(CoreMath, EulerAnglesReadBackWithinOneTurn) {
    EXPECT_TRUE(Near(Math::EulerAngles(Math::Euler(-30, 400, -10)), {330, 40, 350}));
    // With x at 90 or -90 the y and z turns share an axis, and 170 can be written with other
    // angles too. The angles may thus read back differently, so the rotations are compared
    // instead.
    for (const Vec3& angles : {Vec3{90, 30, 20}, Vec3{-90, 200, 45}, Vec3{170, 10, 10}}) {
        const Quat rotation = Math::Euler(angles);
        EXPECT_LT(Math::Angle(Math::Euler(Math::EulerAngles(rotation)), rotation), 0.1f);
    }
}

TEST(CoreMath, DegenerateDirectionsGiveFiniteRotations) {
    for (const Vec3& forward : {Axis::Up, Axis::Down, Axis::Back, Vec3{1, 2, 3}})
        EXPECT_TRUE(Near(Math::LookRotation(forward) * Axis::Forward, glm::normalize(forward)));
    // A zero vector can't be normalised, so it needs an answer of its own.
    EXPECT_EQ(Math::LookRotation({}), Quat{});
    EXPECT_TRUE(Near(Math::FromToRotation(Axis::Up, Axis::Down) * Axis::Up, Axis::Down));
    // Direction and length blend apart: halfway between lengths 1 and 3 is 2, which is the length
    // of (1, 0, 1) times the root of 2.
    EXPECT_TRUE(Near(Math::Slerp(Axis::Right, Axis::Forward * 3.0f, 0.5f), Vec3{1, 0, 1} * std::sqrt(2.0f)));
}

TEST(CoreMath, LerpsClampAndConversionsSaturate) {
    EXPECT_EQ(Math::Lerp(2, 4, 7), 4);
    // NaN counts as 0 here and gives the start.
    EXPECT_EQ(Math::Lerp(2, 4, NAN), 2);
    EXPECT_EQ(Math::TruncateToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(Math::TruncateToInt(NAN), 0);
    // A half goes to the even neighbour.
    EXPECT_EQ(Math::RoundToInt(2.5), 2);
    EXPECT_EQ(Math::DeltaAngle(350, 10), 20);
}

TEST(CoreMath, SmoothDampingArrivesWithoutOvershootAtAnyFrameRate) {
    const auto after = [](int steps) {
        float value = 0;
        float velocity = 0;
        for (int i = 0; i < steps; ++i) {
            // The steps always add up to one second. The velocity is carried from call to call and
            // must start at zero for a new motion.
            value = Math::SmoothDamp(value, 10, velocity, 0.3f, 1.0f / static_cast<float>(steps));
            EXPECT_LE(value, 10);
        }
        return value;
    };
    EXPECT_GT(after(3), 9.8f);
    EXPECT_NEAR(after(3), after(240), 1e-3f);
}

TEST(CoreMath, CurvesFollowTheirSlopesAndStayFlatOutside) {
    const Curve eased{{0, 0}, {2, 4}};
    // The keys are given backwards, so the curve has to sort them.
    const Curve straight = Curve::Linear({{2, 4}, {0, 0}});
    // Flat ends ease the curve: a quarter of the way gives 3 * 0.0625 - 2 * 0.015625 = 0.15625,
    // times 4 is 0.625.
    EXPECT_FLOAT_EQ(eased.Evaluate(0.5f), 0.625f);
    EXPECT_FLOAT_EQ(straight.Evaluate(0.5f), 1);
    EXPECT_EQ(straight.Evaluate(-1), 0);
    EXPECT_EQ(straight.Evaluate(9), 4);
}

TEST(CoreRandom, RepeatsForASeedAndKeepsToItsRange) {
    RandomGenerator first(7);
    RandomGenerator second(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int value = first.Range(-2, 2);
        EXPECT_EQ(value, second.Range(-2, 2));
        seen.insert(value);
    }
    // The upper end is left out, so 2 never comes.
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    // An empty range gives its lower end.
    EXPECT_EQ(first.Range(5, 5), 5);
}

} // namespace
} // namespace gloomers
