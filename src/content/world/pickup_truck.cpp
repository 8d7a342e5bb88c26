/*
 * Builds the pickup that a player on foot can get into and drive, with its physics, camera and
 * touch screen. AddPickup makes the truck and its model, fills in the NaikMobil component with
 * seats, unload spots and camera, and then adds the controls. The truck's screen starts hidden,
 * and showing it brings out the driver and the headlights through WhileDriven. While the truck
 * moves, TyreGrip takes the sideways slip out of the same RigidBody that AddChassis puts on it.
 */
#include "content/people/anatomy.h"
#include "content/people/walking_clips.h"
#include "content/vehicles/pickup.h"
#include "content/world/free_ride.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "rider/cameras/camera_touch_control.h"
#include "rider/cameras/orbit_camera.h"
#include "rider/car/realistic_car_controller.h"
#include "rider/player_modes/naik_mobil.h"
#include "riding/riding_hud.h"

namespace palun {
namespace {

// The controller only pushes and turns: without this the truck would slide as if on ice.
class TyreGrip : public Component {
 public:
  void OnPhysicsStep(float dt) override {
    Vec3& velocity = Self().Get<RigidBody>()->velocity;
    // Only the sideways part of the velocity is damped, so rolling and falling are untouched. A
    // step of 0.02 s takes away 16% of it, and the cap at 1 keeps a long step from throwing the
    // truck back the other way.
    velocity -= Self().Right() * Dot(velocity, Self().Right()) * std::min(1.0f, 8 * dt);
  }
};

// On the truck's screen: what shows only while somebody drives.
class WhileDriven : public Component {
 public:
  void OnEnable() override {
    // The rider may be hidden by now, so the search includes hidden objects. The looks are copied
    // each time the screen appears, which picks up a change of costume; if no rider is found, the
    // driver keeps the looks it has.
    const Object* rider = GetScene().Find("Joki", Include::Hidden);
    if (rider) CopyLooks(*rider, *driver);
    SetActive(driver, true);
    SetActive(headlights, true);
  }
  void OnDisable() override {
    SetActive(driver, false);
    SetActive(headlights, false);
  }

  Handle<Object> driver, headlights;
};

Object& Seat(Object& cushion, std::string name, const Outfit& outfit) {
  constexpr float kSize = 0.86f;  // the cab is low
  // A figure's origin is at its feet, so it is lowered by its scaled hip height to bring the hips
  // 0.06 above the cushion. Hips at 1.0 would put the root at 0.06 - 0.86 = -0.8. The scale set
  // below must be the same kSize, or the figure floats or sinks.
  Object& root = cushion.AddChild(std::move(name), kUp * (0.06f - anatomy::At(HumanBone::Hips).y * kSize));
  AddSeatedClip(*BuildPerson(root, outfit).animator);
  return root.SetLocalScale(Vec3(kSize)).SetActive(false);
}

RigidBody& AddChassis(Object& truck) {
  auto& body = truck.Add<RigidBody>();
  body.drag = 0.3f;
  // Continuous detection keeps a fast truck from passing through thin walls between two steps.
  body.continuous = true;
  body.freezeRotation = glm::bvec3(true);
  // Without friction the body glides along a wall instead of sticking to it.
  truck.Add<BoxCollider>(PickupModel::kBody.Size(), PickupModel::kBody.Centre()).friction = 0;
  // It rides on these, so that it climbs kerbs.
  Object& axles = truck.AddChild("Roda").SetTag("mobil");
  // The spheres sit on a child so that they can have a tag and layer other than the truck's.
  axles.layer = Layer::Vehicle;
  // Radius and height are both 0.7, so each sphere just touches the ground at the truck's origin.
  for (const float z : {-1.4f, 1.4f}) axles.Add<SphereCollider>(0.7f, Vec3(0, 0.7f, z)).friction = 0.3f;
  truck.Add<TyreGrip>();
  return body;
}

void AddPedals(ScreenKit& ui, RealisticCarController& car) {
  // Insets count from the corner: the left pad ends at 28 + 132 = 160 and the right one starts at
  // 180, which leaves a gap of 20 between them.
  car.leftButton = ui.Pad("MobilKiri", Icon::Left, "", 132).At(Anchor::BottomLeft, {28, 36});
  car.rightButton = ui.Pad("MobilKanan", Icon::Right, "", 132).At(Anchor::BottomLeft, {180, 36});
  car.brakeButton = ui.Pad("MobilRem", Icon::Reverse, "Rem", 116).At(Anchor::BottomRight, {200, 24});
  const Widget gas = ui.Pad("MobilGas", Icon::Throttle, "Gas", 156).At(Anchor::BottomRight, {28, 32});
  gas.As<UiImage>().color = theme::kAccentDeep.WithAlpha(0.7f);
  car.gasButton = gas;
}

void AddDriving(Object& truck, const PickupModel& model, ScreenKit& ui) {
  auto& car = truck.Add<RealisticCarController>();
  car.brakeForce = 900;
  car.frontWheels = {model.frontWheels[0], model.frontWheels[1]};
  car.rearWheels = {model.rearWheels[0], model.rearWheels[1]};
  car.brakeSmoke = model.root->AddChild("AsapRem", {0, 0.1f, -1.4f})
                       .Add<ParticleSystem>(ParticleSystem::Settings{.rate = 24,
                                                                     .lifetime = 0.7f,
                                                                     .area = {0.8f, 0, 0},
                                                                     .velocity = kUp * 0.5f,
                                                                     .startSize = 0.3f,
                                                                     .endSize = 0.9f,
                                                                     .startColor = kWhite.WithAlpha(0.3f)});
  AddPedals(ui, car);
}

Object& AddHeadlights(Object& model) {
  // The beam dips by 8 degrees, so from 0.9 up its middle meets a level road about 6.4 ahead. It
  // stays off until WhileDriven switches it on.
  auto& light = model.AddChild("LampuMobil", {0, 0.9f, 2.3f}, Euler(8, 0, 0)).SetActive(false).Add<Light>();
  light.kind = Light::Kind::Spot;
  light.range = 35;
  light.spotAngle = 75;
  light.intensity = 2;
  return light.Self();
}

}  // namespace

void AddPickup(Scene& scene, const TownLayout& town, const RidingScreen& riding, const OnFoot& onFoot) {
  // The controller drives along -z.
  const Quat reversed = Euler(0, 180, 0);
  Object& truck = scene.AddObject("Pickup", town.pickupSpot.position, town.pickupSpot.rotation * reversed);
  truck.SetTag("PlayerMobil").layer = Layer::Player;
  const PickupModel model = BuildPickupModel(truck);
  // The second half turn cancels the first, so the model faces the way the parking spot does.
  // Whatever hangs from the model therefore counts +z as forward, while the truck itself has it
  // backwards.
  model.root->SetLocalRotation(reversed);

  ScreenKit ui(scene, "CanvasMobil");
  auto& seat = truck.Add<NaikMobil>();
  seat.naikMotor = false;
  seat.motorbikeRigidbody = AddChassis(truck);
  // The screen has to be hidden before WhileDriven is added to it, as its OnEnable uses handles
  // that are filled in only after that.
  seat.CanvasMotor = ui.Root().SetActive(false);
  seat.CanvasWalkPlayer = onFoot.canvas;
  seat.Kebutuhan = {onFoot.camera};
  seat.PosisiMotor = model.bed;
  seat.PosisiTurunMotor = model.root->AddChild("PosisiTurunMotor", {0, 0, -3.8f});
  seat.PosisiTurunOrang = model.root->AddChild("PosisiTurunOrang", {1.4f, 0.05f, -2.4f});
  // Beside it, the driver's side first, the rider on the far side of the bike.
  for (const float side : {1.0f, -1.0f}) {
    // The bike goes 2.1 out from the middle and the rider 3.2, which leaves 1.1 between them. As
    // children of the model, the spots follow the truck wherever it is parked.
    seat.otherUnloadSpots.push_back(
        {model.root->AddChild(side > 0 ? "TurunMotorKanan" : "TurunMotorKiri", {side * 2.1f, 0, -0.6f}),
         model.root->AddChild(side > 0 ? "TurunOrangKanan" : "TurunOrangKiri", {side * 3.2f, 0.05f, -0.6f})});
  }
  seat.CewekObj =
      Seat(*model.passengerSeat, "Cewek", {.helm = -1, .jacket = 2, .rambut = 2, .skin = 4, .face = 2});
  // Shares the seated passenger's parent and position, so it has to be made after her.
  seat.PosisiCewe = model.passengerSeat->AddChild("PosisiCewe", seat.CewekObj->LocalPosition());

  Object& view = scene.AddObject("KameraMobil").SetActive(false);
  seat.MainCameraMotor = view;
  view.Add<Camera>();
  auto& orbit = view.Add<ThirdPersonCameraMobil>();
  orbit.distance = 7.5f;
  orbit.RotateCamera(180, -6);
  auto& driven = ui.Root().Add<WhileDriven>();
  driven.driver = Seat(*model.driverSeat, "Sopir", {.skin = 2, .face = 3});
  driven.headlights = AddHeadlights(*model.root);

  // The drag area fills the screen, so it is made before the pads and buttons, which then lie over
  // it and get their own touches.
  auto& area = ui.Box("AreaMobil", kClear).Fill().Self().Add<CameraTouchControlMobil>();
  area.cameraControl = orbit;
  area.touchSensitivity = 0.22f;
  area.cameraVlog = model.root->AddChild("CameraVlogMobil", {0, 1.5f, 2.2f}, Euler(6, 0, 0)).SetActive(false);
  area.cameraVlog->Add<Camera>().fieldOfView = 70;
  AddDriving(truck, model, ui);
  ui.Button("Garage", Icon::Home, "Garasi")
      .At(Anchor::TopLeft)
      .OnClick(*riding.hud, &FungsiMobileMotor::GameShop);
  ui.Row("MenuMobil", [&] {
      seat.btnCewek = ui.Button("TombolCewek", Icon::Group, "Enable Cewe");
      area.switchCameraButton = ui.Button("VlogMobil", Icon::Photo, "Vlog");
    }).At(Anchor::TopRight);
  // The seat gets this button too. Its click also leaves the vlog view, whose camera hangs from
  // the truck that the player is getting out of.
  seat.btnTurunMotor = ui.Button("TurunMobil", Icon::Walk, "Turun")
                           .At(Anchor::Bottom, {0, 28})
                           .OnClick(area, &VlogCameraControl::LeaveVlog);
}

}  // namespace palun
