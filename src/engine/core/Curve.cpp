/*
 * Sorts keys by time and interpolates between the two around the time asked for. Linear reuses the
 * same cubic by setting matching slopes.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace gloomers {

Curve::Curve(std::vector<Key> unsorted) : keys(std::move(unsorted)) {
    std::ranges::stable_sort(keys, {}, &Key::time);
}

Curve Curve::Linear(std::vector<Key> keys) {
    Curve curve(std::move(keys));
    for (std::size_t i = 1; i < curve.keys.size(); ++i) {
        Key& from = curve.keys[i - 1];
        Key& to = curve.keys[i];
        // Two keys at the same time form a jump, which has no slope.
        from.outSlope = to.inSlope = to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // The first key strictly later than the time, so the span below is above zero. Where keys
    // share a time, the last of them counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // Slopes are per unit of time, so they are multiplied by the span to fit t, which runs from 0
    // to 1.
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outSlope) +
           t * t * ((1 + 2 * rest) * next->value - rest * span * next->inSlope);
}

} // namespace gloomers
