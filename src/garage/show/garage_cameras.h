#pragma once

#include <array>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace palun {

class Button;

// The main garage camera: flies to one of 14 viewpoints, and zooms with a pinch or the wheel.
class CameraShop : public Component {
 public:
  static constexpr int kViewpointCount = 14;
  // Numbered from 1, the viewpoints all face kUsualYaw but for these two.
  static constexpr int kSideViewpoint = 9, kFreeViewpoint = 10;
  static constexpr float kUsualYaw = 173, kSideYaw = 90;

  struct Viewpoint {
    std::vector<Handle<Button>> buttons;
    Handle<Object> position;
  };

  void MoveCameraToPosition(Vec3 targetPosition, const Object& viewpoint, bool followRotation);

  void OnStart() override;
  void OnUpdate(float dt) override;

  Handle<Camera> mainCamera;
  std::array<Viewpoint, kViewpointCount> viewpoints;
  float transitionDuration = 2;
  float minFOV = 10, maxFOV = 60;

 private:
  Routine Fly(Pose target);

  float initialDistance = 0;
  float initialFOV = 0;
};

// Two looping tours round the bike. In a tour each camera in turn glides to where the next one stands.
class CinematicController : public Component {
 public:
  void ToggleCinematic() { StartCinematic(!isCinematicActive); }
  void ToggleCinematicTurun() { StartCinematicTurun(!isCinematicTurunActive); }
  void StartCinematic(bool start);
  void StartCinematicTurun(bool start);
  void ActivateCamera(Camera& camera);
  void DeactivateAllCameras();

  void OnStart() override;

  Handle<Button> cinematicButton;
  Handle<Camera> mainCamera;
  std::vector<Handle<Camera>> cinematicCameras;
  std::vector<float> cameraDurations;  // how long each holds after its glide
  float transitionDuration = 2;
  bool isCinematicActive = false;

  Handle<Button> cinematicButtonTurun;
  Handle<Camera> mainCameraTurun;
  std::vector<Handle<Camera>> turunCameras;
  std::vector<float> turunCameraDurations;
  bool isCinematicTurunActive = false;

  Handle<Object> target;

 private:
  void Switch(RoutineId& running, Camera* usualCamera, bool start, Routine tour);
  Routine Tour(std::vector<Handle<Camera>> cameras, std::vector<float> durations);
  Routine Glide(Handle<Object> camera, Vec3 endOffset);

  RoutineId mainTour_ = 0, secondTour_ = 0;
};

}  // namespace palun
