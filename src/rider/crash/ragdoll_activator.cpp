#include "rider/crash/ragdoll_activator.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "riding/arcade/arcade_bike.h"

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
  for (Object* wreck : {bikeRagdollInstance_.Get(), characterRagdollInstance_.Get()}) {
    for (RigidBody* part : wreck->GetAllInChildren<RigidBody>()) {
      part->velocity = Body() ? Body()->velocity : kZero;
      part->angularVelocity = Body() ? Body()->angularVelocity : kZero;
    }
  }
  Self().SetActive(false);
  onRagdollActivated.Raise();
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

}  // namespace palun
