#include "content/garage/show_floor.h"

#include "appearance/accessories/accessory_toggles.h"
#include "content/places/garage_room.h"
#include "engine/physics/collider.h"

namespace palun {
namespace {

// Gives a piece a collider of its own shape, once it has been shown and so has a mesh.
class TapTarget : public Component {
 public:
  void OnStart() override {
    Self().layer = Layer::Prop;
    Self().Add<MeshCollider>(Self().Get<MeshRenderer>()->mesh).moves = true;
  }
};

}  // namespace

ShowFloor BuildShowFloor(Scene& scene) {
  // Its right side, with the exhaust, and a little of its front face the usual viewpoints.
  constexpr float kBikeYaw = -68;
  ShowFloor floor{.turntable = BuildGarageRoom(scene)};
  floor.turntable->SetTag("PlayerMotor").SetRotation(Euler(0, kBikeYaw, 0));
  floor.turntable->Add<BoxCollider>(Vec3(0.8f, 1.2f, 2.1f), kUp * 0.6f).moves = true;
  for (int bike = 0; bike < std::ssize(BikeDesigns()); ++bike) {
    const BikeModel& model = floor.bikes.emplace_back(BuildBikeModel(*floor.turntable, bike));
    model.root->SetActive(false);
    for (Object* panel : model.panels) panel->Add<TapTarget>();
    model.engine->Add<TapTarget>();
    model.root->Add<ActivatorSpakbor>().gameObjekSpakbor = model.fenders;
  }
  scene.AddObject("PosMesin", {0.55f, 0.1f, 0.5f}, floor.turntable->Rotation()).SetTag("PosMesin");

  // The tours circle this, and the dresser looks under it for the passengers.
  Object& middle = scene.AddObject("Panggung", kUp * 0.55f).SetTag("Motor");
  Object& rider = scene.AddObject("Joki", {1.25f, 0, -1.45f}, Euler(0, -18, 0)).SetTag("Player");
  rider.Add<CapsuleCollider>(0.35f, 1.8f, Axis::Y, kUp * 0.9f).moves = true;
  floor.rider = BuildPerson(rider);
  AddStandingClips(*floor.rider.animator);
  floor.rider.costumes.ListBoncenganItem = AddPassengers(middle, [&](const Person& passenger) {
    passenger.root->SetWorldPose({rider.Position() + Vec3(0.72f, 0, -0.1f), Euler(0, -30, 0)});
    AddStandingClips(*passenger.animator);
  });
  return floor;
}

}  // namespace palun
