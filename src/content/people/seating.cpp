/*
 * Seats people on a bike. The bike's layout gives a posture: seat, lean, ankle and wrist. AddRig
 * turns that into target objects and ties the bones to them with constraints, so the body follows
 * wherever the targets go. For a rider, AddPoses also marks where the targets belong in each state
 * of riding, and a pose component chosen by role is linked to both. Passengers use the same rig
 * with a fixed posture and no pose component.
 */
#include "content/people/seating.h"

#include "content/people/anatomy.h"
#include "rider/pose/online_rider_pose.h"
#include "rider/pose/rider_pose.h"
#include "riding/arcade/arcade_bike.h"

namespace palun {
namespace {

using enum HumanBone;
using namespace anatomy;

constexpr Vec3 kHipsOverSeat{0, 0.105f, 0};
constexpr float kChestCurl = 8;      // degrees more than the spine
constexpr float kEasyReach = 0.49f;  // from shoulder to wrist: the elbow keeps a bend
constexpr float kTuck = 9;           // degrees more lean at speed
// Used for the wrist's position as well as the hand's rotation; the two must agree or the palm
// leaves the grip.
constexpr float kHandPitch = -70;

Vec3 Left(Vec3 right) { return right * Vec3(-1, 1, 1); }
// The layout tells where sole and palm touch, while the rig drives ankle and wrist, so these two
// step back by the foot's and the hand's own offsets.
Vec3 AnkleOver(Vec3 sole) { return sole - kSole + Vec3(0.01f, 0, 0); }
Vec3 WristBehind(Vec3 grip) { return grip - Euler(kHandPitch, 0, 0) * kPalm; }

// The least lean, from the bike's own on, at which the rider reaches the bars with ease.
float LeanToReach(const BikeLayout& layout) {
  constexpr float kMostLean = 62;
  // Tries one degree at a time from 5 below the bike's own lean: with a torsoLean of 20 that is
  // 15, 16, 17 and on. If the bars stay out of reach it ends at the first value not below 62.
  float lean = layout.torsoLean - 5;
  for (; lean < kMostLean; ++lean) {
    // Adds up hips, spine and chest with the angles that AddRig gives their targets: half the
    // lean, the lean, and the lean plus the curl. Change them together, or the reach is worked out
    // for another body.
    const Vec3 shoulder = layout.seat + kHipsOverSeat + Euler(lean / 2, 0, 0) * (At(Spine) - At(Hips)) +
                          Euler(lean, 0, 0) * (At(Chest) - At(Spine)) +
                          Euler(lean + kChestCurl, 0, 0) * (At(RightUpperArm) - At(Chest));
    if (Distance(shoulder, WristBehind(layout.grip)) <= kEasyReach) break;
  }
  return lean;
}

struct Posture {
  Vec3 seat;
  float lean;
  Vec3 foot, wrist;  // the right ones
};

// Gives the person a rig, with its targets under `frame` in that posture.
BikerRigReferences& AddRig(const Person& person, Object& frame, const Posture& posture) {
  const auto mark = [&](const char* name, Vec3 position, float pitch = 0) {
    return Handle(frame.AddChild(name, position, Euler(pitch, 0, 0)));
  };
  const Vec3 hips = posture.seat + kHipsOverSeat;
  // Hints only show which way a joint bends: knees ahead and a little out, elbows far out,
  // slightly low and behind.
  const Vec3 knee = hips + Vec3(0.36f, 0.1f, 0.9f), elbow = hips + Vec3(0.75f, -0.1f, -0.15f);
  auto& rig = person.root->Add<BikerRigReferences>();
  rig.hipTarget = mark("HipRig", hips, posture.lean / 2);
  // The two spine targets sit at the hips because only their rotation is followed; the hip target
  // gives position as well.
  rig.spineRootTarget = mark("SpineRootRig", hips, posture.lean);
  rig.spineTipTarget = mark("SpineTipRig", hips, posture.lean + kChestCurl);
  rig.rightLegTarget = mark("RightLegRig", posture.foot);
  rig.leftLegTarget = mark("LeftLegRig", Left(posture.foot));
  rig.rightLegHint = mark("RightKneeHint", knee);
  rig.leftLegHint = mark("LeftKneeHint", Left(knee));
  rig.rightHandTarget = mark("RightHandRig", posture.wrist, kHandPitch);
  rig.leftHandTarget = mark("LeftHandRig", Left(posture.wrist), kHandPitch);
  rig.rightHandHint = mark("RightElbowHint", elbow);
  rig.leftHandHint = mark("LeftElbowHint", Left(elbow));
  rig.headLookAtTarget = mark("HeadLookAt", {0, 0.6f, 12});

  const auto tie = [&](Constraint& constraint, HumanBone bone, Object* target) {
    constraint.bone = person.Bone(bone);
    constraint.target = target;
    return Handle(constraint);
  };
  // Names the end of the limb, a foot or a hand, and the constraint bends the two bones above it.
  // `facing` is the side the middle joint points to: forward for knees, back for elbows.
  const auto limb = [&](HumanBone end, Object* target, Object* hint, Vec3 facing) {
    auto& constraint = person.root->Add<TwoBoneConstraint>();
    constraint.hint = hint;
    constraint.jointFacing = facing;
    return tie(constraint, end, target);
  };
  rig.hipRig = tie(person.root->Add<ParentConstraint>(), Hips, rig.hipTarget);
  rig.spineRootRig = tie(person.root->Add<RotationConstraint>(), Spine, rig.spineRootTarget);
  rig.spineTipRig = tie(person.root->Add<RotationConstraint>(), Chest, rig.spineTipTarget);
  rig.RightLegRig = limb(RightFoot, rig.rightLegTarget, rig.rightLegHint, kForward);
  rig.LeftLegRig = limb(LeftFoot, rig.leftLegTarget, rig.leftLegHint, kForward);
  rig.RightHandRig = limb(RightHand, rig.rightHandTarget, rig.rightHandHint, -kForward);
  rig.LeftHandRig = limb(LeftHand, rig.leftHandTarget, rig.leftHandHint, -kForward);
  rig.headRig = tie(person.root->Add<AimConstraint>(), Head, rig.headLookAtTarget);
  return rig;
}

RiderPoses AddPoses(Object& frame, const BikeModel& bike, const Posture& posture) {
  const auto mark = [&](const char* name, Vec3 position, float pitch = 0) {
    return Handle(frame.AddChild(name, position, Euler(pitch, 0, 0)));
  };
  // Children of the grips, not of the frame, so the hands go along when the bars turn.
  const auto onGrip = [](Object& grip, const char* name) {
    return Handle(grip.AddChild(name, WristBehind(kZero), Euler(kHandPitch, 0, 0)));
  };
  const Vec3 hips = posture.seat + kHipsOverSeat;
  const float lean = posture.lean;
  const Vec3 onGround = AnkleOver({0.34f, 0, hips.z + 0.2f});
  // Filled in by position, so the order must match RiderPoses. At rest the left foot is on the
  // ground and the right on its peg; in reverse both are down. At speed the spine leans kTuck more
  // and the hips half of that, as in AddRig; normal riding adds a third, 3 degrees.
  return {mark("HipIdle", hips, lean / 2),
          mark("HipNormal", hips, lean / 2),
          mark("HipHigh", hips - kForward * 0.02f, (lean + kTuck) / 2),
          mark("HipInAir", hips + Vec3(0, 0.05f, 0.05f), lean / 2),
          mark("HipReverse", hips, lean / 2),
          mark("SpineIdle", hips, lean),
          mark("SpineNormal", hips, lean + kTuck / 3),
          mark("SpineHigh", hips, lean + kTuck),
          mark("SpineReverse", hips, lean),
          mark("LeftLegIdle", Left(onGround)),
          mark("LeftLegInMotion", Left(posture.foot)),
          mark("LeftLegReverse", Left(onGround)),
          mark("RightLegIdle", posture.foot),
          mark("RightLegInMotion", posture.foot),
          mark("RightLegReverse", onGround),
          onGrip(*bike.leftGrip, "LeftHandPose"),
          onGrip(*bike.rightGrip, "RightHandPose"),
          onGrip(*bike.leftGrip, "LeftHandReverse"),
          onGrip(*bike.rightGrip, "RightHandReverse")};
}

// Gives the pose the targets it moves. The elbow hints are not among them and stay where AddRig
// put them.
void Follow(RiderPose& pose, const BikerRigReferences& rig) {
  pose.hipTarget_rig = rig.hipTarget;
  pose.spineRootTarget_rig = rig.spineRootTarget;
  pose.spineTipTarget_rig = rig.spineTipTarget;
  pose.rightLegTarget_rig = rig.rightLegTarget;
  pose.rightLegHint_rig = rig.rightLegHint;
  pose.leftLegTarget_rig = rig.leftLegTarget;
  pose.leftLegHint_rig = rig.leftLegHint;
  pose.rightHandTarget_rig = rig.rightHandTarget;
  pose.leftHandTarget_rig = rig.leftHandTarget;
  pose.headLookAtTarget_rig = rig.headLookAtTarget;
  // Modest, so that the outer hand still reaches its grip at full lean.
  pose.maxHipPosOffset = 0.05f;
  pose.maxHipRotOffset = 10;
  pose.maxSpineRotOffset = 8;
  pose.maxKneeOffset = 0.3f;
  // The same curl as in AddRig, so the chest keeps its angle to the spine when the pose takes
  // over.
  pose.spineTipOffset = kChestCurl;
  pose.highSpeedThreshold = 22;
  pose.reverseStepHeight = 0.1f;
  pose.reverseStepDistance = 0.2f;
}

// A room's rider starts with the player's component, which SeatRider relies on when it casts the
// pose for HandOverToRoom. Null means no pose, and the rig then holds the posture it was built
// with.
RiderPose* AddPose(Object& frame, RiderRole role) {
  switch (role) {
    case RiderRole::Player:
    case RiderRole::InRoom: return &frame.Add<BikerAnimationController>();
    case RiderRole::Rival: return &frame.Add<BikerAnimationControllerAI>();
  }
  return nullptr;
}

// A room's rider is set up as the player's own is, and the networked pose takes over those settings and
// links when the bike starts. The copier sits on the bike's root, whose components start before the
// rider's, and the player's pose stays switched off.
void HandOverToRoom(BikerAnimationController& source, ArcadeBike& controller) {
  Object& frame = source.Self();
  source.SetEnabled(false);
  frame.Add<BikerAnimationControllerPhoton>().bikeController = controller;
  auto& copier = controller.Self().Add<CopyBikerControllerSettings>();
  copier.sourceObject = frame;
  copier.targetObject = frame;
}

}  // namespace

Person SeatRider(const BikeModel& bike, ArcadeBike& controller, RiderRole role, const Outfit& outfit) {
  const BikeLayout& layout = bike.layout;
  const Posture posture{layout.seat, LeanToReach(layout), AnkleOver(layout.peg), WristBehind(layout.grip)};
  Object& frame = bike.root->AddChild("Posisi Joki");
  Person person = BuildPerson(bike.root->AddChild("Joki"), outfit);
  const RiderPoses poses = AddPoses(frame, bike, posture);

  const BikerRigReferences& rig = AddRig(person, frame, posture);
  if (RiderPose* pose = AddPose(frame, role)) {
    // The cast to the base assigns the shared targets alone and leaves the component's other
    // fields untouched.
    static_cast<RiderPoses&>(*pose) = poses;
    pose->bikeController = controller;
    Follow(*pose, rig);
    if (role == RiderRole::InRoom) HandOverToRoom(static_cast<BikerAnimationController&>(*pose), controller);
  }
  // Rivals leave before the tags, so a search by tag does not find one of them in place of the
  // player's rider.
  if (role == RiderRole::Rival) return person;

  person.root->SetTag("Tpose");
  poses.hipIdleTarget->SetTag("HipIdleTarget");
  poses.spineIdleTarget->SetTag("SpineIdleTarget");
  poses.rightHandTarget->SetTag("RightHandTarget");
  BikerAnimationTargets& targets = role == RiderRole::InRoom ? frame.Add<BikerAnimationTargetsPhoton>()
                                                             : frame.Add<BikerAnimationTargets>();
  static_cast<RiderPoses&>(targets) = poses;
  frame.SetTag("Bat");
  return person;
}

std::vector<ListBoncengan> SeatPassengers(const BikeModel& bike) {
  const BikeLayout& layout = bike.layout;
  // Where the right wrist goes, measured from the rider's seat and not from the pillion's; AddRig
  // mirrors it for the left.
  const Vec3 atRidersWaist = layout.seat + Vec3(0.2f, 0.24f, -0.02f);
  const Posture posture{layout.pillionSeat, layout.torsoLean / 2, AnkleOver(layout.pillionPeg),
                        atRidersWaist};
  return AddPassengers(*bike.root, [&](const Person& person) {
    // The passenger's own root is the frame, so the targets belong to that passenger and are
    // hidden along with it.
    const BikerRigReferences& rig = AddRig(person, *person.root, posture);
    // The knees go round the rider.
    rig.rightLegHint->SetLocalPosition(rig.rightLegHint->LocalPosition() + kRight * 0.35f);
    // Together with AddRig's 0.36 this puts each knee hint 0.71 to the side.
    rig.leftLegHint->SetLocalPosition(rig.leftLegHint->LocalPosition() - kRight * 0.35f);
  });
}

}  // namespace palun
