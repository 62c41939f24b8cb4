#pragma once

#include "engine/scene/World.h"

#include <iterator>
#include <stdexcept>

/// The current World's seeded random numbers.
namespace gloomers::Random {

/// In [0, 1).
inline float Value() {
    return World::Current().GetRandom().Value();
}
inline float Range(float low, float high) {
    return World::Current().GetRandom().Range(low, high);
}
/// In [low, highExclusive); `low` when that is empty.
inline int Range(int low, int highExclusive) {
    return World::Current().GetRandom().Range(low, highExclusive);
}
inline Vec2 InsideUnitCircle() {
    return World::Current().GetRandom().InsideUnitCircle();
}
inline Vec3 InsideUnitSphere() {
    return World::Current().GetRandom().InsideUnitSphere();
}
inline Vec3 OnUnitSphere() {
    return World::Current().GetRandom().OnUnitSphere();
}
/// One of `items`, of which there must be some.
template <class Items>
auto& Pick(Items& items) {
    if (std::empty(items))
        throw std::out_of_range("there is nothing to pick from");
    return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
}

} // namespace gloomers::Random
