// How an arcade bike stands on its two wheel rays.
#include "engine/app.h"
#include "riding/arcade/arcade_bike.h"
#include "riding/skidmarks.h"

namespace palun {
namespace {

constexpr float kDampedFrom = 0.05f;     // compression; a wheel that barely touches must not hold the bike
constexpr float kSnapAbsorption = 0.8f;  // share of the sinking speed that a snap removes
constexpr float kHardAlignRate = 50;     // per second, when bottomed out
constexpr float kWheelDropRate = 20;     // per second, in the air

// From one radius above the axle, down the tilted axis, to level ground.
float RayLength(float radius, float angle) { return radius + radius / CosDeg(angle); }

}  // namespace

// Must run before the first step that rides: compression divides by the ray lengths set here, and
// TurnFrame divides by the wheelbase. The body's built-in gravity goes off because AddGravity
// applies the bike's own.
void ArcadeBike::SetUpGroundContact() {
  const BikeReferences& parts = bikeReferences;
  if (parts.BikeRb) parts.BikeRb->useGravity = false;
  // Starting from the present state keeps the first step from reporting a landing or take-off that
  // did not happen.
  wasGrounded = bikeIsGrounded;
  // Fixed from here on, which is why a radius changed later raises or lowers the bike.
  front_.rayLength = RayLength(bikeGeometry.FrontWheelRadius, bikeGeometry.FrontWheelAngle);
  rear_.rayLength = RayLength(bikeGeometry.RearWheelRadius, bikeGeometry.RearWheelAngle);
  wheelbase = Distance(parts.FrontWheel->Position(), parts.RearWheel->Position());
  projectedBikeForward = Frame().Forward();
  projectedBikeUp = Frame().Up();
  projectedForwardOffsetAngle = Angle(
      Frame().Forward(), Normalize(parts.FrontWheelParent->Position() - parts.RearWheelParent->Position()));
  if (skidmarkController) skidmarkController->SkidmarkWidth = bikeGeometry.RearWheelWidth;
}

void ArcadeBike::AddGravity() { Body().AddAcceleration({0, -bikeSettings.gravity, 0}); }

// Compression is the share of a wheel's ray that the ground cuts off: a 0.6 m ray that hits at
// 0.45 m gives 0.25. A wheel off the ground counts as 0, so one wheel alone yields half its
// compression in the total.
void ArcadeBike::calculateSuspensionParams() {
  const auto compression = [](const Wheel& wheel, bool grounded) {
    return grounded ? Clamp01((wheel.rayLength - wheel.hit.distance) / wheel.rayLength) : 0;
  };
  front_.compression = compression(front_, frontWheelIsGrounded);
  rear_.compression = compression(rear_, rearWheelIsGrounded);
  compression_Total = (front_.compression + rear_.compression) / 2;

  const float frontCos = CosDeg(bikeGeometry.FrontWheelAngle), rearCos = CosDeg(bikeGeometry.RearWheelAngle);
  compressionForSnap = (front_.compression * frontCos + rear_.compression * rearCos) / 2;
  const float verticalTravel = (frontCos * front_.rayLength + rearCos * rear_.rayLength) / 2;
  // How far to lift the bike to bring it back to the limit. With 0.6 m of vertical travel, a
  // compression of 0.7 and a limit of 0.5, that is 0.12 m. It is negative while there is travel
  // left, so AddSuspension uses it only when bottomed out.
  snapDistance = verticalTravel * (compressionForSnap - bikeSuspension.MaxCompression);
}

// The ground's normal without its sideways part, so that a camber does not push the bike off line.
Vec3 ArcadeBike::SpringDirection() const {
  // With the front wheel alone on the ground, the push is straight up.
  const Vec3 normal = !rearWheelIsGrounded ? kUp : frontWheelIsGrounded ? groundNormal_ : rear_.hit.normal;
  const Vec3 wheelLine =
      Normalize(bikeReferences.FrontWheelParent->Position() - bikeReferences.RearWheelParent->Position());
  const Vec3 up = Normalize(kUp * Dot(Frame().Up(), Self().Up()));
  return Normalize(ProjectOnPlane(normal, Normalize(Cross(wheelLine, up))));
}

void ArcadeBike::AddSuspension(float dt) {
  if (!bikeIsGrounded) return;
  const Vec3 direction = SpringDirection();
  const float rising = Dot(direction, Body().velocity);
  const float stopping = std::abs(rising) / dt;  // a damper can at most stop the motion
  // Damping is positive while the bike rises and negative while it sinks, so subtracting it below
  // always works against the motion. Rising at 2 m/s with a DamperForce of 80 asks for 160 m/s²,
  // but in a step of 0.02 s 100 already stops the bike, and the clamp holds it there.
  const float damping = compression_Total < kDampedFrom
                            ? 0
                            : std::clamp(rising * bikeSuspension.DamperForce, -stopping, stopping);
  const float spring =
      bikeSuspension.SpringForce * compression_Total * (1 - bikeSuspension.groundStickFactor);

  const bool bottomedOut = compressionForSnap > bikeSuspension.MaxCompression;
  // The flag remembers the last step, so the bike is lifted once each time it bottoms out and not
  // again in every step it stays down. It must first come back within the limit.
  if (bottomedOut && !bikeSnappedToGround) {
    Self().SetPosition(Self().Position() + projectedBikeUp * snapDistance);
    reduceSurfaceNormalDownVelocity();
  }
  bikeSnappedToGround = bottomedOut;

  const float lean = ToEuler(bikeReferences.LeanTransform->LocalRotation()).z;
  Body().AddAcceleration(direction * (spring - damping) * CosDeg(lean));
}

void ArcadeBike::reduceSurfaceNormalDownVelocity() {
  // Only the part along projectedBikeUp shrinks: -5 m/s becomes -1, while the speed along the
  // surface is kept.
  Body().velocity -= Project(Body().velocity, projectedBikeUp) * kSnapAbsorption;
}

bool ArcadeBike::PlaceWheelOnGround(Wheel& wheel, const Object& parent, Object& model, float radius,
                                    float angle, float dt) {
  const float low = bikeSettings.isLowered ? bikeSettings.loweredHeight : 0;
  const Ray ray{parent.Position() + parent.Up() * (radius - low), -parent.Up()};
  const std::optional<RayHit> hit = GetApp().Service<Physics>().Raycast(
      ray, wheel.rayLength, {.layers = bikeSettings.drivableLayerMask, .ignore = &Self()});
  // A miss leaves wheel.hit as it was, so readers of the hit must look at the wheel's grounded
  // flag first, as the compression and SpringDirection do.
  if (!hit) {
    model.SetLocalPosition(Lerp(model.LocalPosition(), {0, low, 0}, dt * kWheelDropRate));
    wheel.groundNormal = kUp;
    return false;
  }
  model.SetLocalPosition({0, RayLength(radius, angle) - hit->distance - low, 0});
  wheel.hit = *hit;
  wheel.groundNormal = hit->normal;
  return true;
}

void ArcadeBike::calculateSurfaceParams() {
  bikeIsGrounded = frontWheelIsGrounded || rearWheelIsGrounded;
  // With neither wheel down this takes the rear's normal, which a miss in PlaceWheelOnGround sets
  // to straight up.
  groundNormal_ = frontWheelIsGrounded && rearWheelIsGrounded
                      ? Normalize(front_.groundNormal + rear_.groundNormal)
                      : (frontWheelIsGrounded ? front_ : rear_).groundNormal;

  // In the air or on the rear wheel alone, the line between the wheels says nothing of the slope:
  // a raised front wheel would read as a climb. The level heading stands in for it.
  if (!bikeIsGrounded || (rearWheelIsGrounded && isDoingWheelie)) {
    projectedBikeForward = Normalize(ProjectOnPlane(Frame().Forward(), kUp));
    projectedBikeUp = kUp;
  } else {
    const Vec3 wheelLine = bikeReferences.FrontWheel->Position() - bikeReferences.RearWheel->Position();
    projectedBikeForward = Normalize(ProjectOnPlane(Normalize(wheelLine), Frame().Right()));
    // Leaving out the normal's sideways part keeps a camber from rolling the bike. The last
    // projection makes up square to forward, as AlignRotator needs for its rotation.
    const Vec3 levelRight = Normalize(ProjectOnPlane(Frame().Right(), kUp));
    const Vec3 upright = Normalize(ProjectOnPlane(groundNormal_, levelRight));
    projectedBikeUp = Normalize(ProjectOnPlane(upright, projectedBikeForward));
  }

  // The exchange stores the new state and hands back the old one, so each landing or take-off
  // raises its event once.
  if (std::exchange(wasGrounded, bikeIsGrounded) != bikeIsGrounded) {
    (bikeIsGrounded ? bikeEvents.OnGrounded : bikeEvents.OnTakeOff).Raise();
  }
}

void ArcadeBike::AlignRotator(float dt) {
  // The frame's forward need not be parallel to the line between the wheels, so the target is
  // turned by the angle measured between them at set-up.
  const Vec3 forward = RotateVector(projectedBikeForward, -Frame().Right(), projectedForwardOffsetAngle);
  // At 50 per second a step of 0.02 s gives a share of 1, so a bottomed-out bike takes the
  // ground's angle at once.
  const float rate = compression_Total > bikeSuspension.MaxCompression ? kHardAlignRate
                     : bikeIsGrounded                                  ? bikeSettings.alignRotatorSpeed_Ground
                                                                       : bikeSettings.alignRotatorSpeed_Air;
  Frame().SetRotation(Slerp(Frame().Rotation(), LookRotation(forward, projectedBikeUp), rate * dt));
}

}  // namespace palun
