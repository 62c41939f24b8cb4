#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <limits>
#include <numbers>

namespace gloomers {

// Space is left-handed: x right, y up, z forward. Vectors start at zero; rotations and matrices at the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Left{-1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Vec3 Back{0, 0, -1};
} // namespace Axis

/// Angles are in degrees throughout. Every lerp clamps its factor to [0, 1] unless its name says otherwise.
namespace Math {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Unlike std::clamp, tolerates `low > high` and turns NaN into `low`.
constexpr float Clamp(float value, float low, float high) {
    return !(value >= low) ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}
bool Approximately(float a, float b);
/// Wraps `value` into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);

// These conversions saturate at the ends of the integer range and turn NaN into 0.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);

constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// Normalised linear blend along the shorter arc.
Quat Lerp(Quat from, Quat to, float t);
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
Quat Slerp(Quat from, Quat to, float t);
/// Turns the direction and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

float MoveTowards(float current, float target, float maxDelta);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

/// Critically damped approach that never overshoots. The caller carries `velocity` from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec2 ClampMagnitude(Vec2 vector, float maxLength);
Vec3 ClampMagnitude(Vec3 vector, float maxLength);
inline float SqrMagnitude(Vec3 vector) {
    return glm::dot(vector, vector);
}
/// The vector with its height dropped.
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
/// In [0, 180]; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
float Angle(Quat a, Quat b);

/// The rotation about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
/// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that points z along `forward`; the identity when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);
/// Scales, then rotates, then translates.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// Smooth noise in [0, 1], 0.5 at whole coordinates.
float PerlinNoise(float x, float y);

} // namespace Math
} // namespace gloomers
