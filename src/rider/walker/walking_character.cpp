/*
 * Holds the separate steps of a person on foot, which a controller calls in order. The probes run
 * first and store the ground normal, the wall ahead and the step height; the movement steps then
 * read these to set the body's velocity. Stance changes resize the capsule, and rolling and lying
 * limp are coroutines that hold a flag for as long as they last. Input is gathered from keyboard
 * and screen into actions with held, pressed and released states.
 */
#include "rider/walker/walking_character.h"

#include "engine/app.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "rider/walker/joystick_virtual.h"

namespace palun {
namespace {

// m/s
constexpr float kCrawlSpeed = 0.6f, kCrouchSpeed = 1.1f, kWalkSpeed = 1.5f, kRunSpeed = 4,
                kSprintSpeed = 6.5f;
constexpr float kJumpSpeed = 4.6f, kRollSpeed = 3;
constexpr float kSprintAfter = 2.5f, kRollSeconds = 0.7f, kLimpSeconds = 2.5f;  // seconds
constexpr float kHighestStep = 0.4f;
constexpr float kStandingHeight = 1.7f, kCrouchedHeight = 1.2f, kProneHeight = 0.6f;

std::optional<RayHit> Probe(const Component& walker, Vec3 offset, Vec3 direction, float distance) {
  return walker.GetApp().Service<Physics>().Raycast(
      {walker.Self().Position() + offset, direction}, distance,
      {.layers = ~MaskOf(Layer::Ragdoll), .ignore = &walker.Self()});
}

}  // namespace

void WalkerInput::OnUpdate(float /*dt*/) {
  move = GetInput().MoveAxes() + (joystick ? Vec2(joystick->Horizontal(), joystick->Vertical()) : Vec2(0));
  for (Action* action : {&run, &jump, &crouch, &prone, &roll, &shot, &aim, &reload}) {
    const bool held = GetInput().IsHeld(action->key) || (action->control && action->control->IsHeld());
    // Both edges compare with the last frame's held, so they must be worked out before it is
    // overwritten. Each lasts one update.
    action->pressed = held && !action->held;
    action->released = !held && action->held;
    action->held = held;
  }
}

void WalkingCharacter::OnDisable() {
  if (ragdoll_) ragdoll_->Destroy();
  IsRolling = IsRagdolled = IsJumping = false;
  HorizontalX = VerticalY = VelocityMultiplier = 0;
  GetUp();
  if (rb) rb->Stop();
}

void WalkingCharacter::GroundCheck() {
  // Starts 0.3 above the feet and reaches 0.15 below them. With no hit the normal points up and
  // the angle is 0, so no slide begins in the air.
  const std::optional<RayHit> ground = Probe(*this, kUp * 0.3f, -kUp, 0.45f);
  IsGrounded = ground.has_value();
  groundNormal_ = ground ? ground->normal : kUp;
  GroundAngle = Angle(groundNormal_, kUp);
}

void WalkingCharacter::HealthCheck() {
  IsDead = health <= 0;
  if (IsDead) Ragdoll();
}

void WalkingCharacter::WallAheadCheck() {
  wallAhead_ = Probe(*this, kUp * 0.5f, Self().Forward(), 0.4f).has_value();
}

void WalkingCharacter::StepCorrectionCalculation() {
  // Looks down from 0.4 m up, just ahead, and so finds tops between 0.08 and 0.4 m high. A 0.15 m
  // kerb is hit after 0.25, giving a step height of 0.15.
  const auto step =
      IsMoving && IsGrounded && !wallAhead_
          ? Probe(*this, Self().Forward() * 0.35f + kUp * kHighestStep, -kUp, kHighestStep - 0.08f)
          : std::nullopt;
  stepHeight_ = step && step->normal.y > 0.95f ? kHighestStep - step->distance : 0;
}

Vec3 WalkingCharacter::InputDirection() const {
  const Camera* camera = Camera::Current(GetScene());
  const Object& view = camera ? camera->Self() : *DirectionTransform;
  // Only the camera's yaw counts, so looking up or down does not tilt the direction.
  return Normalize(Euler(0, ToEuler(view.Rotation()).y, 0) * Vec3(HorizontalX, 0, VerticalY));
}

void WalkingCharacter::TurnTowardsInput(float dt) {
  const Vec3 direction = InputDirection();
  if (direction != kZero)
    Self().SetRotation(Slerp(Self().Rotation(), LookRotation(direction), dt * (IsProne ? 3 : 10)));
}

void WalkingCharacter::SetStance(bool crouched, bool prone) {
  IsCrouched = crouched;
  IsProne = prone;
  const float height = prone ? kProneHeight : crouched ? kCrouchedHeight : kStandingHeight;
  // The exchange stores the new height and compares the old one, so the collider is rebuilt only
  // on a change.
  if (!capsule || std::exchange(capsule->height, height) == height) return;
  // Half the height keeps the feet at the object's origin in each stance.
  capsule->centre = kUp * (height / 2);
  capsule->Rebuild();
}

void WalkingCharacter::Jump() {
  if (!IsGrounded || IsRolling) return;
  GetUp();
  IsJumping = true;
  jumpTime_ = GetClock().time;
  rb->velocity.y = kJumpSpeed;
}

// For that long after take-off the ground is still within reach, and must not count as a landing.
void WalkingCharacter::JumpDelay(float seconds, bool decreaseSpeed) {
  if (!IsJumping || !IsGrounded || GetClock().time - jumpTime_ < seconds) return;
  IsJumping = false;
  if (decreaseSpeed) VelocityMultiplier /= 2;
}

void WalkingCharacter::Roll() {
  if (IsGrounded && !IsRolling && !IsProne) StartRoutine(Rolling());
}

Routine WalkingCharacter::Rolling() {
  IsRolling = true;
  co_await Seconds(kRollSeconds);
  IsRolling = false;
}

void WalkingCharacter::MoveForward(float multiplier) {
  rb->velocity = Self().Forward() * kRollSpeed * multiplier + kUp * rb->velocity.y;
}

void WalkingCharacter::AirControl(float dt) {
  if (IsGrounded) return;
  const Vec3 level = rb->velocity * Vec3(1, 0, 1);
  // Steering can turn a jump but not speed it up: at 4 m/s the limit stays 4, while a standing
  // jump may reach walking speed. Taking the level part off again leaves the rise and fall
  // untouched.
  rb->velocity +=
      ClampLength(level + InputDirection() * 4.0f * dt, std::max(Length(level), kWalkSpeed)) - level;
}

void WalkingCharacter::FreeMovement(float dt) {
  // Any break in running or moving starts the 2.5 seconds again.
  sprintBuildUp_ = IsRunning && IsMoving && CanSprint ? sprintBuildUp_ + dt : 0;
  IsSprinting = sprintOnButton_ || sprintBuildUp_ >= kSprintAfter;
  const float pace = IsProne       ? kCrawlSpeed
                     : IsCrouched  ? kCrouchSpeed
                     : IsSprinting ? kSprintSpeed
                     : IsRunning   ? kRunSpeed
                                   : kWalkSpeed;
  VelocityMultiplier = MoveTowards(VelocityMultiplier, IsMoving && !wallAhead_ ? pace : 0, 14 * dt);
  ReachedMaxSprintSpeed = VelocityMultiplier >= kSprintSpeed;
  // Just after take-off the ground probe still hits, so without the IsJumping test the next line
  // would cancel the upward speed.
  if (!IsGrounded || IsRolling || IsJumping) return;
  const Vec3 along = Normalize(ProjectOnPlane(Self().Forward(), groundNormal_)) * VelocityMultiplier;
  // Follows the ground downhill and keeps a fall going, but removes upward speed.
  rb->velocity = {along.x, std::min(along.y, 0.0f) + std::min(rb->velocity.y, 0.0f), along.z};
}

void WalkingCharacter::SlopeSlide() {
  if (IsGrounded && GroundAngle > MaxWalkableAngle)
    rb->velocity = Normalize(ProjectOnPlane(-kUp, groundNormal_)) * kRunSpeed;
}

void WalkingCharacter::StepCorrectionMovement() {
  // A 0.15 m kerb lifts the body at 1.5 m/s.
  if (stepHeight_ > 0) rb->velocity.y = stepHeight_ * 10;
}

void WalkingCharacter::Ragdoll() {
  if (!IsRagdolled && ragdollTemplate) StartRoutine(LieLimp());
}

Routine WalkingCharacter::LieLimp() {
  IsRagdolled = true;
  ragdoll_ = GetScene().Instantiate(ragdollTemplate, Self().WorldPose());
  // The limbs inherit the motion, so this must come before the body is stopped.
  for (RigidBody* limb : ragdoll_->GetAllInChildren<RigidBody>()) limb->velocity = rb->velocity;
  animator->Self().SetActive(false);
  rb->Stop();
  // Waits at least once, then goes on in 2.5 second turns until health is above zero again.
  do co_await Seconds(kLimpSeconds);
  while (IsDead);
  // The walker gets up where the hips came to rest, which has to be read before the ragdoll is
  // destroyed.
  Self().SetPosition(ragdoll_->Get<Animator>()->GetBone(HumanBone::Hips)->Position());
  ragdoll_->Destroy();
  animator->Self().SetActive(true);
  IsRagdolled = DisableAllMove = false;
  CanMove = true;
}

}  // namespace palun
