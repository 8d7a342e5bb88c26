/*
 * Moves the garage's cameras: one flies to a chosen viewpoint and zooms, others take turns touring
 * a target. Clicks registered in OnStart start routines that advance a frame at a time, so a
 * flight or tour runs on beside the normal updates. Zoom touches the field of view alone and so
 * can go on during a flight. Starting a tour turns its usual camera off, and stopping it turns
 * that camera back on.
 */
#include "garage/show/garage_cameras.h"

#include "engine/app.h"
#include "engine/ui/button.h"

namespace palun {
namespace {

constexpr float kDegreesPerPinchPixel = 0.1f;
constexpr float kDegreesPerWheelUnit = 10;  // a notch

// A straight blend, normalised: not quite even in speed.
Quat BlendRotations(Quat from, Quat to, float t) {
  // A quaternion and its negative are the same rotation, so a negative dot product flips one end
  // to make the blend take the short way round.
  return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

}  // namespace

void CameraShop::OnStart() {
  for (int number = 1; number <= kViewpointCount; ++number) {
    const Viewpoint& viewpoint = viewpoints[number - 1];
    for (Button* button : viewpoint.buttons) {
      button->onClick.Add(*this, [this, &viewpoint, number] {
        MoveCameraToPosition(viewpoint.position->Position(), *viewpoint.position, number == kFreeViewpoint);
      });
    }
  }
  initialFOV = mainCamera->fieldOfView;
}

void CameraShop::MoveCameraToPosition(Vec3 targetPosition, const Object& viewpoint, bool followRotation) {
  const float yaw = &viewpoint == viewpoints[kSideViewpoint - 1].position ? kSideYaw : kUsualYaw;
  StartRoutine(Fly({targetPosition, followRotation ? viewpoint.Rotation() : Euler(0, yaw, 0)}));
}

Routine CameraShop::Fly(Pose target) {
  const Pose start = mainCamera->Self().WorldPose();
  for (float elapsed = 0; elapsed < transitionDuration; elapsed += GetClock().frameTime) {
    const float t = elapsed / transitionDuration;
    mainCamera->Self().SetWorldPose(
        {Lerp(start.position, target.position, t), BlendRotations(start.rotation, target.rotation, t)});
    co_await NextFrame();
  }
  // The loop stops before t reaches 1, so this step lands exactly on the target. With a duration
  // of zero it is the whole flight.
  mainCamera->Self().SetWorldPose(target);
}

void CameraShop::OnUpdate(float /*dt*/) {
  const std::vector<Touch>& touches = GetInput().Touches();
  float& view = mainCamera->fieldOfView;
  if (touches.size() == 2) {
    const float distance = Distance(touches[0].position, touches[1].position);
    // A new touch fixes the distance and angle the pinch is measured from. Spreading the fingers
    // from 200 to 300 pixels then takes a view of 50 degrees to 40.
    if (std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) {
      initialDistance = distance;
      initialFOV = view;
    }
    view = initialFOV + (initialDistance - distance) * kDegreesPerPinchPixel;
  } else {
    view -= GetInput().Wheel() * kDegreesPerWheelUnit;
  }
  view = std::clamp(view, minFOV, maxFOV);
}

void CinematicController::OnStart() {
  if (cinematicButton) cinematicButton->onClick.Add(*this, &CinematicController::ToggleCinematic);
  if (cinematicButtonTurun)
    cinematicButtonTurun->onClick.Add(*this, &CinematicController::ToggleCinematicTurun);
  DeactivateAllCameras();
  if (!mainCamera) mainCamera = Camera::Current(GetScene());
  target = GetScene().FindWithTag("Motor");
  if (!target) GetLog().Warning("Tidak ada objek dengan tag 'Motor'. Kamera tidak punya target.");
}

void CinematicController::StartCinematic(bool start) {
  // Without a target the flag stays false, and Switch then turns the usual camera on instead of
  // starting a tour that would have nothing to look at.
  isCinematicActive = start && target;
  Switch(mainTour_, mainCamera, isCinematicActive, Tour(cinematicCameras, cameraDurations));
}

void CinematicController::StartCinematicTurun(bool start) {
  isCinematicTurunActive = start && target;
  Switch(secondTour_, mainCameraTurun, isCinematicTurunActive, Tour(turunCameras, turunCameraDurations));
}

void CinematicController::Switch(RoutineId& running, Camera* usualCamera, bool start, Routine tour) {
  StopRoutine(running);
  DeactivateAllCameras();
  SetActive(usualCamera, !start);
  running = start ? StartRoutine(std::move(tour)) : 0;
}

void CinematicController::ActivateCamera(Camera& camera) {
  DeactivateAllCameras();
  camera.Self().SetActive(true);
}

void CinematicController::DeactivateAllCameras() {
  for (const auto* tour : {&cinematicCameras, &turunCameras}) {
    for (const Camera* camera : *tour) SetActive(camera, false);
  }
}

Routine CinematicController::Tour(std::vector<Handle<Camera>> cameras, std::vector<float> durations) {
  // The index wraps, so with three cameras the last glides towards the first, and the loop runs
  // until Switch stops it. An empty list ends it at once, before the remainder by zero. Each
  // camera needs its own entry in durations.
  for (size_t i = 0; !cameras.empty(); i = (i + 1) % cameras.size()) {
    ActivateCamera(*cameras[i]);
    co_await Glide(cameras[i]->Self(),
                   cameras[(i + 1) % cameras.size()]->Self().Position() - target->Position());
    co_await Seconds(durations[i]);
  }
}

Routine CinematicController::Glide(Handle<Object> camera, Vec3 endOffset) {
  const Vec3 startOffset = camera->Position() - target->Position();
  for (float elapsed = 0;; elapsed += GetClock().frameTime) {
    // Blending offsets instead of world positions carries the whole path along when the target
    // moves.
    camera->SetPosition(target->Position() + Lerp(startOffset, endOffset, elapsed / transitionDuration));
    camera->LookAt(target->Position());
    if (elapsed >= transitionDuration) co_return;
    co_await NextFrame();
  }
}

}  // namespace palun
