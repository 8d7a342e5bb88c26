#include "rider/crash/ragdoll_activator.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/net/net_client.h"
#include "riding/arcade/online_bike.h"

namespace palun {

RigidBody* CrashDetector::Body() const { return bikeController->bikeReferences.BikeRb; }

bool CrashDetector::IsBottomContact(Vec3 point) const {
  const BikeReferences& parts = bikeController->bikeReferences;
  const Object& frame = *parts.LeanTransform;
  return frame.ToLocalPoint(point).y <= frame.ToLocalPoint(parts.collider->WorldBounds().Centre()).y;
}

void CrashDetector::OnCollisionEnter(const Collision& collision) {
  if (!Body() || collision.contacts.empty()) return;
  if (IgnoreBottomCollision && IsBottomContact(collision.contacts.front().point)) return;
  if (Length(collision.impulse) / Body()->mass > impactThreshold) ForceActivateRagdoll();
}

void CrashDetector::ForceActivateRagdoll() {
  if (std::exchange(hasCrashed_, true)) return;
  const Pose pose = bikeController->bikeReferences.LeanTransform->WorldPose();
  bikeRagdollInstance_ = GetScene().Instantiate(dummyBikePrefab, pose);
  characterRagdollInstance_ = GetScene().Instantiate(characterRagdollPrefab, pose);
  CopyPose(*characterRagdollInstance_);
  const auto [velocity, spin] = BikeMotion();
  for (Object* wreck : {bikeRagdollInstance_.Get(), characterRagdollInstance_.Get()}) {
    for (RigidBody* part : wreck->GetAllInChildren<RigidBody>()) {
      part->velocity = velocity;
      part->angularVelocity = spin;
    }
  }
  Self().SetActive(false);
  onRagdollActivated.Raise();
}

std::pair<Vec3, Vec3> CrashDetector::BikeMotion() const {
  if (!Body()) return {kZero, kZero};
  return {Body()->velocity, Body()->angularVelocity};
}

void CrashDetector::CopyPose(const Object& ragdoll) const {
  const auto* limp = ragdoll.Get<Animator>();
  if (!limp || !characterAnimator) return;
  for (int id = 0; id < kHumanBoneCount; ++id) {
    const Object* source = characterAnimator->GetBone(static_cast<HumanBone>(id));
    Object* bone = limp->GetBone(static_cast<HumanBone>(id));
    if (source && bone) bone->SetRotation(source->Rotation());
  }
}

void CrashDetector::ReEnableBike() {
  if (!hasCrashed_) return;
  for (Object* wreck : {bikeRagdollInstance_.Get(), characterRagdollInstance_.Get()}) {
    // Hidden at once, or the bike would come back inside it for the rest of the frame.
    if (wreck) wreck->SetActive(false).Destroy();
  }
  Self().SetActive(true);
  ArcadeBike& bike = *bikeController;
  bike.canAccelerate = true;
  if (bike.bikeAudio.engineSound) bike.bikeAudio.engineSound->pitch = bike.bikeAudio.minPitch;
  bike.bikeReferences.LeanTransform->SetLocalRotation(kIdentity);
  if (Body()) Body()->Stop();
  hasCrashed_ = false;
  onBikeReEnabled.Raise();
}

void RagdollActivator::OnUpdate(float /*dt*/) {
  if (!characterAnimatorObject_ || !characterAnimatorObject_->IsActive()) FindPoseSource();
}

void RagdollActivator::FindPoseSource() {
  characterAnimatorObject_ = GetScene().FindWithTag("Tpose");
  if (!characterAnimatorObject_) return GetLog().Warning("Tidak ada objek dengan tag 'Tpose'.");
  characterAnimator = characterAnimatorObject_->Get<Animator>();
  if (!characterAnimator) GetLog().Warning("Objek dengan tag 'Tpose' tidak memiliki Animator.");
}

void RagdollActivatorPhoton::OnCreate() {
  onRagdollActivated.Add(*this, &RagdollActivatorPhoton::TellCopies);
  onBikeReEnabled.Add(*this, &RagdollActivatorPhoton::TellCopies);
  Net(*this).playerEntered.Add(*this, &RagdollActivatorPhoton::TellNewcomer);
}

void RagdollActivatorPhoton::OnStart() {
  if (IsMine()) FindPoseSource();
}

void RagdollActivatorPhoton::OnUpdate(float /*dt*/) {
  if (IsMine() && (!characterAnimatorObject_ || !characterAnimatorObject_->IsActive())) FindPoseSource();
}

void RagdollActivatorPhoton::FindPoseSource() {
  characterAnimatorObject_ = GetScene().FindWithTag("Tpose");
  if (!characterAnimatorObject_) return GetLog().Warning("No object found with the tag 'Tpose'.");
  characterAnimator = characterAnimatorObject_->Get<Animator>();
  if (!characterAnimator) GetLog().Warning("The object tagged 'Tpose' has no Animator.");
}

// Only the owner judges a hit: a copy's body is placed, not pushed, and would feel hits that never were.
void RagdollActivatorPhoton::OnCollisionEnter(const Collision& collision) {
  if (IsMine()) CrashDetector::OnCollisionEnter(collision);
}

void RagdollActivatorPhoton::DeclareCalls(NetworkView& view) {
  view.OnCall("SyncCrash", *this, &RagdollActivatorPhoton::SyncCrash);
  view.OnCall("SyncCrashPlace", *this, &RagdollActivatorPhoton::SyncCrashPlace);
}

void RagdollActivatorPhoton::TellCopies() {
  if (IsMine() && View()) View()->Call("SyncCrash", Receivers::Others, HasCrashed());
}

// A state that left before the crash may still arrive after the call that told of it. The owner sends
// none while it lies crashed, so only one written well after the last is from after the reset.
void RagdollActivatorPhoton::ReadStream(const NetStream& stream) {
  constexpr float kStale = 0.5f;  // seconds
  bool crashed = false;
  if (!stream.Read(crashed)) return;
  const float written = std::exchange(lastStateTime_, View()->StateTime());
  if (crashed || View()->StateTime() > written + kStale) SyncCrash(crashed);
}

void RagdollActivatorPhoton::SyncCrash(bool crashed) {
  if (IsMine() || crashed == HasCrashed()) return;
  crashed ? ForceActivateRagdoll() : ReEnableBike();
}

// The bike lies hidden where it fell, its heading in the frame, as the stream would have said.
void RagdollActivatorPhoton::TellNewcomer(const NetPlayer& newcomer) {
  const Object* frame = bikeController ? bikeController->bikeReferences.Rotator.Get() : nullptr;
  if (!IsMine() || !HasCrashed() || !View() || !frame) return;
  View()->Call("SyncCrashPlace", newcomer, Self().Position(), Self().Rotation(), frame->Position(),
               frame->Rotation());
}

// The copy has stood where it was made, with no motion of its own: its wreck comes to rest where the
// owner's bike fell. The client has checked the numbers, and made the rotations whole.
void RagdollActivatorPhoton::SyncCrashPlace(Vec3 position, Quat rotation, Vec3 framePosition,
                                            Quat frameRotation) {
  Object* frame = bikeController ? bikeController->bikeReferences.Rotator.Get() : nullptr;
  if (IsMine() || HasCrashed() || !frame) return;
  Self().SetWorldPose({position, rotation});
  frame->SetWorldPose({framePosition, frameRotation});
  ForceActivateRagdoll();
}

std::pair<Vec3, Vec3> RagdollActivatorPhoton::BikeMotion() const {
  const auto* online = dynamic_cast<const ArcadeBikeControllerProPhoton*>(bikeController.Get());
  if (IsMine() || !online) return CrashDetector::BikeMotion();
  return {online->ShownVelocity(), kZero};
}

}  // namespace palun
