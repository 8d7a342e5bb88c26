/*
 * Assembles a complete wheel-collider bike under one root object, either the local player's or a
 * networked copy. BuildWheeledBike adds the controls and controller, builds the visible model,
 * then passes its layout to the steps that fit physics, companions and rider. The networked flag
 * travels down to AddTwin, which picks the component variant at each place where the two kinds
 * differ. The rider's hands and feet are held by IK targets attached to the bike, and the pose
 * components move those targets.
 */
#include "content/bikes/bike_model.h"
#include "content/online/name_tag.h"
#include "content/people/anatomy.h"
#include "content/people/person.h"
#include "content/sounds/sounds.h"
#include "content/test_grounds/test_grounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particles.h"
#include "rider/wheeled/ragdoll_manager.h"
#include "rider/wheeled/standing_pose.h"
#include "riding/skidmarks.h"
#include "riding/wheeled/companions.h"
#include "riding/wheeled/input_manager.h"
#include "riding/wheeled/limb_solver.h"
#include "riding/wheeled/wheeled_bike.h"

namespace palun {
namespace {

using enum HumanBone;

constexpr int kModel = 0;
constexpr float kMass = 200;

// Of a pair of twins, adds the one that fits.
template <class Base, class Offline, class Online>
Base& AddTwin(Object& object, bool networked) {
  // Online and Offline must each be Base or derive from it. The cast gives both branches the type
  // Base&, so the caller receives a reference to the component just added.
  return networked ? static_cast<Base&>(object.Add<Online>()) : object.Add<Offline>();
}

// Tells the random pose when the bike is in a wheelie.
class PoseInWheelie : public Component {
 public:
  void OnUpdate(float /*dt*/) override {
    // Needs a PoseManagerFix on the same object and a WheeledBike above it; AddPoses adds the
    // former just before this component.
    Self().Get<PoseManagerFix>()->isStanding = Self().GetInParents<WheeledBike>()->IsStanding();
  }
};

void AddChassis(WheeledBike& bike, const BikeModel& model) {
  Object& root = bike.Self();
  auto& body = root.Add<RigidBody>();
  body.mass = kMass;
  body.drag = 0.02f;
  body.angularDrag = 4;
  body.continuous = true;
  // The hull spans 0.4 to 1.1 m above the root, leaving the space below to the wheels, and
  // collides with the Ground layer alone.
  root.AddChild("Hull").SetTag("Player").Add<BoxCollider>(Vec3(0.5f, 0.7f, 1.7f), kUp * 0.75f).collidesWith =
      MaskOf(Layer::Ground);
  bike.cog = root.AddChild("Cog", kUp * 0.5f);
  bike.forkPivot = model.steering;
  bike.wheels = {model.rearWheel, model.frontWheel};
  for (const auto& [index, axle] : {std::pair{WheeledBike::kRear, model.layout.RearAxle()},
                                    {WheeledBike::kFront, model.layout.FrontAxle()}}) {
    auto& wheel = root.AddChild("WheelCollider").Add<WheelCollider>();
    // How far each spring sinks under half the bike's weight. With gravity at 9.81 each wheel
    // carries 981 N, so a spring of 19620, say, would give 0.05 m.
    const float sag = kMass * -kGravity.y / 2 / wheel.spring;
    // The mount sits above the axle by the suspension travel less the sag, so the loaded wheel
    // settles where the model draws it. A new kMass moves the mount by itself.
    wheel.Self().SetLocalPosition(axle + kUp * (wheel.suspensionDistance - sag));
    // The axle's height serves as the radius, which holds only while the layout has its origin at
    // ground level.
    wheel.radius = axle.y;
    wheel.ground = MaskOf(Layer::Ground);
    bike.wheelColliders[index] = wheel;
  }
  bike.frontBrakeTorque = 300;
  bike.minSteerAngle = 1.5f;
  bike.speedForMinSteer = 35;
  bike.LeanSteerAmount = 0.6f;
  bike.steerLeanTorque = 2.6f;
  bike.wheelieTorque = 1150;
  bike.backFlipTorque = bike.inAirSpinTorque = 120;
}

void AddCompanions(Object& root, const BikeLayout& layout) {
  App& app = root.GetApp();
  auto& engine = root.Add<AudioSource>();
  engine.clip = EngineSound(app, EngineKind::FourStroke);
  engine.loop = engine.playOnEnable = engine.spatial = true;

  auto& leveller = root.Add<AutoLeveller>();
  leveller.safeWheelies = true;
  leveller.autoLevelForce = 8;
  leveller.dotForAutoLevel = 0.005f;
  leveller.antiLoopStrength = 5;
  auto& probe = root.Add<GroundProbe>();
  probe.frontRayPos = root.AddChild("FrontRay");
  probe.rearRayPos = root.AddChild("RearRay");
  // Must match the tag BuildTestGround gives its walls.
  root.Add<CrashSensor>().crashTag = {"Wall"};

  auto& nitrous = root.Add<Nitrous>();
  nitrous.vfx = root.AddChild("NitrousFlame", layout.exhaustTip);
  nitrous.vfx
      ->Add<ParticleSystem>(ParticleSystem::Settings{.rate = 140,
                                                     .lifetime = 0.14f,
                                                     .velocity = {0, 0.6f, -5},
                                                     .scatter = 0.3f,
                                                     .startSize = 0.18f,
                                                     .endSize = 0.06f,
                                                     .startColor = Color::Hex(0x6FB8FF),
                                                     .endColor = Color::Hex(0xFF8A30, 0.4f),
                                                     .additive = true,
                                                     .followsObject = true})
      .Play();
  nitrous.nitrousSFX = root.AddChild("NitrousSound").Add<AudioSource>();
  // Reuses the skid noise as a hiss: at pitch 0.4 the one-second loop is slowed to 2.5 seconds and
  // sounds much deeper.
  nitrous.nitrousSFX->clip = SkidSound(app);
  nitrous.nitrousSFX->pitch = 0.4f;
  nitrous.nitrousSFX->loop = true;

  // Added to the scene, not to the bike, so marks already laid do not travel with it.
  auto& marks = root.GetScene().AddObject("Skidmarks").Add<SkidmarkController>();
  marks.SkidmarkMaterial = std::make_shared<Material>(
      Material{.unlit = true, .blend = Blend::Alpha, .twoSided = true, .decalLayer = 6});
  marks.SkidmarkWidth = layout.rearWidth;
  root.Add<TyreTracks>().marks = marks;
}

// Makes a limb reach for a target fixed to `frame`; the pole, also in the frame's space, steers
// which way the elbow or knee bends. Because both belong to the bike and not to the person, hands
// and feet keep their places when the body shifts.
IK& AddLimb(const Person& person, HumanBone end, Object& frame, const Pose& target, Vec3 pole,
            bool networked) {
  Object& bone = person.Bone(end);
  IK& solver = AddTwin<IK, IK, IKPhoton>(bone, networked);
  // The cast is valid because AddTwin adds an IKPhoton exactly when networked is true.
  if (networked) static_cast<IKPhoton&>(solver).copySolves = true;
  solver.target = frame.AddChild(bone.Name() + "Target", target.position, target.rotation);
  solver.pole = frame.AddChild(bone.Name() + "Pole", pole);
  // Starts the bone at its target's world rotation, so this must follow the creation of the
  // target.
  bone.SetRotation(solver.target->Rotation());
  return solver;
}

void AddPoses(const Person& person, const IK& leftHand, const IK& leftFoot, const IK& rightFoot,
              bool networked) {
  // Poses are stored as offsets from where the parts rest now, so the limbs must already have
  // their targets and poles.
  const auto shifted = [](Object* object, Vec3 shift, Vec3 angles = kZero) {
    return PosedPart{object, object->LocalPosition() + shift, angles};
  };
  // A wave with the left hand, and a leg kicked out.
  PoseManager& poser = AddTwin<PoseManager, PoseManager, PoseManagerPhoton>(person.Bone(Hips), networked);
  poser.leftHandPos = shifted(leftHand.target, {-0.2f, 0.75f, -0.15f}, {180, 0, 0});
  poser.leftHandPole = shifted(leftHand.pole, {0, 0.4f, 0});
  poser.badanPlayerTransform = shifted(person.root, {0, 0.06f, 0.05f});
  poser.kakiPosTransform = shifted(rightFoot.target, {0.4f, 0.15f, -0.1f});
  poser.positionSpeed = poser.rotationSpeed = 35;
  // A networked copy gets neither the flourish nor its wheelie switch.
  if (networked) return;

  auto& flourish = person.root->Add<PoseManagerFix>();
  // The fields are named for a hand but are given the left foot. The poser above moves the left
  // hand, the right foot and the person's root, so the two never pull on the same target.
  flourish.leftHandPos.object = leftFoot.target;
  flourish.leftHandPole.object = leftFoot.pole;
  flourish.positionSpeed = flourish.rotationSpeed = 100;
  // Two alternative places for the foot, one further back and one raised and forward; the knee's
  // pole stays at rest in both.
  for (const Vec3& shift : {Vec3(-0.2f, 0, -0.3f), Vec3(-0.15f, 0.1f, 0.35f)}) {
    flourish.poses.push_back({{leftFoot.target->LocalPosition() + shift}, leftFoot.pole->LocalPose()});
  }
  person.root->Add<PoseInWheelie>();
}

void AddRider(Object& root, const BikeModel& model, bool networked) {
  constexpr float kLean = 30;
  const BikeLayout& layout = model.layout;
  Object& seat = root.AddChild("PlayerdiMotor (1)");
  auto& leaning = seat.Add<PlayerLeaning>();
  leaning.maxLeanForward = leaning.maxLeanSide = 0.05f;
  leaning.maxLeanBack = -0.05f;
  auto& ragdoll = AddTwin<RagdollManager, RagdollManager, RagdollManagerPhoton>(seat, networked);
  // The copy's rider stays on the copy's bike.
  if (networked) static_cast<RagdollManagerPhoton&>(ragdoll).lerpSpeed = 0;

  const Person person = BuildPerson(seat.AddChild("root"), {.helm = 2, .jacket = 1});
  const Vec3 hips = layout.seat + kUp * 0.1f;
  // The bend is shared out along the body: 15 degrees at the hips and 15 at the spine, then 21
  // back at the head, leaving the face about 9 degrees down.
  person.Bone(Hips).SetName("pelvis").SetLocalPose({hips, Euler(kLean / 2, 0, 0)});
  person.Bone(Spine).SetLocalRotation(Euler(kLean / 2, 0, 0));
  person.Bone(Head).SetLocalRotation(Euler(-kLean * 0.7f, 0, 0));
  // Must come before the loop, which finds the limbs by their rigid bodies.
  AddRagdollLimbs(person);
  // Searching from the seat leaves out the chassis body on the root, which has to stay dynamic.
  // Kinematic limbs follow the rider's pose instead of falling under gravity.
  for (RigidBody* limb : seat.GetAllInChildren<RigidBody>()) {
    limb->interpolate = false;
    limb->isKinematic = true;
    limb->Self().SetTag("Player").Get<Collider>()->collidesWith = MaskOf(Layer::Ground);
  }
  person.Bone(Head).Add<TriggerToCollider>();

  const auto hand = [&](HumanBone bone, Object& grip, float side) -> IK& {
    // The hand is set back by the rotated palm offset, so that the palm, not the wrist, lands on
    // the grip.
    const Quat onGrip = Euler(-70, 0, 0);
    return AddLimb(person, bone, grip, {-(onGrip * anatomy::kPalm), onGrip}, {side * 0.5f, -0.3f, -0.5f},
                   networked);
  };
  const auto foot = [&](HumanBone bone, float side) -> IK& {
    // The layout describes the right side; a side of -1 flips x alone for the left foot. Taking
    // off the sole's offset rests the sole on the peg, and the pole ahead of the hips bends the
    // knee forwards.
    return AddLimb(person, bone, root, {(layout.peg - anatomy::kSole) * Vec3(side, 1, 1)},
                   hips + Vec3(side * 0.36f, 0.1f, 0.9f), networked);
  };
  // No pose moves the right hand, so its solver is not kept.
  hand(RightHand, *model.rightGrip, 1);
  const IK& leftHand = hand(LeftHand, *model.leftGrip, -1);
  const IK& leftFoot = foot(LeftFoot, -1);
  AddPoses(person, leftHand, leftFoot, foot(RightFoot, 1), networked);
}

}  // namespace

void BuildWheeledBike(Object& root, bool networked) {
  root.SetTag("Motor").layer = Layer::Player;
  if (networked) root.Add<NetworkView>();
  AddTwin<WheeledInputs, Input_Manager, Input_ManagerPhoton>(root, networked);
  auto& bike = AddTwin<WheeledBike, WheeledBike, RB_ControllerPhoton>(root, networked);
  // Has to precede the three steps below, which all take their positions from the model.
  const BikeModel model = BuildBikeModel(root, kModel);
  AddChassis(bike, model);
  AddCompanions(root, model.layout);
  AddRider(root, model, networked);
  if (networked) AddNameTag(root, 2);
}

}  // namespace palun
