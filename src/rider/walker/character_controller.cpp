/*
 * Turns input into the motion of a walking character. Each frame probes the surroundings, updates
 * health and animation, then reads buttons and axes into flags and axis values. The physics step
 * picks those fields up and turns them into the body's velocity, so it acts on whatever the last
 * frame left there. Collision callbacks lower health or knock the walker over, and the next
 * frame's health check is what notices a death. A lookup of the local player's controller and a
 * button that alternates two dances complete the code.
 */
#include "rider/walker/character_controller.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"

namespace palun {
namespace {

constexpr float kRunBeyond = 0.5f;
constexpr float kJumpDelay = 0.2f;
constexpr float kRollMultiplier = 1.5f;

}  // namespace

void JUCharacterController::OnCreate() {
  rb = KarakterRB = Self().Get<RigidBody>();
  if (!DirectionTransform) DirectionTransform = Self();
  // Offline the view stays empty, which is fine because SkipsFrame asks about ownership in the
  // online scene alone.
  if (!IsInMabarScene()) return GetLog().Info("Bukan scene InGameMabar: karakter tidak perlu jaringan.");
  // A networked walker's view may be on its root; a view added to a part of it would call every copy ours.
  photonView = Self().GetInParents<NetworkView>();
  if (!photonView) photonView = Self().Add<NetworkView>();
  GetLog().Info("NetworkView dipasang pada {}.", Self().Name());
}

bool JUCharacterController::SkipsFrame() const {
  return GetClock().timeScale == 0 || (IsInMabarScene() && !IsMine());
}

bool JUCharacterController::SkipsPhysicsStep() const { return IsDead || DisableAllMove || SkipsFrame(); }

// The order matters: HealthCheck settles IsDead before it is tested, and WallAheadCheck must
// precede StepCorrectionCalculation, which ignores steps behind a wall. A dead walker still gets
// its animator parameters.
void JUCharacterController::OnUpdate(float dt) {
  if (SkipsFrame()) return;
  GroundCheck();
  HealthCheck();
  SetAnimatorParameters();
  SetupDefaultLayersWeights(dt);
  if (IsDead) return;
  WallAheadCheck();
  if (DisableAllMove) {
    // SetupDefaultLayersWeights has already moved this weight towards zero in the same frame, so
    // here it fades faster than it does when fire mode ends.
    LegsLayerWeight = Lerp(LegsLayerWeight, 0, 8 * dt);
    return;
  }
  ControllerInputs();
  StepCorrectionCalculation();
  TurnTowardsInput(dt);
  UpdateWieldingWeights(dt);
}

// Each call may overwrite the velocity of the one before. Sliding replaces all of it, and the step
// correction comes last because it sets just the vertical part.
void JUCharacterController::OnPhysicsStep(float dt) {
  if (SkipsPhysicsStep()) return;
  Movement(dt);
  SlopeSlide();
  StepCorrectionMovement();
}

void JUCharacterController::ControllerInputs() {
  const auto* input = GetScene().Instance<WalkerInput>();
  if (!UseDefaultControllerInput || !input) return;
  // Keyboard and joystick are added together, so both pushed right give 2, which becomes 1. A
  // blocked axis keeps its last value rather than going to zero.
  if (!BlockHorizontalInput) HorizontalX = std::clamp(input->move.x, -1.0f, 1.0f);
  if (!BlockVerticalInput) VerticalY = std::clamp(input->move.y, -1.0f, 1.0f);
  ReadStance(*input);
  // Testing held rather than pressed makes the walker jump again after landing for as long as the
  // button stays down.
  if (input->jump.held && !IsJumping) Jump();
  JumpDelay(kJumpDelay, DecreaseSpeedOnJump);
  if (input->roll.pressed && EnableRoll) Roll();
  ReadPace(*input);
  if (!FiringMode) IsAiming = false;
  if (BlockFireModeOnCursorVisible && input->cursorVisible && !input->mobileControls) return;
  ReadItemUse(*input);
}

void JUCharacterController::ReadStance(const WalkerInput& input) {
  if (input.crouch.pressed) {
    // ReadPace has not run yet, so IsRunning is still the previous frame's. Clearing the build-up
    // makes a later sprint start from nothing.
    if (IsRunning && AutoRun) {
      IsRunning = false;
      CanSprint = true;
      sprintBuildUp_ = 0;
    }
    // Lying prone also sets IsCrouched, hence the extra test: prone goes to a crouch, and a plain
    // crouch goes to standing.
    !IsCrouched || IsProne ? Crouch() : GetUp();
  }
  if (input.prone.pressed) IsProne ? GetUp() : GoProne();
  // With the default of 45 degrees, crawling ends above 30. A limit of zero turns this check off.
  const bool tooSteepToCrawl = IsProne && MaxWalkableAngle > 0 && GroundAngle > MaxWalkableAngle / 1.5f;
  if (tooSteepToCrawl || (IsCrouched && input.run.held)) GetUp();
}

void JUCharacterController::ReadPace(const WalkerInput& input) {
  IsRunning = input.run.held && !WalkOnRunButton;
  ReadSprint(input);
  const bool pushedFar = std::max(std::abs(HorizontalX), std::abs(VerticalY)) > kRunBeyond;
  // Each axis is measured alone: a stick at (0.45, 0.45) walks although its length is 0.64. With
  // the default settings 0.8 runs, and holding the run button brings that back to a walk.
  if (AutoRun && !(WalkOnRunButton && input.run.held) && !IsCrouched && pushedFar) IsRunning = true;
  if (input.mobileControls && !BlockVerticalInput) SprintForwardOnRunButton(input);
}

// The run button sprints with the stick past half way, when the character is set up for it.
void JUCharacterController::ReadSprint(const WalkerInput& input) {
  const bool pushedFar = std::max(std::abs(HorizontalX), std::abs(VerticalY)) > kRunBeyond;
  const bool canSprint = SprintingSkill && !IsCrouched && CanSprint;
  if (input.run.held && canSprint && SprintOnRunButton && !FiringMode && pushedFar)
    IsRunning = sprintOnButton_ = true;
  // While the button stays down the sprint outlasts the stick falling back below half way. The
  // second test ends it on release even for a walker that is crouched or may not sprint.
  if ((!input.run.held && canSprint) || (input.run.released && SprintOnRunButton)) sprintOnButton_ = false;
}

// On a phone the run button alone, with the stick at rest, sets off straight ahead: sprinting when
// it is the sprint button, and walking when it is the button that walks.
void JUCharacterController::SprintForwardOnRunButton(const WalkerInput& input) {
  if (!input.run.held || HorizontalX != 0 || VerticalY != 0) return;
  if (SprintOnRunButton && !IsCrouched) sprintOnButton_ = true;
  IsMoving = true;
  IsRunning = sprintOnButton_ || !WalkOnRunButton;
  // The axis is read afresh each frame, so this does not accumulate: at 60 frames a second it
  // gives about 0.13. That is enough, since the direction is normalised and the pace comes from
  // the flags.
  VerticalY = Lerp(VerticalY, 1, std::clamp(8 * GetClock().frameTime, 0.0f, 1.0f));
}

void JUCharacterController::ReadItemUse(const WalkerInput& input) {
  IsAiming = FiringMode && input.aim.held;
  IsPunching = EnablePunchAttacks && !IsItemEquiped && input.shot.pressed;
  if ((input.shot.held || input.aim.held) && !IsRolling && LocomotionMode != Locomotion::Classic) {
    FiringMode = FiringModeIK = true;
  }
  // Comes last so that it overrides the lines above: by default, empty hands leave fire mode in
  // the same frame that a shot or aim button asked for it.
  if (BlockFireModeOnPunching && (IsPunching || !IsItemEquiped)) FiringMode = FiringModeIK = false;
}

void JUCharacterController::LocomotionModeController() {
  if (LocomotionMode == Locomotion::Classic) FiringMode = IsItemEquiped;
  if (LocomotionMode == Locomotion::AlwaysInFireMode) FiringMode = true;
}

void JUCharacterController::Movement(float dt) {
  LocomotionModeController();
  if (IsRagdolled) {
    IsAiming = FiringMode = CanMove = false;
    HorizontalX = VerticalY = LookWeightIK = ArmsWeightIK = 0;
    // Stops the following steps and the reading of input. LieLimp gives back both this and CanMove
    // when the walker gets up.
    DisableAllMove = true;
  }
  // Gives 4.5 m/s along the facing. FreeMovement leaves the velocity alone during a roll, so this
  // is not overwritten.
  if (IsRolling) MoveForward(kRollMultiplier);
  if (!CanMove) {
    VelocityMultiplier = 0;
    return;
  }
  AirControl(dt);
  IsMoving = HorizontalX != 0 || VerticalY != 0;
  FreeMovement(dt);
}

void JUCharacterController::SetAnimatorParameters() {
  // The values must stand in the order of kGaitParameters, as they are paired by index.
  const std::array<float, kGaitParameters.size()> gait{
      VelocityMultiplier,    IsMoving ? 1.0f : 0, IsJumping || !IsGrounded ? 1.0f : 0,
      IsCrouched ? 1.0f : 0, IsProne ? 1.0f : 0,  IsRolling ? 1.0f : 0};
  for (size_t i = 0; i < gait.size(); ++i) animator->SetParameter(kGaitParameters[i], gait[i]);
  // The jump's pose follows the body's rise and fall.
  animator->SetParameter("climb", rb ? rb->velocity.y : 0);
}

void JUCharacterController::SetupDefaultLayersWeights(float dt) {
  LegsLayerWeight = Lerp(LegsLayerWeight, FiringMode && !IsRolling && !DisableAllMove ? 1 : 0, 5 * dt);
}

void JUCharacterController::UpdateWieldingWeights(float dt) {
  LookWeightIK = FiringMode ? Lerp(LookWeightIK, 1, 5 * dt) : Lerp(LookWeightIK, 0, 6 * dt);
  // The arms move at a constant rate, taking half a second to rise fully and two seconds to sink.
  ArmsWeightIK = FiringModeIK && !IsRolling ? MoveTowards(ArmsWeightIK, 1, 2 * dt)
                                            : MoveTowards(ArmsWeightIK, 0, dt / 2);
}

// Returns whether it is one.
bool JUCharacterController::TouchZone(const Object& zone) {
  // Only health changes here; the next HealthCheck marks the walker dead and drops it. A ragdoll
  // zone costs no health, so the walker gets up again.
  if (zone.Tag() == "DeadZone") Kill();
  if (zone.Tag() == "RagdollZone") Ragdoll();
  return zone.Tag() == "DeadZone" || zone.Tag() == "RagdollZone";
}

void JUCharacterController::OnTriggerEnter(Collider& other) { TouchZone(other.Self()); }

void JUCharacterController::OnCollisionEnter(const Collision& collision) {
  const Object& other = collision.other.Self();
  const RigidBody* body = collision.other.Body();
  // TouchZone is tested first because it acts as well as answers: zones work even with physical
  // damage off. Things without a body, such as fixed scenery, do no harm.
  if (TouchZone(other) || !PhysicalDamage || !body ||
      std::ranges::count(PhysicalDamageIgnoreTags, other.Tag()) > 0)
    return;
  const Vec3 towardsContact = Normalize(collision.contacts.front().point - Self().Position());
  if (Dot(towardsContact, Normalize(body->velocity)) > -0.1f) return;  // it is not coming at us
  // A 100 kg body at 5 m/s gives 0.8 * 5 / 20 * 100 = 20. With the default limits that is too
  // little to cost health, but enough to knock the walker over.
  const float damage = PhysicalDamageMultiplier * Length(body->velocity) / 20 * body->mass;
  if (damage > PhysicalDamageStartAt) TakeDamage(damage);
  if (damage > RagdollStartAtDamage) Ragdoll();
}

// Only a player that this client owns through the network counts.
JUCharacterController* JUGameManager::GetPlayer() {
  if (player_) return player_;
  const Object* player = GetScene().FindWithTag("Player");
  const auto* view = player ? player->Get<NetworkView>() : nullptr;
  // Remembered only once it is ours; until then each call searches again and returns null.
  if (view && view->IsMine()) player_ = player->Get<JUCharacterController>();
  return player_;
}

void AnimationEmot::OnStart() { playPauseButton->onClick.Add(*this, &AnimationEmot::ToggleAnimation); }

Animator* AnimationEmot::WalkersAnimator() const {
  Object* walker = GetScene().FindWithTag("PlayerWalk");
  return walker ? walker->GetInChildren<Animator>() : nullptr;
}

void AnimationEmot::ToggleAnimation() {
  Animator* animator = WalkersAnimator();
  if (isJoystickMoving || !animator) return;
  // Takes the old value before the flip, so exactly one flag is set afterwards. The first press
  // gives "animroblox", the second "animpubg".
  isPubgPlaying = isRobloxPlaying;
  isRobloxPlaying = !isRobloxPlaying;
  animator->Play(isRobloxPlaying ? "animroblox" : "animpubg", 0.2f);
}

void AnimationEmot::StopAnimationsOnJoystickMove() {
  Animator* animator = WalkersAnimator();
  // Played only if a dance was on, so repeated calls while the stick moves do not restart the idle
  // pose.
  if (animator && (isRobloxPlaying || isPubgPlaying)) animator->Play("Neutral Idle", 0.2f);
  isRobloxPlaying = isPubgPlaying = false;
}

}  // namespace palun
