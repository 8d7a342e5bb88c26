/*
 * Vector and rotation helpers that give degenerate input a defined answer instead of NaN.
 * Normalize returns exactly kZero for a vector without a direction, and AngleAxis and LookRotation
 * compare against that to fall back to identity or another axis. Rotations are built from these
 * two where possible, and results that could drift from unit length are normalized again.
 */
#include "engine/math/math.h"

#include <limits>

namespace palun {
namespace {

constexpr float kShortestDirection = 1e-5f;

// For a unit `v`. Near the vertical, the cross product with kUp would almost vanish, so kForward
// takes its place.
Vec3 AnyPerpendicular(Vec3 v) { return Normalize(Cross(std::abs(v.y) < 0.9f ? kUp : kForward, v)); }

float WrapDegrees(float radians) {
  const float degrees = Repeat(radians * kRadToDeg, 360);
  // Repeat can return 360 itself: a tiny negative angle plus 360 rounds to it.
  return degrees >= 360 ? 0 : degrees;
}

}  // namespace

Vec3 SmoothDamp(Vec3 v, Vec3 target, Vec3& velocity, float smoothTime, float dt) {
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-omega * dt);
  const Vec3 offset = v - target;
  // This is the exact solution of the spring's motion over dt, not an integration step, so a long
  // frame does not make it overshoot wildly or blow up.
  const Vec3 drift = (velocity + offset * omega) * dt;
  velocity = (velocity - drift * omega) * decay;
  return target + (offset + drift) * decay;
}

Vec2 Normalize(Vec2 v) { return Vec2(Normalize(Vec3(v, 0))); }

Vec3 Normalize(Vec3 v) {
  const float length = Length(v);
  return length > kShortestDirection ? v / length : kZero;
}

Vec3 Project(Vec3 v, Vec3 onto) {
  const float lengthSquared = LengthSquared(onto);
  // Dividing by the squared length means `onto` need not be a unit vector.
  return lengthSquared < std::numeric_limits<float>::min() ? kZero : onto * (Dot(v, onto) / lengthSquared);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

Vec3 ClampLength(Vec3 v, float maxLength) {
  const float length = Length(v);
  return length > maxLength ? v * (maxLength / length) : v;
}

Vec3 MoveTowards(Vec3 v, Vec3 target, float maxDistance) {
  return Distance(v, target) <= maxDistance ? target : v + ClampLength(target - v, maxDistance);
}

float Angle(Vec3 a, Vec3 b) {
  const float lengths = std::sqrt(LengthSquared(a) * LengthSquared(b));
  // Rounding can push the cosine just past 1, where acos gives NaN.
  return lengths < 1e-15f ? 0 : std::acos(std::clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  // From kForward to kRight about kUp the cross product points up, giving +90.
  return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat Euler(float x, float y, float z) {
  // The rightmost factor acts first.
  return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Vec3 ToEuler(Quat q) {
  const Mat3 m = glm::mat3_cast(q);
  // The third column is where forward ends up. The hypotenuse is not negative, so pitch stays
  // within 90 degrees of level; a pitch of -30 comes back as 330.
  const float cosPitch = std::hypot(m[2].x, m[2].z);
  const float pitch = std::atan2(-m[2].y, cosPitch);
  // Looking straight up or down, yaw and roll share an axis: report it all as yaw.
  if (cosPitch < 1e-4f) return {WrapDegrees(pitch), WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
  return {WrapDegrees(pitch), WrapDegrees(std::atan2(m[2].x, m[2].z)),
          WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalize(axis);
  return axis == kZero ? kIdentity : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalize(forward);
  if (forward == kZero) return kIdentity;
  Vec3 right = Normalize(Cross(up, forward));
  if (right == kZero) right = AnyPerpendicular(forward);
  return glm::normalize(glm::quat_cast(Mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalize(from);
  to = Normalize(to);
  const float cosine = Dot(from, to);
  // For opposite directions the formula below shrinks to a zero quaternion, and any perpendicular
  // axis serves for the half turn.
  if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
  // 1 + cosine and the cross product are the half angle's cosine and sine parts, both scaled by
  // the same factor, which normalizing removes.
  return glm::normalize(Quat(1 + cosine, Cross(from, to)));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // q and -q are the same rotation; the absolute value picks the shorter turn, so the result is 0
  // to 180.
  return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const Mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

// Tries the corners and edges in turn, then the inside. With a (0,0,0), b (2,0,0), c (0,2,0) and p
// (1,-1,0), d1 is 2, d3 is -2 and vc is -8, so edge ab answers with t = 0.5 and weights (0.5, 0.5,
// 0).
Vec3 NearestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return {1, 0, 0};
  const Vec3 bp = p - b;
  const float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return {0, 1, 0};
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) {
    const float t = d1 / (d1 - d3);
    return {1 - t, t, 0};
  }
  const Vec3 cp = p - c;
  const float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return {0, 0, 1};
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) {
    const float t = d2 / (d2 - d6);
    return {1 - t, 0, t};
  }
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) {
    const float t = (d4 - d3) / ((d4 - d3) + (d5 - d6));
    return {0, 1 - t, t};
  }
  const float scale = 1 / (va + vb + vc);
  return {va * scale, vb * scale, vc * scale};
}

Bounds Bounds::Transformed(const Mat4& m) const {
  if (IsEmpty()) return {};
  const Vec3 centre = TransformPoint(m, Centre());
  const Vec3 half = Size() * 0.5f;
  // Absolute values add up how far the turned box reaches along each axis: a cube of half size 1
  // turned 45 degrees about y reaches about 1.41 in x and z, and 1 in y.
  const Vec3 reach =
      glm::abs(Vec3(m[0])) * half.x + glm::abs(Vec3(m[1])) * half.y + glm::abs(Vec3(m[2])) * half.z;
  return {centre - reach, centre + reach};
}

}  // namespace palun
