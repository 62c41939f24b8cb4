#pragma once

#include "engine/core/Math.h"

#include <limits>

namespace gloomers {

/// An axis-aligned box. It starts empty, and grows around what is added to it.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 center, Vec3 extents) { return {center - extents, center + extents}; }

    void Add(Vec3 point) { Add(Bounds{point, point}); }
    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3{} : max - min; }
    /// Half the size.
    Vec3 Extents() const { return Size() * 0.5f; }
    /// Zero inside the box.
    float DistanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, min, max)); }

    /// The box around this one after it has been moved.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty())
            return {};
        const glm::mat3 spread(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        return Around(matrix * Vec4(Center(), 1), spread * Extents());
    }
};

} // namespace gloomers
