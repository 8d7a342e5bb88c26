/*
 * Runs a set of virtual cameras of which one is active at a time. Each update handles the switch
 * key, sets the shake from the bike's speed and eases the live camera's field of view towards the
 * target that the zoom buttons move. Switching resets both zoom and shake.
 */
#include "rider/cameras/camera_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "riding/arcade/arcade_bike.h"

namespace palun {
namespace {

constexpr float kZoomStep = 5;  // degrees

}  // namespace

void CameraController::OnCreate() {
  Self().SetParent(nullptr);  // so that it stays active while a crash hides the bike
  smoothFOV = targetFOV = maxFOV;
  if (bikeController) Self().SetName(CameraSetName(bikeController->Self()));
}

void CameraController::OnStart() {
  for (VirtualCamera* camera : cameras) {
    // Kept by index for resetCameratarget, which relies on the cameras staying in this order.
    initialTargets_.push_back({camera->follow, camera->lookAt});
    camera->fieldOfView = maxFOV;
  }
  if (zoomInButton) zoomInButton->onClick.Add(*this, &CameraController::ZoomIn);
  if (zoomOutButton) zoomOutButton->onClick.Add(*this, &CameraController::ZoomOut);
  ShowCurrent();
}

void CameraController::OnUpdate(float dt) {
  if (cameras.empty()) return;
  if (GetInput().WentDown(switchCameraKey)) SwitchCamera();
  // Without a live bike the speed counts as 0, which keeps Shake, where bikeController is used
  // unchecked, from running under a threshold of zero or more.
  const float speed =
      bikeController && bikeController->IsLive() ? Length(bikeController->localBikeVelocity) : 0;
  speed > speedThresholdForShake ? Shake(speed) : StopShake();
  // Closes a share of the gap each frame: from 80 towards 75 with a smoother of 5 and a dt of
  // 0.02, the first step gives 79.5.
  smoothFOV = Lerp(smoothFOV, targetFOV, dt * FOV_smoother);
  cameras[currentCameraIndex]->fieldOfView = smoothFOV;
}

void CameraController::SwitchCamera() {
  if (cameras.empty()) return;
  currentCameraIndex = (currentCameraIndex + 1) % static_cast<int>(cameras.size());
  // Setting both values makes the new camera start at its widest at once instead of gliding there.
  cameras[currentCameraIndex]->fieldOfView = smoothFOV = targetFOV = maxFOV;
  StopShake();
  ShowCurrent();
}

void CameraController::ShowCurrent() {
  for (int i = 0; i < std::ssize(cameras); ++i) cameras[i]->Self().SetActive(i == currentCameraIndex);
  if (cameraIndexText) cameraIndexText->SetText(fmt::format("Camera: {}", currentCameraIndex + 1));
}

void CameraController::Shake(float speed) {
  // Strength grows from 0 at the threshold to 1 at top speed: between 50 and 100, a speed of 75
  // gives half of both gains.
  const float strength = InverseLerp(speedThresholdForShake, bikeController->bikeSettings.maxSpeed, speed);
  cameras[currentCameraIndex]->amplitudeGain = shakeAmplitude * strength;
  cameras[currentCameraIndex]->frequencyGain = shakeFrequency * strength;
}

void CameraController::StopShake() {
  // Clears every camera, since the one just switched away from would otherwise keep its last
  // gains.
  for (VirtualCamera* camera : cameras) camera->amplitudeGain = camera->frequencyGain = 0;
}

// A smaller angle is a closer view. From 80, four presses reach the default minimum of 60 and
// further ones change nothing.
void CameraController::ZoomIn() { targetFOV = std::max(minFOV, targetFOV - kZoomStep); }
void CameraController::ZoomOut() { targetFOV = std::min(maxFOV, targetFOV + kZoomStep); }

void CameraController::SetCameratarget(Object* followTarget, Object* lookAtTarget) {
  for (VirtualCamera* camera : cameras) {
    camera->follow = followTarget;
    camera->lookAt = lookAtTarget;
  }
  StopShake();
}

void CameraController::resetCameratarget() {
  for (size_t i = 0; i < initialTargets_.size(); ++i) {
    cameras[i]->follow = initialTargets_[i].follow;
    cameras[i]->lookAt = initialTargets_[i].lookAt;
  }
  StopShake();
}

}  // namespace palun
