/*
 * Works out the value of a track at a given time, and finds clips by name.
 */
#include "engine/animation/AnimationSet.h"

#include <algorithm>

namespace gloomers {

// `keys` must hold at least one key, since both ends are read.
Vec3 AnimationClip::Sample(const std::vector<Key>& keys, float time, bool stepped) const {
    if (loop)
        time = Math::Repeat(time, length);
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Before its first key and after its last, a loop is on the way from the last to the first.
    const Key wrappedLast = loop ? Key{keys.back().time - length, keys.back().value} : keys.front();
    const Key wrappedFirst = loop ? Key{keys.front().time + length, keys.front().value} : keys.back();
    const Key& from = next == keys.begin() ? wrappedLast : *(next - 1);
    const Key& to = next == keys.end() ? wrappedFirst : *next;
    // In a loop of 2 s with keys at 0.5 and 1.5, time 1.75 lies a quarter of the way from 1.5 to
    // the wrapped key at 2.5. Outside the keys of a clip that does not loop, both are the same
    // key, and this test avoids a division by zero.
    if (stepped || to.time <= from.time)
        return from.value;
    const float progress = (time - from.time) / (to.time - from.time);
    return Math::Lerp(from.value, to.value, linear ? progress : Math::SmoothStep(0, 1, progress));
}

std::optional<std::size_t> AnimationSet::FindClip(std::string_view name) const {
    const auto clip = std::ranges::find(clips, name, &AnimationClip::name);
    return clip == clips.end() ? std::nullopt : std::optional<std::size_t>(clip - clips.begin());
}

} // namespace gloomers
