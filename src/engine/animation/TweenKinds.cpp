/*
 * Builds the concrete kinds of tween on top of Custom. Each supplies a function that runs once
 * when the delay is over, captures the starting value, and returns the blender that is then called
 * with the eased factor. Transform tweens share helpers that take a getter and a setter, so world
 * and local variants differ only in the members they pass. Paths are turned into a table of points
 * and distances before they are walked.
 */
#include "engine/animation/Tween.h"

#include "engine/scene/Transform.h"

#include <glm/gtx/spline.hpp>

#include <algorithm>

namespace gloomers::Tweens {
namespace {

using Getter = Vec3 (Transform::*)() const;
using Setter = void (Transform::*)(Vec3);

/// Exact at both ends, so that a finished tween leaves the very value that was asked for.
template <class T>
T Between(T from, T to, float factor) {
    // The shorter from + (to - from) * factor can miss the end: as floats, from 100000000 to 1 it
    // would give 0. Factors outside [0, 1] extrapolate, so 1.1 between 0 and 10 gives 11.
    return from * (1 - factor) + to * factor;
}

template <class T>
Tween Blend(const Tracked& target, T from, T to, float seconds, std::function<void(T)> set) {
    // Both ends are known already, so the outer function has nothing to read and only hands over
    // the blender.
    return Custom(target, seconds, [=] { return [=](float factor) { set(Between(from, to, factor)); }; });
}

Tween Change(Transform& target, Getter get, Setter set, Vec3 to, float seconds) {
    // The reference to the target is not followed after its death, because the tween checks the
    // target's lifetime before it calls either function.
    return Custom(target, seconds, [=, &target] {
        return [=, &target, from = (target.*get)()](float factor) { (target.*set)(Between(from, to, factor)); };
    });
}

Tween ChangeAxis(Transform& target, Getter get, Setter set, Along axis, float to, float seconds) {
    // Relies on X, Y and Z being numbered 0, 1 and 2, like the components of the vector.
    const auto index = static_cast<int>(axis);
    return Custom(target, seconds, [=, &target] {
        return [=, &target, from = (target.*get)()[index]](float factor) {
            // Read afresh for each step, so that another tween can move the other axes meanwhile.
            Vec3 value = (target.*get)();
            value[index] = Between(from, to, factor);
            (target.*set)(value);
        };
    });
}

Tween Turn(Transform& target, Getter get, Setter set, Vec3 to, float seconds) {
    return Custom(target, seconds, [=, &target] {
        const Vec3 from = (target.*get)();
        const Vec3 turn{Math::DeltaAngle(from.x, to.x), Math::DeltaAngle(from.y, to.y), Math::DeltaAngle(from.z, to.z)};
        // Adds the turn instead of blending towards `to`: from 350 to 10 the turn is 20, and the
        // angle ends at 370, which faces the same way.
        return [=, &target](float factor) { (target.*set)(from + turn * factor); };
    });
}

/// A Catmull-Rom curve, cut into straight pieces so that it can be walked by distance.
class Route {
public:
    // Needs at least one knot. Both lists grow together: `distances[i]` is the length of the way
    // from the start to `points[i]`, and never decreases.
    explicit Route(const std::vector<Vec3>& knots) : points{knots.front()}, distances{0} {
        constexpr int piecesPerSegment = 10;
        // The curve needs a neighbour on either side of a segment, so beyond the ends the first or
        // last knot is repeated.
        const auto knot = [&](int index) { return knots[std::clamp<int>(index, 0, std::ssize(knots) - 1)]; };
        for (int segment = 0; segment + 1 < std::ssize(knots); ++segment) {
            for (int piece = 1; piece <= piecesPerSegment; ++piece) {
                const Vec3 point = glm::catmullRom(knot(segment - 1), knot(segment), knot(segment + 1),
                                                   knot(segment + 2), static_cast<float>(piece) / piecesPerSegment);
                distances.push_back(distances.back() + glm::distance(points.back(), point));
                points.push_back(point);
            }
        }
    }

    // The share is clamped, so easing that overshoots rests at an end of the route, and
    // incremental passes after the first stay at its last point.
    Vec3 At(float share) const {
        const float distance = Math::Clamp01(share) * distances.back();
        // Finds the first point strictly beyond the distance. As the list starts with 0, `next` is
        // at least 1, and pieces of no length are skipped, so the interpolation has a real range.
        // With distances 0, 2 and 5, a distance of 3 gives `next` 2 and a point one third along
        // that piece.
        const auto next = std::ranges::upper_bound(distances, distance) - distances.begin();
        if (next == std::ssize(points))
            return points.back();
        return Math::Lerp(points[next - 1], points[next],
                          Math::InverseLerp(distances[next - 1], distances[next], distance));
    }

private:
    std::vector<Vec3> points;
    std::vector<float> distances;
};

} // namespace

Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set) {
    return Blend(target, from, to, seconds, std::move(set));
}

Tween Value(const Tracked& target, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set) {
    return Blend(target, from, to, seconds, std::move(set));
}

Tween Value(const Tracked& target, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set) {
    return Blend(target, from, to, seconds, std::move(set));
}

Tween Value(const Tracked& target, Color from, Color to, float seconds, std::function<void(Color)> set) {
    // The plain numbers select the float overload, whose factor then blends the colours.
    return Value(target, 0, 1, seconds, [=](float factor) { set(Math::Lerp(from, to, factor)); });
}

Tween Move(Transform& target, Vec3 to, float seconds) {
    return Change(target, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween LocalMove(Transform& target, Vec3 to, float seconds) {
    return Change(target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween MoveAxis(Transform& target, Along axis, float to, float seconds) {
    return ChangeAxis(target, &Transform::Position, &Transform::SetPosition, axis, to, seconds);
}

Tween LocalMoveAxis(Transform& target, Along axis, float to, float seconds) {
    return ChangeAxis(target, &Transform::LocalPosition, &Transform::SetLocalPosition, axis, to, seconds);
}

Tween Rotate(Transform& target, Vec3 degrees, float seconds) {
    return Turn(target, &Transform::EulerAngles, &Transform::SetEulerAngles, degrees, seconds);
}

Tween LocalRotate(Transform& target, Vec3 degrees, float seconds) {
    return Turn(target, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, degrees, seconds);
}

Tween Scale(Transform& target, Vec3 to, float seconds) {
    return Change(target, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween Path(Transform& target, std::vector<Vec3> points, float seconds) {
    return Custom(target, seconds, [&target, knots = std::move(points)]() mutable {
        // The route starts where the target is when the delay is over. The current position is
        // left out only if the first point equals it exactly.
        if (knots.empty() || knots.front() != target.Position())
            knots.insert(knots.begin(), target.Position());
        return [&target, route = Route(knots)](float factor) { target.SetPosition(route.At(factor)); };
    });
}

} // namespace gloomers::Tweens
