#pragma once

#include <initializer_list>
#include <vector>

namespace gloomers {

/// A value over time: cubic Hermite segments between keys, flat beyond the first and the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
    explicit Curve(std::vector<Key> keys);

    /// Straight lines between the keys, whatever their slopes say.
    static Curve Linear(std::vector<Key> keys);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys; ///< Sorted by time.
};

} // namespace gloomers
