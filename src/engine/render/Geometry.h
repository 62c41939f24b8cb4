#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <algorithm>

namespace gloomers {

/// Small sums that the render code shares.
namespace Geometry {

constexpr float FullTurn = 2 * Math::Pi;

inline Vec3 UnitOr(Vec3 vector, Vec3 fallback) {
    const float squared = glm::dot(vector, vector);
    return squared > 1e-24f ? vector / std::sqrt(squared) : fallback;
}

inline Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c) {
    return UnitOr(glm::cross(b - a, c - a), {0, 1, 0});
}

/// Some unit vector at a right angle to a unit vector; a level one where there is a choice.
inline Vec3 Perpendicular(Vec3 unit) {
    return std::abs(unit.y) > 0.99f ? glm::normalize(glm::cross(unit, Vec3(0, 0, 1)))
                                    : glm::normalize(glm::cross(Vec3(0, 1, 0), unit));
}

inline Vec3 MovePoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

inline bool Mirrors(const Mat4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

/// Turns normals as `matrix` turns surfaces; it does not keep their length.
inline glm::mat3 NormalMatrix(const Mat4& matrix) {
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    return Mirrors(matrix) ? cofactors * -1.0f : cofactors;
}

inline float LargestScale(const Mat4& matrix) {
    return std::max({glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))});
}

/// Texture coordinates in metres, projected along the axis that `normal` is nearest to. Walls read upright.
inline Vec2 ProjectAlongAxis(Vec3 position, Vec3 normal) {
    const Vec3 weight = glm::abs(normal);
    if (weight.y >= weight.x && weight.y >= weight.z)
        return {position.x, position.z};
    if (weight.x > weight.z + 0.001f)
        return {normal.x > 0 ? position.z : -position.z, position.y};
    return {normal.z > 0 ? -position.x : position.x, position.y};
}

inline Color ToColor(Vec4 rgba) {
    return {rgba.r, rgba.g, rgba.b, rgba.a};
}

} // namespace Geometry
} // namespace gloomers
