#include "appearance/accessories/standar_padock.h"
#include "content/people/walking_clips.h"
#include "content/places/kit/contact_shadow.h"
#include "content/sounds/sounds.h"
#include "content/world/free_ride.h"
#include "content/world/walker.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "modes/world/animated_props.h"
#include "rider/cameras/camera_controller.h"
#include "rider/cameras/camera_touch_control.h"
#include "rider/crash/ragdoll_activator.h"
#include "rider/player_modes/mount.h"
#include "rider/pose/rider_pose.h"
#include "rider/pose/showcase.h"
#include "rider/walker/character_controller.h"

namespace palun {
namespace {

// Dresses a person as another whenever it appears.
class DressedAs : public Component {
 public:
  explicit DressedAs(Object* original) : original_(original) {}
  void OnEnable() override {
    if (original_) CopyLooks(*original_, Self());
  }

 private:
  Handle<Object> original_;
};

// Stands the walker beside the bike whenever it appears.
class BesideTheBike : public Component {
 public:
  explicit BesideTheBike(Object& frame) : frame_(frame) {}
  void OnEnable() override {
    const Quat heading = Euler(0, ToEuler(frame_->Rotation()).y, 0);
    Self().SetWorldPose({frame_->Position() + heading * Vec3(0.85f, 0.05f, 0), heading});
  }

 private:
  Handle<Object> frame_;
};

// Switches the bike off while nobody is on it: the walker's keys are the same as the rider's.
class Ignition : public Component {
 public:
  void OnUpdate(float /*dt*/) override {
    const bool ridden = Self().Get<AdjustFootPosition>()->naikMotor;
    for (Component* part : running) part->SetEnabled(ridden);
  }

  std::vector<Handle<Component>> running;
};

Object& AddWalker(const PlayerBike& bike) {
  Object& walker = bike.controller.Self().AddChild("PlayerWalk").SetActive(false);
  walker.Add<BesideTheBike>(*bike.controller.bikeReferences.Rotator);
  const Person person = BuildWalker(walker.Add<JUCharacterController>());
  person.root->Add<DressedAs>(bike.rider.root.Get());
  walker.Add<NaikMotorPlayer>();
  return walker;
}

Template WalkingPassenger(Handle<Object> seated) {
  return {"Boncengan Jalan", [seated](Object& root) {
            AddFollowerClips(*BuildPerson(root.SetTag("Boncengan")).animator);
            AddFootShadow(root);
            root.Add<DressedAs>(seated.Get());
            auto& follower = root.Add<FollowPlayer>();
            follower.followSpeed = 3.6f;
            follower.stoppingDistance = 1.3f;
          }};
}

// A hip and a spine target, which the rider takes up while they are shown.
Object& AddPosture(Object& frame, std::string name, const RiderPoses& usual, Vec3 shift, float lean) {
  Object& posture = frame.AddChild(std::move(name)).SetActive(false);
  for (const auto& [target, pitch] :
       {std::pair{usual.hipIdleTarget, lean / 2}, {usual.spineIdleTarget, lean}}) {
    posture
        .AddChild(target->Name(), target->LocalPosition() + shift,
                  target->LocalRotation() * Euler(pitch, 0, 0))
        .SetTag(target->Tag());
  }
  return posture;
}

}  // namespace

void AddShowcase(const PlayerBike& bike, bool inRoom) {
  Object& root = bike.controller.Self();
  auto& pose = *root.GetInChildren<RiderPose>();
  // In a room the owner's posture and revs are repeated on the others' copies of the bike.
  auto& showcase = inRoom ? root.Add<ToggleAndSwitchObjectsPhoton>() : root.Add<ToggleAndSwitchObjects>();
  Object& frame = pose.Self();
  showcase.Posisi2 = AddPosture(frame, "Posisi2", pose, {0, 0, 0.11f}, -20);
  showcase.objectsToToggle = {AddPosture(frame, "PosisiGaya", pose, {0, 0.2f, 0.02f}, 24)};
  showcase.Posisi1 = frame.AddChild("Posisi1");
  pose.hipIdleTarget->SetParent(showcase.Posisi1);
  pose.spineIdleTarget->SetParent(showcase.Posisi1);

  Object& smoke =
      frame.AddChild("AsapKnalpot", bike.parts.model.layout.RearAxle() + Vec3(0.2f, 0.12f, -0.25f));
  smoke.SetActive(false)
      .Add<ParticleSystem>(ParticleSystem::Settings{.rate = 30,
                                                    .lifetime = 0.7f,
                                                    .velocity = {0, 0.3f, -1.6f},
                                                    .scatter = 0.25f,
                                                    .startSize = 0.06f,
                                                    .endSize = 0.45f,
                                                    .startColor = kWhite.WithAlpha(0.35f)})
      .Play();
  // Set 0 is the bike at rest, without smoke: offline sets are picked by their ids, a room's by their
  // places, so it is there for both.
  showcase.animations = {{0, {}}, {1, {smoke}}};
  showcase.switchSound = RevSound(frame.GetApp());
}

void AddParkingControls(const RidingScreen& riding) {
  ScreenKit(*riding.canvas).Button("Turun", Icon::Walk, "Turun").At(Anchor::Bottom, {0, 28}).Hidden();
  ScreenKit drawer(*riding.drawer);
  drawer.Button("switch_posduduk", Icon::Seat, "Pos Balap")
      .As<Button>()
      .label->Self()
      .SetName("TextPosDuduk");
  drawer.Button("Gaya1", Icon::Star, "Gaya");
  // The racing posture alone revs, and the buttons after it stay where the finger expects them.
  drawer.Button("Geber", Icon::Speed, "Geber").KeepsPlace();
}

void EquipForFreeRide(const PlayerBike& bike, const RidingScreen& riding, const OnFoot& onFoot) {
  Object& root = bike.controller.Self();
  Object& body = *bike.parts.body;
  auto& stand = root.Add<StandarPadock>();
  // The stand stays level on the road while the body leans on it; under the body its far side would
  // sink into the road.
  bike.parts.model.stand->SetParent(&root);
  stand._standarPaddock = bike.parts.model.stand;
  stand._tiltParent = body;
  stand._tiltAngle = 3;

  auto& mount = body.Add<AdjustFootPosition>();
  mount.motorbikeRigidbody = bike.controller.bikeReferences.BikeRb;
  mount.btnTurunMotor = riding.canvas->FindChild("Turun")->Get<Button>();
  mount.CanvasMotor = riding.canvas;
  mount.CanvasWalkPlayer = onFoot.canvas;
  mount.Kebutuhan = {onFoot.camera};
  mount.MainCameraMotor = root.FindDescendant("MainCameraMotor");
  mount.CharaInMotor = bike.rider.root;
  mount.CharaInWalk = AddWalker(bike);
  for (const ListBoncengan& passenger : bike.rider.costumes.ListBoncenganItem) {
    mount.BoncenganSpawn.push_back(WalkingPassenger(passenger.BoncenganItem));
  }

  // The vlog camera is on the rider, and would be hidden with it.
  auto& vlog = *riding.canvas->GetInChildren<VlogCameraControl>();
  mount.btnTurunMotor->onClick.Add(vlog, &VlogCameraControl::LeaveVlog);

  auto& pose = *root.GetInChildren<BikerAnimationController>();
  const BikeAudio& audio = bike.controller.bikeAudio;
  body.Add<Ignition>().running = {bike.controller, pose, *root.GetInChildren<CameraController>(),
                                  *audio.engineSound, *audio.SkidSound};
  AddShowcase(bike);
}

}  // namespace palun
