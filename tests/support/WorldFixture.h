#pragma once

#include "engine/core/Math.h"
#include "support/TestWorld.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace gloomers {

/// The base of every test that needs a World. An error in the log fails the test, and so does any exception that the
/// loop catches, unless the test owns up to it with `log.TakeErrors`.
class WorldFixture : public ::testing::Test, public TestWorld {
public:
    ~WorldFixture() override {
        Quit();
        EXPECT_THAT(log.UnexpectedErrors(), ::testing::IsEmpty());
    }
};

/// For `EXPECT_TRUE(Near(actual, {1, 2, 3}))`.
inline ::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    if (glm::distance(actual, expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x,
                                                        actual.y, actual.z, tolerance, expected.x, expected.y,
                                                        expected.z);
}

} // namespace gloomers
