/*
 * Runs the on-foot camera, whose current view is whichever object lookAt points to: the walker,
 * the parked bike or the walker's head. KameraMotor and the edit mode change lookAt, and
 * ShowControls must follow each change so that the buttons match. OnUpdate turns held arrows into
 * angles and a pan offset, which OnLateUpdate uses to place the camera.
 */
#include "rider/cameras/walk_camera.h"

#include "appearance/loading/motor_modifan_load.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace palun {
namespace {

std::string_view NameOf(const Object* object) { return object ? std::string_view(object->Name()) : "NULL"; }

}  // namespace

ThirdPersonCameraWalk::ThirdPersonCameraWalk() : OrbitCamera("PlayerWalk") {
  minYAngle = -12;
  heightOffset = 0.8f;
  zoomSpeed = smoothSpeed = 0.6f;
  currentY = 45;
}

void ThirdPersonCameraWalk::OnStart() {
  lookAt = playerWalk = GetScene().FindWithTag("PlayerWalk");
  playerMotor_ = GetScene().FindWithTag("PlayerMotor");
  playerMotor_ ? GetLog().Info("PlayerMotor: {}", playerMotor_->Name())
               : GetLog().Warning("PlayerMotor tidak ditemukan.");
  targetDistance = distance;
  playerHead_ = playerWalk ? FindDeepChild(*playerWalk, "HeadCamTarget") : nullptr;
  if (!playerWalk) {
    GetLog().Error("Player with tag 'PlayerWalk' not found. Camera cannot initialize.");
  } else if (!playerHead_) {
    GetLog().Error("FindDeepChild: 'HeadCamTarget' tidak ditemukan di mana pun di bawah PlayerWalk!");
  }
  ShowControls();
}

// Goes from walker to bike to head and back to walker. A missing bike or head is passed over, so
// without a bike the walker's view leads straight to the head. Nothing changes during editing.
void ThirdPersonCameraWalk::KameraMotor() {
  if (!playerWalk || editing_) return;
  Log& log = GetLog();
  log.Info("--- KameraMotor() Dipanggil ---");
  log.Info("Current lookAt: {}", NameOf(lookAt));
  log.Info("playerMotor: {}, playerHead: {}", NameOf(playerMotor_), NameOf(playerHead_));
  if (IsOn(playerWalk) && playerMotor_) {
    lookAt = playerMotor_;
    log.Info("Hasil: Switch ke PlayerMotor.");
  } else if ((IsOn(playerWalk) || IsOn(playerMotor_)) && playerHead_) {
    lookAt = playerHead_;
    log.Info("Hasil: Switch ke PlayerHead (karena playerHead TIDAK null).");
  } else {
    lookAt = playerWalk;
    log.Info("Hasil: Switch ke PlayerWalk.");
  }
  log.Info("Final lookAt di set ke: {}", NameOf(lookAt));
  // A pan made round the bike must not shift the next view.
  cameraOffset = kZero;
  ShowControls();
}

void ThirdPersonCameraWalk::ShowControls() {
  SetActive(canvasTombolSine, !editing_ && IsOn(playerWalk));
  SetActive(canvasTurunMotor, !editing_ && IsOn(playerMotor_));
  SetActive(canvasHeadCameraMode, !editing_ && IsOn(playerHead_));
  SetActive(canvasModeEdit, editing_);
  if (auto* camera = Self().Get<Camera>()) camera->SetEnabled(!editing_);
}

void ThirdPersonCameraWalk::ModeEdit() {
  if (!playerMotor_) return;
  editing_ = true;
  lookAt = playerMotor_;
  ShowControls();
}

// Comes back to the walker whichever view was up before; any pan left from the bike then eases
// away in OnUpdate.
void ThirdPersonCameraWalk::ModeEditNonaktif() {
  editing_ = false;
  lookAt = playerWalk;
  ShowControls();
}

// The head view does not use the distance, so zoom steps made there would only show up later, in
// another view.
void ThirdPersonCameraWalk::SetZoom(float zoom) {
  if (!IsOn(playerHead_)) OrbitCamera::SetZoom(zoom);
}

void ThirdPersonCameraWalk::OnUpdate(float dt) {
  const Vec2 turn = rotating_.Direction() * rotationStep * dt;
  // RotateCamera subtracts its deltaY, so the sign is turned here to make the up arrow raise the
  // pitch. At 60 degrees per second, a frame of 0.02 s turns 1.2 degrees.
  RotateCamera(turn.x, -turn.y);
  if (IsOn(playerMotor_)) {
    cameraOffset += Normalize(Self().ToWorldDirection(Vec3(panning_.Direction(), 0))) * panStep * dt;
  } else {
    cameraOffset = Lerp(cameraOffset, kZero, dt * smoothSpeed);
  }
  if (GetInput().WentDown(Key::C)) KameraMotor();
}

void ThirdPersonCameraWalk::OnLateUpdate(float dt) {
  // Only the head's position is taken; the angles stay the camera's own, so the rider's animation
  // does not tilt the view.
  if (IsOn(playerHead_)) {
    Self().SetWorldPose({playerHead_->Position(), Euler(currentY, currentX, 0)});
  } else if (lookAt) {
    EaseZoom(dt);
    Orbit(lookAt->Position() + cameraOffset, currentX);
  }
}

}  // namespace palun
