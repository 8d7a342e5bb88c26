// The editor's root and its windows: which camera each view of the world is seen through.
#pragma once

#include "engine/core/event.h"
#include "engine/render/camera.h"

namespace palun {

class RTESceneWindow;

// Gives every scene window the camera of the object named "KameraEditor".
class RTE : public Component {
 public:
  void RegisterWindow(RTESceneWindow& window);
  void UnregisterWindow(const RTESceneWindow& window);
  const std::vector<Handle<RTESceneWindow>>& Windows() const { return windows_; }

  void OnCreate() override;

  Event<RTESceneWindow&> onWindowRegistered;

 private:
  void OnWindowRegistered(RTESceneWindow& window);

  Handle<Camera> camera_;
  std::vector<Handle<RTESceneWindow>> windows_;
};

class RTESceneWindow : public Component {
 public:
  Camera* GetCamera() const { return camera_; }
  // While it is the window's, a camera goes before the game's own.
  void SetCamera(Camera* camera);

  void OnCreate() override;
  void OnDestroy() override;

 private:
  Handle<Camera> camera_;
};

}  // namespace palun
