#include "content/riding/bike_cameras.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "rider/cameras/camera_controller.h"
#include "rider/cameras/camera_touch_control.h"
#include "rider/crash/ragdoll_activator.h"
#include "riding/arcade/arcade_bike.h"

namespace palun {
namespace {

// Stands in for the bike while it lies crashed: it keeps the bike's last heading, and follows the rider.
class CrashFocus : public Component {
 public:
  void OnUpdate(float /*dt*/) override {
    if (hips) Self().SetPosition(hips->Position() - kUp * 0.3f);
  }

  Handle<Object> hips;
};

template <class T>
T* OnScreen(const Object& bike, std::string_view name) {
  const Object* control = bike.GetScene().Find(name, Include::Hidden);
  return control ? control->Get<T>() : nullptr;
}

VirtualCamera& AddTrailing(Object& holder, std::string name, Object& body, Vec3 offset, Vec3 aim) {
  auto& camera = holder.AddChild(std::move(name)).SetActive(false).Add<VirtualCamera>();
  camera.follow = camera.lookAt = body;
  camera.followOffset = offset;
  camera.aimOffset = aim;
  return camera;
}

void KeepCrashInView(CrashDetector& detector, CameraController& set, OrbitCamera& orbit, Object& body) {
  auto& focus = set.Self().AddChild("CrashFocus").Add<CrashFocus>();
  detector.onRagdollActivated.Add(set, [&] {
    focus.hips = detector.CharacterRagdollInstance()->Get<Animator>()->GetBone(HumanBone::Hips);
    focus.Self().SetWorldPose({body.Position(), Euler(0, ToEuler(body.Rotation()).y, 0)});
    orbit.lookAt = focus.Self();
    set.SetCameratarget(&focus.Self(), &focus.Self());
  });
  detector.onBikeReEnabled.Add(set, [&] {
    orbit.lookAt = body;
    set.resetCameratarget();
  });
}

void BindToScreen(CameraController& set, ThirdPersonCamera& orbit, CrashDetector& detector) {
  const Object& bike = set.Self();
  set.zoomInButton = OnScreen<Button>(bike, "ZoomIn");
  set.zoomOutButton = OnScreen<Button>(bike, "ZoomOut");
  set.switchCameraButton = OnScreen<Button>(bike, "GantiKamera");
  if (set.switchCameraButton) {
    set.switchCameraButton->onClick.Add(set, &CameraController::SwitchCamera);
    set.cameraIndexText = set.switchCameraButton->label;
  }
  if (auto* area = OnScreen<VlogCameraControl>(bike, "AreaKamera")) {
    area->cameraControl = orbit;
    detector.onRagdollActivated.Add(*area, &VlogCameraControl::LeaveVlog);
  }
}

// Binds the screen to the local player's own copy of the bike, and takes the cameras off the others.
class OwnersOnly : public Component {
 public:
  void OnCreate() override {
    if (!Self().IsRemote()) return bind();
    // The set leaves the bike when it is created, and then passes for the local player's: renamed, it
    // is never found for it.
    for (const Handle<Object>& object : hidden) {
      if (object) object->SetName(object->Name() + " (salinan)").SetActive(false);
    }
  }

  std::vector<Handle<Object>> hidden;
  std::function<void()> bind;
};

}  // namespace

void AddBikeCameras(ArcadeBike& controller, CrashDetector& detector, Object& body, const Person& rider,
                    const BikeLayout& layout, bool inRoom) {
  Object& bike = controller.Self();
  auto& set = bike.AddChild("CameraController").Add<CameraController>();
  Object& holder = set.Self().AddChild(inRoom ? "Main Camera (1)" : "MainCameraMotor").SetTag("MainCamera");
  auto& orbit = holder.Add<ThirdPersonCamera>();
  orbit.distance = 3.5f;
  orbit.heightOffset = 1.25f;
  auto& orbiting = holder.AddChild("KameraOrbit").Add<VirtualCamera>();
  orbiting.followOffset = {0, 2.4f, -4.5f};  // used only in a crash
  orbiting.aimOffset = kUp * 0.5f;
  set.cameras = {orbiting, AddTrailing(holder, "KameraKejar", body, {0, 2.7f, -5.6f}, {0, 1, 3}),
                 AddTrailing(holder, "KameraRendah", body, {1.25f, 0.75f, -2.5f}, {0.2f, 0.85f, 1})};
  set.bikeController = controller;
  set.minFOV = 42;
  set.maxFOV = 62;
  controller.bikeReferences.cameraController = set;
  KeepCrashInView(detector, set, orbit, body);

  // Just in front of the rider's chin, looking over the bars.
  auto& vlog =
      rider.root->AddChild("CameraVlog", {0, layout.grip.y + 0.34f, layout.grip.z - 0.17f}, Euler(20, 0, 0))
          .Add<Camera>();
  vlog.Self().SetActive(false);
  vlog.priority = 1;
  vlog.fieldOfView = 80;
  vlog.nearPlane = 0.12f;

  if (!inRoom) return BindToScreen(set, orbit, detector);
  // The template is built before it knows whose it is.
  auto& owners = bike.Add<OwnersOnly>();
  owners.hidden = {set.Self(), holder, vlog.Self()};
  owners.bind = [&set, &orbit, &detector] { BindToScreen(set, orbit, detector); };
}

}  // namespace palun
