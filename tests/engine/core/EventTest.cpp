/*
 * Checks who still hears an event: handlers end with their owner, and handlers may be added or
 * removed in the middle of a raise.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

namespace gloomers {
namespace {

struct Owner : Tracked {};

TEST(CoreEvent, SubscriptionsEndWithTheirOwnerEvenIfItsPlaceIsReused) {
    Event<int> event;
    int sum = 0;
    auto owner = std::make_unique<Owner>();
    const Ref<Owner> ref = owner.get();
    event.Add(owner.get(), [&](int value) { sum += value; });
    event.Raise(1);

    owner.reset();
    const Owner successor;
    event.Raise(10);

    // The 10 must not arrive; a handler that outlived its owner would make this 11.
    EXPECT_EQ(sum, 1);
    EXPECT_FALSE(ref);
    EXPECT_THROW(*ref, EmptyRefError);
}

TEST(CoreEvent, MayChangeWhileItIsRaised) {
    Event<> event;
    std::string calls;
    Subscription first{};
    Subscription second{};
    // The first raise gives "ac": b is removed before its turn, and d, added meanwhile, waits. The
    // second gives "cd".
    first = event.Add([&] {
        event.Remove(first);
        event.Remove(second);
        event.Add([&] { calls += "d"; });
        calls += "a";
    });
    second = event.Add([&] { calls += "b"; });
    event.Add([&] { calls += "c"; });

    event.Raise();
    event.Raise();

    EXPECT_EQ(calls, "accd");
}

} // namespace
} // namespace gloomers
