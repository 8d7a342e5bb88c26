#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/render/virtual_camera.h"

namespace palun {

class ArcadeBike;
class Button;
class Text;

// The set of cameras that follow one bike. One is live; it zooms in steps, and shakes near top speed.
class CameraController : public Component {
 public:
  void SwitchCamera();
  void ZoomIn();
  void ZoomOut();
  void SetCameratarget(Object* followTarget, Object* lookAtTarget);
  void resetCameratarget();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float dt) override;

  std::vector<Handle<VirtualCamera>> cameras;
  Handle<ArcadeBike> bikeController;
  float speedThresholdForShake = 50;
  float shakeAmplitude = 1.2f;
  float shakeFrequency = 2;
  Key switchCameraKey = Key::C;
  float minFOV = 60;
  float maxFOV = 80;
  float FOV_smoother = 5;
  Handle<Button> switchCameraButton;  // the scene binds it to SwitchCamera
  Handle<Button> zoomInButton, zoomOutButton;
  Handle<Text> cameraIndexText;

 private:
  struct Targets {
    Handle<Object> follow, lookAt;
  };

  void ShowCurrent();
  void Shake(float speed);
  void StopShake();

  int currentCameraIndex = 0;
  std::vector<Targets> initialTargets_;
  float smoothFOV = 0;
  float targetFOV = 0;
};

}  // namespace palun
