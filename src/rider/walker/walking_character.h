#pragma once

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

namespace palun {

class CapsuleCollider;
class Control;
class JoystickVirtual;

// The walker's buttons and axes, from the keyboard and the screen together.
class WalkerInput : public Component {
 public:
  struct Action {
    Key key = Key::None;
    Handle<Control> control;
    bool held = false, pressed = false, released = false;
  };

  void OnCreate() override { GetScene().SetInstance(this); }
  void OnUpdate(float dt) override;

  Handle<JoystickVirtual> joystick;
  Vec2 move{0};
  Action run{Key::LeftShift}, jump{Key::Space}, crouch{Key::X}, prone{Key::Z}, roll{Key::Q};
  Action shot, aim, reload;    // unbound: nobody carries a weapon
  bool mobileControls = true;  // the on-screen pads drive the walker, as on a phone
  bool cursorVisible = false;  // a desktop pointer is showing
};

// A person on foot: an upright capsule that walks, runs, crouches, crawls, jumps and rolls, climbs
// kerbs, slides off steep slopes, and can be knocked over. A controller puts these steps in order.
class WalkingCharacter : public Component {
 public:
  void TakeDamage(float damage) { health -= damage; }
  void Kill() { health = 0; }
  // Goes limp, and if alive gets up again where it lands.
  void Ragdoll();

  void OnDisable() override;

  Handle<RigidBody> rb;
  Handle<Object> DirectionTransform;  // the camera that "forward" is measured by, when there is none live
  Handle<Animator> animator;          // on the model, a child of this object
  Handle<CapsuleCollider> capsule;
  Template ragdollTemplate;

  float health = 100;
  float MaxWalkableAngle = 45;
  float HorizontalX = 0, VerticalY = 0;
  float VelocityMultiplier = 0;  // m/s
  float GroundAngle = 0;
  bool IsDead = false, DisableAllMove = false, CanMove = true, IsMoving = false;
  bool IsRunning = false, IsSprinting = false, CanSprint = true, ReachedMaxSprintSpeed = false;
  bool IsCrouched = false, IsProne = false, IsJumping = false, IsGrounded = true, IsRolling = false;
  bool IsRagdolled = false;
  bool SprintingSkill = true;      // it can sprint at all; a sprint never tires
  bool SprintOnRunButton = false;  // the run button sprints at once, with the stick past half way

 protected:
  void GroundCheck();
  void HealthCheck();
  void WallAheadCheck();
  void StepCorrectionCalculation();
  void TurnTowardsInput(float dt);
  void Crouch() { SetStance(true, false); }
  void GoProne() { SetStance(true, true); }
  void GetUp() { SetStance(false, false); }
  void Jump();
  void JumpDelay(float seconds, bool decreaseSpeed);
  void Roll();

  void MoveForward(float multiplier);
  void AirControl(float dt);
  void FreeMovement(float dt);
  void SlopeSlide();
  void StepCorrectionMovement();

  // Builds up while it runs flat out; at its end the run becomes a sprint.
  float sprintBuildUp_ = 0;
  bool sprintOnButton_ = false;  // sprinting because the run button says so, whatever the build-up

 private:
  Vec3 InputDirection() const;
  void SetStance(bool crouched, bool prone);
  Routine Rolling();
  Routine LieLimp();

  Vec3 groundNormal_ = kUp;
  bool wallAhead_ = false;
  float stepHeight_ = 0;
  double jumpTime_ = 0;
  Handle<Object> ragdoll_;
};

}  // namespace palun
