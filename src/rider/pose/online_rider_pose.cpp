/*
 * Poses an online bike's rider in one of two ways, chosen by whether this client owns it. The
 * owner works the pose out from its bike and writes world poses to the stream. A copy checks what
 * it reads, turns it into poses relative to a seat, files them in a timeline and plays them back
 * laid out on its own seat. Both ends rely on the same fixed order of transforms. A separate
 * start-up component fills an online rider from an offline one.
 */
#include "rider/pose/online_rider_pose.h"

#include "engine/app.h"
#include "engine/net/net_client.h"

namespace palun {
namespace {

constexpr int kSendRate = 60, kSerializationRate = 30;  // per second, for the whole service
constexpr float kClockSlack = 0.25f;                    // seconds the copy's clock may fall behind

// Placed undoes this. With an unturned frame at (10, 0, 5), a pose at (10, 1, 5) becomes (0, 1,
// 0); placed on an unturned seat at (12, 0, 5), it lands at (12, 1, 5).
Pose Relative(const Pose& frame, const Pose& pose) {
  const Quat back = glm::inverse(frame.rotation);
  return {back * (pose.position - frame.position), back * pose.rotation};
}

Pose Placed(const Pose& frame, const Pose& relative) {
  return {frame.position + frame.rotation * relative.position, frame.rotation * relative.rotation};
}

// NaN or infinity would spread through the blends that follow, and a quaternion of almost no
// length cannot be normalized, which ReadStream does to the seat's.
bool IsSane(const Pose& pose) {
  const Quat& r = pose.rotation;
  return IsFinite(pose.position) && IsFinite(Vec3(r.x, r.y, r.z)) && std::isfinite(r.w) &&
         glm::length(r) > 0.5f;
}

}  // namespace

// The order is the stream's format: WriteStream sends by it, and ReadStream takes element 10,
// hipNormalSpeedTarget, as the seat. If an entry is added, removed or moved, kStreamed and that
// index must follow, on both ends.
std::array<Object*, BikerAnimationControllerPhoton::kStreamed> BikerAnimationControllerPhoton::Streamed()
    const {
  return {leftLegHint_rig,       rightLegHint_rig,      hipTarget_rig,          spineRootTarget_rig,
          spineTipTarget_rig,    rightLegTarget_rig,    leftLegTarget_rig,      rightHandTarget_rig,
          leftHandTarget_rig,    hipIdleTarget,         hipNormalSpeedTarget,   hipHighSpeedTarget,
          hipInAirTarget,        hipReverseTarget,      spineIdleTarget,        spineNormalSpeedTarget,
          spineHighSpeedTarget,  spineReverseTarget,    leftlegIdleTarget,      leftlegInMotionTarget,
          leftlegReverseTarget,  rightlegIdleTarget,    rightlegInMotionTarget, rightlegReverseTarget,
          leftHandReverseTarget, rightHandReverseTarget};
}

void BikerAnimationControllerPhoton::OnStart() {
  copyClock_ = static_cast<float>(GetClock().time);
  Net(*this).sendRate = kSendRate;
  Net(*this).serializationRate = kSerializationRate;
  // A copy stops here: it never runs PoseForBike, so it needs neither rest positions nor a
  // starting pose. For the owner the tagged targets come first, because the later steps read
  // through those links.
  if (!IsMine()) return;
  FindTargetsByTag(GetScene());
  StoreKneeHints();
  StoreReverseFeet();
  InitializeRigTargets();
  InitializeTargets();
}

// Fuller than the offline start: whole local poses, hands included.
void BikerAnimationControllerPhoton::InitializeTargets() {
  const auto take = [](Object* rig, const Object* pose) {
    if (rig && pose) rig->SetLocalPose(pose->LocalPose());
  };
  take(hipTarget_rig, hipIdleTarget);
  take(spineRootTarget_rig, spineIdleTarget);
  take(spineTipTarget_rig, spineIdleTarget);
  take(rightLegTarget_rig, rightlegIdleTarget);
  take(leftLegTarget_rig, leftlegIdleTarget);
  take(rightHandTarget_rig, rightHandTarget);
  take(leftHandTarget_rig, leftHandTarget);
}

void BikerAnimationControllerPhoton::OnUpdate(float dt) {
  if (!IsMine()) return ShowOwnersPose(dt);
  ReadBike();
  UpdateTargetsIfHidden(GetScene());
  PoseForBike(dt);
}

void BikerAnimationControllerPhoton::WriteStream(NetStream& stream) {
  for (const Object* streamed : Streamed()) {
    // An unlinked target still takes its place in the stream; skipping it would shift the poses
    // after it.
    const Pose pose = streamed ? streamed->WorldPose() : Pose{};
    stream.Write(pose.position, pose.rotation);
  }
}

void BikerAnimationControllerPhoton::ReadStream(const NetStream& stream) {
  std::vector<Pose> world(kStreamed);
  // All or nothing: one bad pose drops the whole message, and the timeline keeps what it had.
  if (!stream.Read(world) || !std::ranges::all_of(world, IsSane)) {
    return GetLog().Warning("Dropped a damaged rider pose on '{}'.", Self().Name());
  }
  Sent sent{.seat = {world[10].position, glm::normalize(world[10].rotation)}};
  for (size_t i = 0; i < kStreamed; ++i) sent.onSeat[i] = Relative(sent.seat, world[i]);
  // Caught up before the sample is filed, in case no frame has run for a while. With the clock at
  // 10, a copy's clock at 9.5 moves to 9.75, while one at 9.9 stays, since it never runs
  // backwards.
  copyClock_ = std::max(copyClock_, static_cast<float>(GetClock().time) - kClockSlack);
  timeline_.Add(View()->StateTime(), copyClock_, sent);
}

void BikerAnimationControllerPhoton::ShowOwnersPose(float dt) {
  copyClock_ = std::max(copyClock_ + dt, static_cast<float>(GetClock().time) - kClockSlack);
  const auto sample = timeline_.At(copyClock_);
  if (!sample) return;
  const float t = std::min(sample->share, 1.0f);  // a rider's pose is held, not guessed
  // Read before the loop, which also writes to hipNormalSpeedTarget. That pose has no offset from
  // itself, so it lands where it already was.
  const Pose seat = hipNormalSpeedTarget
                        ? hipNormalSpeedTarget->WorldPose()
                        : Pose{Lerp(sample->from.seat.position, sample->to.seat.position, t),
                               Slerp(sample->from.seat.rotation, sample->to.seat.rotation, t)};
  const std::array<Object*, kStreamed> streamed = Streamed();
  for (size_t i = 0; i < kStreamed; ++i) {
    const Pose& from = sample->from.onSeat[i];
    const Pose& to = sample->to.onSeat[i];
    if (streamed[i]) {
      streamed[i]->SetWorldPose(
          Placed(seat, {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t)}));
    }
  }
}

void CopyBikerControllerSettings::OnStart() {
  const auto* source = sourceObject ? sourceObject->Get<BikerAnimationController>() : nullptr;
  auto* target = targetObject ? targetObject->Get<BikerAnimationControllerPhoton>() : nullptr;
  if (!source || !target) return GetLog().Error("Komponen tidak ditemukan pada objek sumber atau target.");
  // The target's bikeController is not among the copied values, so that link has to be set on the
  // target itself.
  target->CopySettingsFrom(*source);
  GetLog().Info(
      "Pengaturan telah berhasil disalin dari BikerAnimationController ke BikerAnimationControllerPhoton.");
}

}  // namespace palun
