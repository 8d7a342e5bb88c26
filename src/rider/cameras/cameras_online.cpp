/*
 * Keeps the cameras and drag areas of a shared room on the local player's own walker and bike.
 * Both orbit cameras get their walker from FindLocalWalker and switch their Camera by whether they
 * have a target. The screen's drag areas retry their set-up from OnUpdate until the player's
 * object exists, then pass drags to their base class only after a press and while that object is
 * owned here. The vlog state goes out through the bike's NetworkView and is applied directly on
 * the riding screen.
 */
#include "rider/cameras/cameras_online.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "rider/walker/joystick_virtual.h"
#include "rider/walker/local_walker.h"

namespace palun {
namespace {

void SwitchCamera(const Component& on, bool enabled) {
  if (auto* camera = on.Self().Get<Camera>()) camera->SetEnabled(enabled);
}

// False for no object and for one without a NetworkView, so callers need no null test of their
// own.
bool OwnedHere(const Object* object) {
  const auto* view = object ? object->Get<NetworkView>() : nullptr;
  return view && view->IsMine();
}

}  // namespace

// The base OnStart is not run, since its search by tag could return another player's walker. When
// no local walker is found, a lookAt linked beforehand stays and keeps the camera on, but it turns
// and zooms only if owned here.
void ThirdPersonCameraPhoton::OnStart() {
  if (Object* walker = FindLocalWalker(GetScene())) lookAt = walker;
  if (OwnedHere(lookAt)) GetLog().Info("Player found and camera assigned to the player.");
  if (!lookAt) GetLog().Warning("No local player with tag 'PlayerWalk' found.");
  SwitchCamera(*this, lookAt);
  targetDistance = distance;
}

bool ThirdPersonCameraPhoton::TargetIsMine() const { return OwnedHere(lookAt); }

void ThirdPersonCameraPhoton::RotateCamera(float deltaX, float deltaY) {
  if (TargetIsMine()) OrbitCamera::RotateCamera(deltaX, deltaY);
}

// The mouse wheel comes through here too, since the inherited EaseZoom calls SetZoom virtually.
void ThirdPersonCameraPhoton::SetZoom(float zoom) {
  if (TargetIsMine()) OrbitCamera::SetZoom(zoom);
}

ThirdPersonCameraWalkPhoton::ThirdPersonCameraWalkPhoton() : OrbitCamera("PlayerWalk") {
  // With no height offset it looks at the walker's own position. At 45 degrees and the default
  // distance of 5 it stands about 3.5 m above and 3.5 m behind.
  heightOffset = 0;
  currentY = 45;
}

void ThirdPersonCameraWalkPhoton::SearchWalker() {
  lookAt = FindLocalWalker(GetScene());
  if (lookAt) GetLog().Info("Local player found and camera assigned to the player.");
  if (!lookAt) GetLog().Warning("No local player found. Disabling camera components.");
  SwitchCamera(*this, lookAt);
}

// Its yaw is its own, and it neither eases nor zooms.
void ThirdPersonCameraWalkPhoton::OnLateUpdate(float /*dt*/) {
  // SwitchCamera turns off only the Camera, so this component goes on searching each frame and
  // brings the picture back once there is a walker.
  if (!lookAt) SearchWalker();
  if (lookAt) Orbit(lookAt->Position(), currentX);
}

void CameraTouchControlMotorPhoton::SetUp() {
  setUp_ = View() != nullptr;  // a bike's keeper has nothing to set up
  if (setUp_) return;
  bikeObject = GetScene().FindWithTag("PlayerMotor");
  bikePhotonView = bikeObject ? bikeObject->Get<NetworkView>() : nullptr;
  // setUp_ stays false until the bike and its NetworkView are there and owned here, so OnUpdate
  // tries again on the next frame.
  if (!Acts()) return GetLog().Warning("Motor bukan milik pemain lokal atau tidak punya NetworkView.");
  SetUpVlog();
  setUp_ = true;
}

void CameraTouchControlMotorPhoton::DeclareCalls(NetworkView& view) {
  view.OnCall("SyncCameraState", *this, &CameraTouchControlMotorPhoton::SyncCameraState);
}

void CameraTouchControlMotorPhoton::OnPointerDown(const PointerEvent& /*event*/) {
  if (Acts()) isTouching_ = true;
}

void CameraTouchControlMotorPhoton::OnPointerUp(const PointerEvent& /*event*/) {
  if (Acts()) isTouching_ = false;
}

void CameraTouchControlMotorPhoton::OnDrag(const PointerEvent& event) {
  if (Acts() && isTouching_) VlogCameraControl::OnDrag(event);
}

// Through the local player's bike, buffered, so that whoever joins later knows it too. The bike's keeper
// takes it here as on every other client, and the area switches the view.
void CameraTouchControlMotorPhoton::PanggilKameraVlog() {
  if (!Acts()) return;
  if (!cameraVlog) return GetLog().Error("Camera Vlog tidak ditemukan di scene!");
  const bool shown = !isVlogCameraActive_;
  bikePhotonView->Call("SyncCameraState", Receivers::AllBuffered, shown);
  SyncCameraState(shown);
}

// A keeper only keeps the state: switching there would take the local player's view away.
void CameraTouchControlMotorPhoton::SyncCameraState(bool vlogCameraActive) {
  // A View() means that this component sits on a bike; the riding screen's area has none and goes
  // on to ShowVlog.
  if (View()) {
    if (!IsMine()) {
      GetLog().Info("Kamera vlog {} {}.", View()->Sender() ? View()->Sender()->nickname : "?",
                    vlogCameraActive ? "menyala" : "mati");
    }
    isVlogCameraActive_ = vlogCameraActive;
    return;
  }
  if (cameraVlog) ShowVlog(vlogCameraActive);
}

void CameraTouchControlPhoton::FindParts() {
  // OnUpdate comes back here only while player_ is empty, so a walker that is found also ends the
  // search for the controller and the joystick.
  player_ = FindLocalWalker(GetScene());
  if (!player_) {
    return GetLog().Warning(
        "Local player not found: each player object needs the tag 'PlayerWalk' and a NetworkView.");
  }
  GetLog().Info("Player assigned to local player: {}", player_->Name());
  const Object* controller = GetScene().Find("Camera Controller", Include::Hidden);
  cameraControl = controller ? controller->Get<ThirdPersonCameraWalkPhoton>() : nullptr;
  if (cameraControl) GetLog().Info("Camera controller assigned: {}", controller->Name());
  if (!cameraControl) GetLog().Warning("Camera Controller object named 'Camera Controller' not found.");
  const Object* joystick = GetScene().Find("Joystick", Include::Hidden);
  joystick_ = joystick ? joystick->Get<JoystickVirtual>() : nullptr;
  if (joystick_) GetLog().Info("Joystick assigned: {}", joystick->Name());
  if (!joystick_) GetLog().Warning("Joystick object named 'Joystick' not found.");
}

bool CameraTouchControlPhoton::PlayerIsMine() const { return OwnedHere(player_); }

void CameraTouchControlPhoton::OnUpdate(float dt) {
  if (!player_) FindParts();
  if (!player_) return;
  if (!joystick_ || !cameraControl) {
    return GetLog().Warning("Missing component(s): {}{}", joystick_ ? "" : "joystick, ",
                            cameraControl ? "" : "cameraControl");
  }
  if (PlayerIsMine()) Walk(dt);
}

void CameraTouchControlPhoton::OnPointerDown(const PointerEvent& /*event*/) {
  if (!PlayerIsMine()) return GetLog().Info("Pointer down ignored: player not local or null.");
  isTouching_ = true;
  GetLog().Info("Pointer down detected.");
}

void CameraTouchControlPhoton::OnPointerUp(const PointerEvent& /*event*/) {
  if (!PlayerIsMine()) return GetLog().Info("Pointer up ignored: player not local or null.");
  isTouching_ = false;
  GetLog().Info("Pointer up detected.");
}

void CameraTouchControlPhoton::OnDrag(const PointerEvent& event) {
  // The camera found by FindParts turns for any caller, with no ownership test in its
  // RotateCamera, so the test is made here. A drag without a press on this area is dropped.
  if (!isTouching_ || !cameraControl || !PlayerIsMine())
    return GetLog().Info("Drag ignored: missing component(s) or not local player.");
  CameraTouchControl::OnDrag(event);
}

}  // namespace palun
