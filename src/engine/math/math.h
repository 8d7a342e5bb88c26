// Vectors, rotations and scalar helpers.
//
// Space is left-handed: x right, y up, z forward. Lengths are metres and angles degrees. A positive
// turn about x lowers the nose, about y turns right, about z rolls left.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace palun {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kIdentity{1, 0, 0, 0};

// Scalars

inline float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
inline float SinDeg(float degrees) { return std::sin(degrees * kDegToRad); }
inline float CosDeg(float degrees) { return std::cos(degrees * kDegToRad); }
// Every Lerp and Slerp clamps t to 0..1; glm::mix extrapolates.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float InverseLerp(float a, float b, float x) { return a == b ? 0 : Clamp01((x - a) / (b - a)); }
// 3t² - 2t³ on 0..1.
inline float SmoothStep(float t) {
  t = Clamp01(t);
  return t * t * (3 - 2 * t);
}
inline float MoveTowards(float x, float target, float maxDelta) {
  return std::abs(target - x) <= maxDelta ? target : x + std::copysign(maxDelta, target - x);
}
// x wrapped into 0..length.
inline float Repeat(float x, float length) {
  return std::clamp(x - std::floor(x / length) * length, 0.0f, length);
}
// The shortest turn from one angle to another, in -180..180.
inline float DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }
// The Lerp factor that closes a gap at `rate` per second whatever the frame length.
inline float Damping(float rate, float dt) { return 1 - std::exp(-rate * dt); }

// Vectors

inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float LengthSquared(Vec3 v) { return Dot(v, v); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
inline float Distance(Vec3 a, Vec3 b) { return Length(b - a); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// A vector too short to have a direction normalizes to zero.
Vec2 Normalize(Vec2 v);
Vec3 Normalize(Vec3 v);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 MoveTowards(Vec3 v, Vec3 target, float maxDistance);
// A critically damped spring that arrives in about smoothTime. `velocity` carries between calls.
Vec3 SmoothDamp(Vec3 v, Vec3 target, Vec3& velocity, float smoothTime, float dt);
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

// Rotations

// Turns about z, then x, then y.
Quat Euler(float x, float y, float z);
inline Quat Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
// The inverse of Euler, each angle in 0..360.
Vec3 ToEuler(Quat q);
Quat AngleAxis(float degrees, Vec3 axis);
// Looks along `forward` with the up axis as near `up` as that allows. Identity for a zero forward.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Slerp(Quat a, Quat b, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);
inline Quat Inverse(Quat q) { return glm::conjugate(q); }

struct Pose {
  Vec3 position = kZero;
  Quat rotation = kIdentity;

  bool operator==(const Pose&) const = default;
};

// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation = kIdentity, Vec3 scale = kOne);
inline Vec3 TransformPoint(const Mat4& m, Vec3 point) { return Vec3(m * Vec4(point, 1)); }

// The point of triangle (a, b, c) nearest to `point`, as the weights of a, b and c.
Vec3 NearestOnTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c);

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length

  Vec3 At(float distance) const { return origin + direction * distance; }
};

// An axis-aligned box; empty until it is given a point.
struct Bounds {
  Vec3 min{1e30f};
  Vec3 max{-1e30f};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Centre() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  void Add(Vec3 point) { Add(Bounds{point, point}); }
  void Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
  bool Overlaps(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
  }
  float DistanceTo(Vec3 point) const { return Distance(point, glm::clamp(point, min, max)); }
  Bounds Transformed(const Mat4& m) const;
};

}  // namespace palun
