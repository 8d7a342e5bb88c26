// The cameras of a room, where every player's bike and walker is in the scene and only the local
// player's may be looked after or turned.
#pragma once

#include "engine/net/network_view.h"
#include "rider/cameras/camera_touch_control.h"

namespace palun {

// Round the local player's walker, found once when it starts. Without one its camera stays off.
class ThirdPersonCameraPhoton : public OrbitCamera {
 public:
  ThirdPersonCameraPhoton() : OrbitCamera("PlayerWalk") {}

  void RotateCamera(float deltaX, float deltaY) override;
  void SetZoom(float zoom) override;

  void OnStart() override;

 private:
  bool TargetIsMine() const;
};

// Behind the local player's walker at a fixed distance, with a yaw of its own. It looks for the walker
// until there is one, and its camera is on exactly while it has one.
class ThirdPersonCameraWalkPhoton : public OrbitCamera {
 public:
  ThirdPersonCameraWalkPhoton();

  void OnStart() override { SearchWalker(); }
  void OnLateUpdate(float dt) override;

 private:
  void SearchWalker();
};

// The bike's drag area and vlog button in a room. On the riding screen it switches the local player's
// view, and tells the other clients through that player's bike. On a bike it is the keeper that takes
// the call: every copy keeps its owner's state, and switches nothing.
class CameraTouchControlMotorPhoton : public VlogCameraControl, public Networked {
 public:
  void PanggilKameraVlog() override;
  void SyncCameraState(bool vlogCameraActive);
  bool IsVlogCameraActive() const { return isVlogCameraActive_; }

  // The screen's area is set up once the local player has a bike, which the loader may make after it.
  void OnCreate() override { SetUp(); }
  void OnStart() override {}
  void OnUpdate(float /*dt*/) override {
    if (!setUp_) SetUp();
  }
  void DeclareCalls(NetworkView& view) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  Handle<Object> bikeObject;
  Handle<NetworkView> bikePhotonView;

 private:
  // On the screen's area, while the local player has a bike.
  bool Acts() const { return bikePhotonView && bikePhotonView->IsMine() && !View(); }
  void SetUp();

  bool setUp_ = false;
  bool isTouching_ = false;
};

// The walking drag area in a room: it walks and turns the camera of the local player's walker only,
// and keeps looking for that walker while there is none.
class CameraTouchControlPhoton : public CameraTouchControl {
 public:
  void OnCreate() override { FindParts(); }
  void OnStart() override {}
  void OnUpdate(float dt) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  bool PlayerIsMine() const;
  void FindParts();

  bool isTouching_ = false;
};

}  // namespace palun
