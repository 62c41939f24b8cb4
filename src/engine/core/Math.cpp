/*
 * Implements the numeric, vector, angle and rotation helpers on top of glm, giving a defined
 * result for degenerate input such as a zero vector or an empty range. The templates in the
 * unnamed namespace hold the arithmetic that the float, Vec2 and Vec3 overloads share. Angle
 * wrapping rests on Repeat, and integer conversion on TruncateToInt. Nothing is kept between
 * calls; the velocity of SmoothDamp lives with the caller.
 */
#include "engine/core/Math.h"

#include <stb/stb_perlin.h>

#include <algorithm>
#include <cmath>

namespace gloomers::Math {
namespace {

constexpr float ShortestDirection = 1e-5f;

template <class V>
V NormalizedOrZero(V vector) {
    const float length = glm::length(vector);
    // A NaN length fails this comparison too, so it also gives zero.
    return length > ShortestDirection ? vector / length : V{0};
}

template <class V>
V Shortened(V vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength && length > 0 ? vector * (maxLength / length) : vector;
}

template <class V>
V StepTowards(V current, V target, float maxDistance) {
    const float distance = glm::length(target - current);
    // The test for 0 matters when maxDistance is negative, which steps away from the target and
    // would otherwise divide by zero.
    return distance <= maxDistance || distance == 0 ? target : current + (target - current) * (maxDistance / distance);
}

// Solves the critically damped spring exactly over the step, so frame length hardly affects the
// path. From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5, omega is 2 and decay 0.368; the
// result is about 2.64 and the velocity 7.36.
template <class V>
V Damp(V current, V target, V& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0)
        return current;
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const V offset = current - target;
    const V impulse = (velocity + offset * omega) * deltaTime;
    velocity = (velocity - impulse * omega) * decay;
    const V remaining = (offset + impulse) * decay;
    // Offsets pointing opposite ways mean that the step passed the target, so it ends there at
    // rest.
    if (glm::dot(offset, remaining) < 0) {
        velocity = V{0};
        return target;
    }
    return target + remaining;
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Crossing with an axis nearly parallel to the direction would give almost zero, so steep
    // directions use Right instead of Up.
    return glm::normalize(glm::cross(direction, std::abs(direction.y) < 0.9f ? Axis::Up : Axis::Right));
}

} // namespace

bool Approximately(float a, float b) {
    // The tolerance is absolute up to magnitude 1 and relative above it: at 1000 it is 0.001.
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1.0f});
}

float Repeat(float value, float length) {
    if (length <= 0)
        return 0;
    // Floor rather than truncation makes negatives wrap upwards: -30 with length 360 gives 330.
    const float wrapped = value - std::floor(value / length) * length;
    // For a tiny negative value the sum can round to length itself, which must become 0 to stay in
    // the half-open range.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // With length 3, a value of 5 is on its way back and gives 3 - |5 - 3| = 1.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Converting an out-of-range double to int is undefined, so the clamp comes first; NaN would
    // pass through the clamp and is caught before it.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so flipping `to` on a negative dot
    // product takes the shorter way.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    // Without a direction there is nothing to turn, so this falls back to a straight blend.
    if (fromLength <= ShortestDirection || toLength <= ShortestDirection)
        return Lerp(from, to, t);
    return Slerp(Quat{}, FromToRotation(from, to), t) * (from / fromLength) * Lerp(fromLength, toLength, t);
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20.
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    return StepTowards(current, target, maxDelta);
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
    return StepTowards(current, target, maxDistance);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    return StepTowards(current, target, maxDistance);
}

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    const float angle = Angle(current, target);
    // Slerp clamps its factor, so a negative maxDegrees stays at `current` instead of turning
    // away.
    return angle <= maxDegrees ? target : Slerp(current, target, maxDegrees / angle);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec2 Normalized(Vec2 vector) {
    return NormalizedOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return NormalizedOrZero(vector);
}

Vec2 ClampMagnitude(Vec2 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

Vec3 ClampMagnitude(Vec3 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    // The normal may have any length; a zero normal leaves the vector unchanged.
    return vector - unit * glm::dot(vector, unit);
}

float Angle(Vec3 a, Vec3 b) {
    const float sine = glm::length(glm::cross(a, b));
    const float cosine = glm::dot(a, b);
    // Both terms carry the same product of lengths, so the inputs need not be unit vectors, and
    // atan2 stays accurate near 0 and 180 degrees.
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * Rad2Deg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // The absolute value treats a quaternion and its negative as one rotation, which keeps the
    // angle within 180 degrees.
    return 2 * std::atan2(glm::length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * Rad2Deg;
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * Deg2Rad;
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vec3& right = axes[0];
    const Vec3& forward = axes[2];
    // This is the cosine of the pitch. It scales both arguments of the yaw and roll atan2 calls
    // below, so it cancels out there until it nears zero.
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn; call it yaw.
        radians.y = std::atan2(-right.z, right.x);
    }
    const Vec3 degrees = radians * Rad2Deg;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{0} ? Quat{} : glm::angleAxis(degrees * Deg2Rad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{0})
        return {};
    const Vec3 right = Normalized(glm::cross(up, forward));
    // `up` is zero or parallel to `forward`, so it cannot settle the roll; the direct turn from z
    // is used instead.
    if (right == Vec3{0})
        return FromToRotation(Axis::Forward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3{right, glm::cross(forward, right), forward}));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    // For opposite directions both the cross product and 1 + cosine vanish, so a half turn about
    // some perpendicular axis stands in.
    if (cosine < -0.999999f)
        return AngleAxis(180, AnyPerpendicular(from));
    // Normalising this sum halves the angle, as a quaternion needs: at 90 degrees, w = 1 and a
    // unit axis become 0.707 each. A zero input gives the identity.
    return glm::normalize(Quat{1 + cosine, glm::cross(from, to)});
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

float PerlinNoise(float x, float y) {
    constexpr float period = 256;
    // The noise lattice repeats every 256 units, so wrapping keeps large coordinates in range
    // without changing the pattern.
    return Clamp01(0.5f + 0.5f * stb_perlin_noise3(Repeat(x, period), Repeat(y, period), 0, 0, 0, 0));
}

} // namespace gloomers::Math
