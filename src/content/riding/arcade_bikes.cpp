#include "content/riding/arcade_bikes.h"

#include "appearance/costume/data_kostum_photon.h"
#include "appearance/loading/motor_modifan_load.h"
#include "appearance/loading/motor_modifan_load_mabar.h"
#include "content/bikes/bike_catalogue.h"
#include "content/online/name_tag.h"
#include "content/places/kit/contact_shadow.h"
#include "content/riding/bike_cameras.h"
#include "content/riding/bike_effects.h"
#include "content/riding/own_look.h"
#include "engine/scene/interpolation.h"
#include "engine/ui/button.h"
#include "engine/ui/world_text.h"
#include "garage/shop/data_kostum.h"
#include "rider/crash/ragdoll_activator.h"
#include "riding/arcade/online_bike.h"
#include "riding/arcade/player_bike.h"

namespace palun {
namespace {

constexpr float kNameTagHeight = 2.2f;  // metres, over the rider's helmet

// Tuned for buttons that are either pressed or not.
void Tune(ArcadeBike& controller, const BikeLayout& layout) {
  controller.bikeGeometry = {layout.frontRadius, layout.frontWidth, layout.rearRadius,
                             layout.rearWidth,   layout.rake,       0};
  controller.bikeSuspension = {.SpringForce = 135, .DamperForce = 15, .MaxCompression = 0.42f};
  controller.bikeCurves.LeanCurve = {{0, 0.08f}, {0.2f, 0.9f}, {0.4f, 1}};
  controller.bikeCurves.FrictionCurve = {{0, 1}, {0.2f, 0.7f}, {1, 0.4f}};
  BikeSettings& settings = controller.bikeSettings;
  settings.drivableLayerMask = MaskOf(Layer::Ground);
  settings.gravity = 15;  // short, snappy jumps
  settings.loweredHeight = -0.07f;
  settings.deceleration = 24;
  settings.handBrakeDeceleration = 13;
  settings.reverseMaxSpeed = 4;
  settings.maxTurnAngle = 6;  // a 12 m circle at a crawl, and 75 degrees a second at 72 km/h
  settings.useLerpTurning = true;
  settings.turnLerpSpeed = 7;
  settings.maxLeanAngle = 33;
  settings.driftFrictionFactor = 0.1f;
  settings.burnoutRotationSpeed = 70;
  settings.burnoutSmoothness = 2;
  settings.maxWheelieAngle = 28;
}

// Lowers the wheels' parents to full extension, so that under its own weight the bike stands as modelled.
void SetSag(const ArcadeBike& controller) {
  const BikeSuspension& spring = controller.bikeSuspension;
  const BikeGeometry& wheels = controller.bikeGeometry;
  const float compression =
      controller.bikeSettings.gravity / (spring.SpringForce * (1 - spring.groundStickFactor));
  const auto extend = [&](Object& parent, Object& wheel, float radius, float angle) {
    const float sag = compression * (radius + radius / CosDeg(angle));
    parent.SetPosition(parent.Position() - parent.Up() * sag);
    wheel.SetLocalPosition(kUp * sag);
  };
  const BikeReferences& parts = controller.bikeReferences;
  extend(*parts.FrontWheelParent, *parts.FrontWheel, wheels.FrontWheelRadius, wheels.FrontWheelAngle);
  extend(*parts.RearWheelParent, *parts.RearWheel, wheels.RearWheelRadius, wheels.RearWheelAngle);
}

void AddBody(ArcadeBike& controller) {
  BikeReferences& parts = controller.bikeReferences;
  controller.AddBody().centreOfMass = kZero;
  // The nose is higher than the middle, so that a wall counts as a crash and the ground never does.
  parts.collider = parts.LeanTransform->AddChild("Hull", {0, 0.74f, 0}, Euler(-10, 0, 0))
                       .Add<CapsuleCollider>(0.33f, 2, Axis::Z);
  parts.collider->friction = 0;
  // Zones look for the root's tag on the collider that enters them.
  controller.Self().Add<SphereCollider>(0.25f, kUp * 0.74f);
}

Template WreckTemplate(const BikeModel& ridden, int bike) {
  return {"Motor Jatuh", [original = ridden.root, bike](Object& root) {
            root.layer = Layer::Ragdoll;
            const BikeModel model = BuildBikeModel(root, bike);
            if (original) CopyLooks(*original, *model.root);
            // The ridden bike keeps its rear wheel outside the model.
            const Object* rearWheel =
                original ? original->Root().FindDescendant(model.rearWheelParent->Name()) : nullptr;
            if (rearWheel) CopyLooks(*rearWheel, *model.rearWheelParent);
            auto& hull = root.Add<BoxCollider>(Vec3(0.42f, 0.85f, 1.9f), kUp * 0.52f);
            hull.collidesWith = ~MaskOf(Layer::Ragdoll);
            auto& body = root.Add<RigidBody>();
            body.mass = 200;
            body.drag = 0.5f;
            body.angularDrag = 1.5f;
            body.continuous = true;
            body.centreOfMass = Vec3(0.25f, 0.6f, 0);  // off centre, or it would stay standing
          }};
}

void DressFromStore(Object& root, const CostumeLists& costumes, Riding riding) {
  // In a room the owner's copy dresses from the store, and tells the others what it wears.
  auto& dresser = riding == Riding::InRoom ? root.Add<DataKostumPhoton>() : root.Add<DataKostum>();
  static_cast<CostumeLists&>(dresser) = costumes;
  const Object* control = root.GetScene().Find("Helm", Include::Hidden);
  dresser.HelmLepasPasangButton = control ? control->Get<Button>() : nullptr;
  if (dresser.HelmLepasPasangButton) dresser.HelmLepasPasangButtonText = dresser.HelmLepasPasangButton->label;
  dresser.expectsHelmetButtons = false;
}

RiddenBike& AddController(Object& root, Riding riding) {
  if (riding == Riding::InRoom) return root.Add<ArcadeBikeControllerProPhoton>();
  return root.Add<ArcadeBikeControllerPro>();
}

CrashDetector& AddCrashDetector(Object& root, Riding riding) {
  if (riding == Riding::InRoom) return root.Add<RagdollActivatorPhoton>();
  return root.Add<RagdollActivator>();
}

// The parts, paint and accessories saved in the garage. In a room the owner's copy tells the others how
// it is fitted and painted, and the accessories stay as built: the store holds only the local player's.
void AddFitting(Object& root, const ArcadeBikeParts& parts, int bike, Riding riding) {
  if (riding == Riding::InRoom) {
    root.Add<MotorModifanLoadMabar>().motor = MotorRecord(bike, parts.model);
    return;
  }
  root.Add<MotorModifanLoad>().motor = MotorRecord(bike, parts.model);
  AddStoredAccessories(root, parts.model);
}

}  // namespace

PlayerBike BuildPlayerBike(Object& root, int bike, Riding riding) {
  const bool inRoom = riding == Riding::InRoom;
  root.SetTag("PlayerMotor").layer = Layer::Player;
  if (inRoom) root.Add<NetworkView>();
  auto& controller = AddController(root, riding);
  controller.currentMotorIndex = bike;
  const ArcadeBikeParts parts = BuildArcadeBike(controller, bike);
  parts.body->SetTag("Motor").Add<SphereCollider>(0.3f, Vec3(0, 0.8f, 0.7f)).isTrigger = true;
  controller.bikeInput = {{Key::W, Key::Up},   {Key::S, Key::Down},  {Key::Space},
                          {Key::A, Key::Left}, {Key::D, Key::Right}, {Key::LeftShift}};
  controller.bikeInput.BindButtons(root.GetScene());
  controller.bikeSettings.rollingResistance = 2.5f;
  controller.bikeReferences.highSpeedParticle = AddSpeedStreaks(*parts.body);

  AddFitting(root, parts, bike, riding);
  auto& tint = root.Add<LightColorChanger>();
  tint.areaLight = parts.model.duskLight;
  tint.bodyMesh = parts.model.body;

  Person rider = SeatRider(parts.model, controller, inRoom ? RiderRole::InRoom : RiderRole::Player);
  if (!inRoom) rider.costumes.ListBoncenganItem = SeatPassengers(parts.model);
  DressFromStore(root, rider.costumes, riding);
  CrashDetector& detector = AddCrashDetector(root, riding);
  SetUpCrash(detector, controller, parts.model, bike, rider);
  AddBikeCameras(controller, detector, *parts.body, rider, parts.model.layout, inRoom);
  // On the rider, so that it goes with the rider when the player walks off under a name of their own.
  if (inRoom) AddNameTag(*rider.root, kNameTagHeight);
  return {controller, detector, parts, rider};
}

ArcadeBikeParts BuildArcadeBike(ArcadeBike& controller, int bike) {
  Object& root = controller.Self();
  BikeReferences& parts = controller.bikeReferences;
  const BikeLayout layout = LayoutOfBike(bike);
  parts.Rotator = root.AddChild("Rotator");
  Object& body = parts.Rotator->AddChild("Motor");
  parts.LeanTransform = body.AddChild("Lean");
  parts.WheelieTransform = parts.LeanTransform->AddChild("Wheelie", layout.RearAxle());
  const BikeModel model = BuildBikeModel(*parts.WheelieTransform, bike);
  model.root->SetLocalPosition(-layout.RearAxle());
  // Its ray has to stay upright in a wheelie, or the tyre would sink into the road.
  model.mounts[0]->SetParent(parts.LeanTransform);
  parts.BikeSteering = model.steering;
  parts.FrontWheelParent = model.frontWheelParent;
  parts.RearWheelParent = model.rearWheelParent;
  parts.FrontWheel = model.frontWheel;
  parts.RearWheel = model.rearWheel;
  for (Object* moved :
       {parts.Rotator, parts.LeanTransform, parts.BikeSteering, parts.FrontWheel, parts.RearWheel}) {
    moved->Add<Interpolation>();
  }
  Tune(controller, layout);
  SetSag(controller);
  AddBody(controller);
  AddBikeEffects(controller, BikeDesigns()[bike].family);
  AddBikeShadow(*parts.Rotator, layout.wheelbase);
  return {model, body};
}

void SetUpCrash(CrashDetector& detector, ArcadeBike& controller, const BikeModel& model, int bike,
                const Person& rider) {
  controller.bikeReferences.ragdollActivator = detector;
  detector.bikeController = controller;
  detector.characterAnimator = rider.animator;
  detector.dummyBikePrefab = WreckTemplate(model, bike);
  detector.characterRagdollPrefab = RagdollTemplate(rider.root, controller.bikeReferences.LeanTransform);
}

std::vector<Motor> PlayerBikeCatalogue(const std::function<void(const PlayerBike&)>& equip, Riding riding) {
  std::vector<Motor> motors;
  for (int bike = 0; bike < std::ssize(BikeDesigns()); ++bike) {
    Motor& motor = motors.emplace_back(MotorRecord(bike));
    motor.motorTemplate = {motor.NamaMotor, [bike, equip, riding](Object& root) {
                             const PlayerBike built = BuildPlayerBike(root, bike, riding);
                             if (equip) equip(built);
                           }};
  }
  return motors;
}

ArcadeBikeControllerProAI& BuildRivalBike(Object& root, const RivalLook& look) {
  root.SetName(look.name).SetTag("AIMotor").layer = Layer::Vehicle;
  auto& controller = root.Add<ArcadeBikeControllerProAI>();
  ArcadeBikeParts parts = BuildArcadeBike(controller, look.bike);
  Repaint(parts.model, look.paint);
  // Untagged, the player's plate settings pass these by.
  for (Object* plate : parts.model.plates) {
    plate->SetTag("").SetActive(true);
    plate->GetInChildren<WorldText>(Include::Hidden)->SetText(look.plate);
  }
  controller.isAI = true;
  // Rivals cannot steer round a slower bike, so they pass through the player's.
  for (Collider* collider : root.GetAllInChildren<Collider>(Include::Hidden)) {
    collider->collidesWith = ~MaskOf(Layer::Player, Layer::Ragdoll);
  }
  // Where the finish line finds it: at its nose, as on the player's bike. It stays inside the hull, whose
  // raised nose must meet a wall first: the sphere would touch it no higher than the hull's middle.
  root.Get<SphereCollider>()->centre.z = 0.7f;
  const Person rider = SeatRider(parts.model, controller, RiderRole::Rival, look.outfit);
  SetUpCrash(root.Add<RagdollActivatorAI>(), controller, parts.model, look.bike, rider);
  return controller;
}

}  // namespace palun
