/*
 * Measures gaps, overlaps and hits between boxes, spheres and capsules. Separation is the centre
 * of it: it works in the obstacle's local frame, finds the nearest points of the round shape's
 * core segment and the obstacle's core box, and then takes off both radii. ClosestPoint, Sweep and
 * the overlap tests with a round shape build on it. Two boxes go through the separating-axis test
 * instead, and a ray at a box without a radius is clipped against its three pairs of planes.
 */
#include "engine/physics/RoundedBox.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gloomers {
namespace {

constexpr float Tiny = 1e-5f;
// Sweep's steps approach the surface without having to reach it, so a gap this small counts as
// contact.
constexpr float TouchingGap = 2e-4f;
constexpr float FaceTolerance = 1e-3f;
/// A move whose cosine to the surface normal is below this runs along the surface.
constexpr float GrazingCosine = 1e-3f;
constexpr int MaxSweepSteps = 24;

Vec3 ToLocal(const RoundedBox& shape, Vec3 point) {
    return glm::conjugate(shape.rotation) * (point - shape.centre);
}

/// The point of a segment that is nearest to a box around the origin. Along the segment the squared distance has a
/// rising slope that is linear between the box's planes, so its zero is bracketed and then solved for.
Vec3 NearestOnSegment(Vec3 start, Vec3 span, Vec3 half) {
    // Half the derivative of the squared distance, which has the same sign and the same zero. It
    // is 0 wherever the point lies inside the box.
    const auto slopeAt = [&](float t) {
        const Vec3 point = start + span * t;
        return glm::dot(point - glm::clamp(point, -half, half), span);
    };
    float low = 0.0f;
    float lowSlope = slopeAt(low);
    // A sphere's span is zero, so its slope is 0 and it leaves here, before any division.
    if (lowSlope >= 0.0f)
        return start;
    float high = 1.0f;
    float highSlope = slopeAt(high);
    if (highSlope <= 0.0f)
        return start + span;

    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(span[axis]) < Tiny)
            continue;
        // Each plane crossing inside the bracket replaces one of its ends. Once all planes are
        // done, none lies strictly between low and high, so the slope is linear there.
        for (const float plane : {-half[axis], half[axis]}) {
            const float t = (plane - start[axis]) / span[axis];
            if (t <= low || t >= high)
                continue;
            const float slope = slopeAt(t);
            (slope < 0.0f ? low : high) = t;
            (slope < 0.0f ? lowSlope : highSlope) = slope;
        }
    }
    // lowSlope is below zero and highSlope is not, so the divisor cannot be zero. Slopes of -2 and
    // 6 put the answer a quarter of the way from low to high.
    return start + span * (low + (high - low) * lowSlope / (lowSlope - highSlope));
}

/// The shortest way out through a face for a segment that cuts a box around the origin.
ShapeContact WayOut(Vec3 middle, Vec3 halfSpan, Vec3 half) {
    // How far the segment must move along each axis to clear the nearer face. With a half size of
    // 1, a middle at 0.8 and a half span of 0.5, that is 0.7.
    const Vec3 depths = half + glm::abs(halfSpan) - glm::abs(middle);
    int axis = 0;
    for (int other = 1; other < 3; ++other)
        if (depths[other] < depths[axis])
            axis = other;
    ShapeContact contact{-depths[axis], glm::clamp(middle, -half, half), Vec3{0.0f}};
    contact.normal[axis] = middle[axis] < 0.0f ? -1.0f : 1.0f;
    contact.point[axis] = contact.normal[axis] * half[axis];
    return contact;
}

/// The separating-axis test.
bool BoxesOverlap(const RoundedBox& a, const RoundedBox& b) {
    const glm::mat3 axesA = glm::mat3_cast(a.rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.rotation);
    const auto separates = [&](Vec3 axis) {
        // A vector times a matrix gives its dot product with each column, here the axis seen from
        // the box's own frame.
        const float reach =
            glm::dot(glm::abs(axis * axesA), a.halfExtents) + glm::dot(glm::abs(axis * axesB), b.halfExtents);
        // The cross product of parallel edges is about zero, and so are both sides of this test.
        // Tiny keeps rounding from passing that off as a separation.
        return std::abs(glm::dot(b.centre - a.centre, axis)) > reach + Tiny;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i]))
            return false;
        for (int j = 0; j < 3; ++j)
            if (separates(glm::cross(axesA[i], axesB[j])))
                return false;
    }
    return true;
}

std::optional<ShapeContact> CastRayAtBox(Vec3 origin, Vec3 direction, float maxDistance, const RoundedBox& box) {
    const Vec3 from = ToLocal(box, origin);
    const Vec3 along = glm::conjugate(box.rotation) * direction;
    float enter = std::numeric_limits<float>::lowest();
    float leave = maxDistance;
    Vec3 normal{0.0f};
    for (int axis = 0; axis < 3; ++axis) {
        const float half = box.halfExtents[axis];
        // A ray parallel to this pair of planes either misses for good or is not limited by them;
        // dividing by its component would blow up.
        if (std::abs(along[axis]) < Tiny) {
            if (std::abs(from[axis]) > half)
                return std::nullopt;
            continue;
        }
        // The face that the ray meets first looks against its direction. From -3 with direction +1
        // and a half size of 1, it enters at 2, leaves at 4 and gets the normal -1.
        const float facing = along[axis] > 0.0f ? -1.0f : 1.0f;
        const float nearPlane = (facing * half - from[axis]) / along[axis];
        leave = std::min(leave, (-facing * half - from[axis]) / along[axis]);
        if (nearPlane > enter) {
            enter = nearPlane;
            normal = Vec3{0.0f};
            normal[axis] = facing;
        }
    }
    // enter is negative when the ray starts inside the box or has left it behind. It exceeds leave
    // when the ray passes by or the box lies beyond maxDistance.
    if (enter < 0.0f || enter > leave)
        return std::nullopt;
    return ShapeContact{enter, origin + direction * enter, box.rotation * normal};
}

} // namespace

RoundedBox RoundedBox::Sphere(Vec3 centre, float radius) {
    return {.centre = centre, .radius = radius};
}

RoundedBox RoundedBox::Capsule(Vec3 a, Vec3 b, float radius) {
    const float length = glm::distance(a, b);
    // Caps that coincide give no direction to divide out, so the capsule becomes a sphere.
    if (length < Tiny)
        return Sphere(a, radius);
    return {(a + b) * 0.5f, Math::FromToRotation(Axis::Up, (b - a) / length), Axis::Up * (length * 0.5f), radius};
}

Vec3 RoundedBox::Reach() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y + glm::abs(axes[2]) * halfExtents.z +
           radius;
}

Vec3 RoundedBox::ClosestPoint(Vec3 point) const {
    const ShapeContact contact = Separation(Sphere(point, 0.0f), *this);
    return contact.distance <= 0.0f ? point : contact.point;
}

Vec3 RoundedBox::UppermostFaceAt(Vec3 point) const {
    const Vec3 local = ToLocal(*this, point);
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The fallback when the point lies on no face. Near an edge several faces pass the test, and
    // the largest y wins.
    Vec3 best = Axis::Down;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 normal = local[axis] < 0.0f ? -axes[axis] : axes[axis];
        if (std::abs(local[axis]) > halfExtents[axis] - FaceTolerance && normal.y > best.y)
            best = normal;
    }
    return best;
}

// `round` must be a sphere or capsule: its half extents are read as one segment, which for a box
// would be its diagonal.
ShapeContact Separation(const RoundedBox& round, const RoundedBox& obstacle) {
    const Vec3 half = obstacle.halfExtents;
    const Vec3 middle = ToLocal(obstacle, round.centre);
    const Vec3 halfSpan = glm::conjugate(obstacle.rotation) * (round.rotation * round.halfExtents);
    const Vec3 onSegment = NearestOnSegment(middle - halfSpan, halfSpan * 2.0f, half);
    const Vec3 onBox = glm::clamp(onSegment, -half, half);
    const float gap = glm::distance(onSegment, onBox);
    // Cores that touch or cross have no usable direction between their nearest points, so the
    // normal comes from the shallowest face.
    const ShapeContact cores =
        gap > Tiny ? ShapeContact{gap, onBox, (onSegment - onBox) / gap} : WayOut(middle, halfSpan, half);

    const Vec3 normal = obstacle.rotation * cores.normal;
    const Vec3 point = obstacle.centre + obstacle.rotation * cores.point + normal * obstacle.radius;
    // A core gap of 0.5 with radii of 0.3 and 0.1 leaves 0.1; crossed cores start below zero and
    // go deeper.
    return {cores.distance - round.radius - obstacle.radius, point, normal};
}

bool Overlap(const RoundedBox& a, const RoundedBox& b) {
    if (a.IsRound())
        return Separation(a, b).distance <= 0.0f;
    return b.IsRound() ? Separation(b, a).distance <= 0.0f : BoxesOverlap(a, b);
}

std::optional<ShapeContact> CastRay(Vec3 origin, Vec3 direction, float maxDistance, const RoundedBox& shape) {
    if (shape.radius == 0.0f)
        return CastRayAtBox(origin, direction, maxDistance, shape);
    const RoundedBox point = RoundedBox::Sphere(origin, 0.0f);
    return Overlap(point, shape) ? std::nullopt : Sweep(point, direction, maxDistance, shape);
}

std::optional<ShapeContact> Sweep(RoundedBox round, Vec3 direction, float maxDistance, const RoundedBox& obstacle) {
    // The gap is a convex function of the distance moved, so Newton's steps close it without ever passing the contact.
    const Vec3 start = round.centre;
    float moved = 0.0f;
    for (int step = 0;; ++step) {
        const ShapeContact contact = Separation(round, obstacle);
        // How much of each unit moved goes towards closing the gap, given a unit direction. Zero
        // or less means sliding along or leaving, which is why a touching shape can move away.
        const float closing = -glm::dot(direction, contact.normal);
        if (closing < GrazingCosine)
            return std::nullopt;
        if (contact.distance < TouchingGap || step == MaxSweepSteps)
            return ShapeContact{moved, contact.point, contact.normal};
        // A gap of 2 closing at 0.5 needs a move of 4. Against a flat face that lands at once;
        // around edges and curves the normal turns and further steps follow.
        moved += contact.distance / closing;
        if (moved > maxDistance)
            return std::nullopt;
        round.centre = start + direction * moved;
    }
}

} // namespace gloomers
