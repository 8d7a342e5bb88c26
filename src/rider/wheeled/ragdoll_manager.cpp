/*
 * Drops the rider as a ragdoll when the bike crashes and puts the rider back on request, with a
 * networked variant that repeats both on the copies. The bike's isCrashed flag ties the parts
 * together: trigger parts raise it, the ragdoll polls it on update, and the reset control shows
 * while it is set. ResetMotor stands the bike up at once but only sets resetRider, so the ragdoll
 * returns to its rest poses in its own next update.
 */
#include "rider/wheeled/ragdoll_manager.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/net/net_client.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "riding/wheeled/companions.h"
#include "riding/wheeled/limb_solver.h"
#include "riding/wheeled/wheeled_bike.h"

namespace palun {
namespace {

// Compares the old trigger flag with the wanted state, so Rebuild runs only on a real change. With
// solid true and isTrigger true, the flag flips and the collider is rebuilt; a second call finds
// it false and skips that. SetLimp repeats every update during a crash, so this matters.
void SetSolid(Collider& collider, bool solid) {
  if (std::exchange(collider.isTrigger, !solid) == solid) collider.Rebuild();
}

}  // namespace

void RagdollManager::OnStart() {
  for (Collider* collider : Self().GetAllInChildren<Collider>()) colliders.emplace_back(collider);
  for (RigidBody* body : Self().GetAllInChildren<RigidBody>())
    rbs.emplace_back(body, body->Self().LocalPose());
  for (IK* solver : Self().GetAllInChildren<IK>()) ikScripts.emplace_back(solver);
  rbScript = Self().GetInParents<WheeledBike>();
  SetLimp(false);
}

void RagdollManager::OnUpdate(float /*dt*/) {
  if (!rbScript) return;
  // Crash comes before reset, so when both are pending in one update the rider ends up restored.
  if (rbScript->isCrashed) SetCrashedState();
  if (resetRider) ResetRiderState();
}

void RagdollManager::SetLimp(bool limp) {
  for (IK* solver : ikScripts) solver->hasCrashed = limp;
  for (Collider* collider : colliders) SetSolid(*collider, limp);
  for (const auto& [body, rest] : rbs) body->isKinematic = !limp;
}

// Callers make sure that rbScript is set. During a crash this runs on every update, and
// velocitySet lets only the first call hand over the bike's velocity; repeating it would keep
// overriding the fall. Restore rearms it.
void RagdollManager::SetCrashedState() {
  SetLimp(true);
  if (std::exchange(velocitySet, true)) return;
  // The default SIZE_MAX is cut to the number of bodies, while the networked rider's 1 throws just
  // the first.
  for (size_t i = 0; i < std::min(bodiesThrown_, rbs.size()); ++i)
    rbs[i].first->velocity = rbScript->rb->velocity;
}

void RagdollManager::Restore() {
  rbScript->isCrashed = velocitySet = false;
  SetLimp(false);
  for (const auto& [body, rest] : rbs) {
    body->Self().SetLocalPose(rest);
    body->Stop();
  }
}

void RagdollManager::ResetRiderState() {
  Restore();
  resetRider = false;
}

void RagdollManagerPhoton::DeclareCalls(NetworkView& view) {
  view.OnCall("OnPlayerCrashed", *this, &RagdollManagerPhoton::OnPlayerCrashed);
  view.OnCall("OnPlayerReset", *this, &RagdollManagerPhoton::OnPlayerReset);
}

void RagdollManagerPhoton::OnStart() {
  if (!View()) GetLog().Error("Objek induk tidak memiliki network view.");
  RagdollManager::OnStart();
  // Until the first stream arrives, a copy eases towards its own starting pose and so stays put.
  target_ = Self().WorldPose();
  Net(*this).sendRate = Net(*this).serializationRate = static_cast<int>(sendRate);
}

void RagdollManagerPhoton::OnUpdate(float dt) {
  if (!IsMine()) return Smooth(dt);
  // Both calls go out before the base update, which clears isCrashed and resetRider when it
  // restores the rider.
  if (rbScript && rbScript->isCrashed) Tell("OnPlayerCrashed");
  if (resetRider) Tell("OnPlayerReset");
  RagdollManager::OnUpdate(dt);
}

void RagdollManagerPhoton::OnPhysicsStep(float dt) {
  if (!IsMine()) Smooth(dt);
}

// Moves a copy by a share of the remaining way: at lerpSpeed 10, a dt of 0.02 gives 0.2, and from
// 0.1 upwards it lands on the target.
void RagdollManagerPhoton::Smooth(float dt) const {
  const float share = Clamp01(dt * lerpSpeed);
  if (share == 0) return;
  Self().SetWorldPose(
      {Lerp(Self().Position(), target_.position, share), Slerp(Self().Rotation(), target_.rotation, share)});
}

void RagdollManagerPhoton::Tell(const char* method) const {
  if (View()) View()->Call(method, Receivers::Others, View()->Id());
}

void RagdollManagerPhoton::OnPlayerCrashed(int viewID) {
  if (IsCopyOf(viewID)) SetCrashedState();
}

void RagdollManagerPhoton::OnPlayerReset(int viewID) {
  if (IsCopyOf(viewID)) Restore();
}

void RagdollManagerPhoton::WriteStream(NetStream& stream) {
  stream.Write(rbScript && rbScript->isCrashed, resetRider, Self().WorldPose());
}

void RagdollManagerPhoton::ReadStream(const NetStream& stream) {
  if (rbScript) stream.Read(rbScript->isCrashed, resetRider, target_);
}

void TriggerToCollider::OnTriggerEnter(Collider& other) {
  auto* bike = Self().GetInParents<WheeledBike>();
  if (bike && other.Self().Tag() != dontCollideWithTag) bike->isCrashed = true;
  SetSolidIfUnmanaged(true);
}

// Below a RagdollManager the trigger flags belong to SetLimp, so this part leaves them alone.
void TriggerToCollider::SetSolidIfUnmanaged(bool solid) const {
  if (!Self().GetInParents<RagdollManager>()) SetSolid(*Self().Get<Collider>(), solid);
}

void WheeledBikeReset::OnStart() {
  const Object* bike = GetScene().FindWithTag("Motor");
  if (!bike) return GetLog().Error("Player with tag 'Motor' not found.");
  rbController = bike->Get<WheeledBike>();
}

void WheeledBikeReset::OnUpdate(float /*dt*/) {
  SetTombolResetVisibility(rbController && rbController->isCrashed);
}

void WheeledBikeReset::SetTombolResetVisibility(bool visible) const { SetActive(TombolReset, visible); }

void WheeledBikeReset::ResetMotor() {
  auto* sensor = rbController ? rbController->Self().Get<CrashSensor>() : nullptr;
  if (!sensor) return GetLog().Error("Required components are not assigned or found on the currentBike.");
  if (!sensor->IsMine()) return;
  Object& bike = rbController->Self();
  auto* rider = bike.GetInChildren<RagdollManager>();
  if (rider) {
    // Or the stop that follows would count as another crash.
    sensor->rbSpeed = sensor->lateRbSpeed = 0;
    rider->resetRider = true;
  }
  // The bike goes to where the rider lies, raised by kUp, and keeps only its heading: a roll of 70
  // degrees is dropped, a yaw of 90 stays.
  bike.SetWorldPose(
      {(rider ? rider->Self() : bike).Position() + kUp, Euler(0, ToEuler(bike.Rotation()).y, 0)});
  rbController->rb->Stop();
  rbController->isCrashed = false;
  SetTombolResetVisibility(false);
}

void KeyBoardShortCuts::OnStart() {
  GetClock().targetFrameRate = 60;
  WheeledBikeReset::OnStart();
}

Object* KeyBoardShortCutsPhoton::FindInactiveObjectByName(std::string_view name) const {
  return GetScene().Find(name, Include::Hidden);
}

void KeyBoardShortCutsPhoton::OnStart() {
  WheeledBikeReset::OnStart();
  TombolReset = FindInactiveObjectByName("Reset");
  if (!TombolReset) GetLog().Error("The reset object named 'Reset' was not found.");
  SetTombolResetVisibility(false);
}

void KeyBoardShortCutsPhoton::OnUpdate(float dt) {
  WheeledBikeReset::OnUpdate(dt);
  if (GetInput().WentDown(Key::F) && rbController && rbController->isCrashed) ResetMotor();
}

}  // namespace palun
