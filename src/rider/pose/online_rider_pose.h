#pragma once

#include <array>

#include "engine/net/network_view.h"
#include "engine/net/state_timeline.h"
#include "rider/pose/rider_pose.h"

namespace palun {

// The rider of an online bike. The owner poses it from its bike and streams the 26 transforms of the rig
// and its poses; a copy shows them a little in the past, as its bike shows the bike's state, and lays them
// out on its own seat, so that the rider sits on the bike that is seen even while that bike trails.
class BikerAnimationControllerPhoton : public RiderPose, public Networked {
 public:
  static constexpr size_t kStreamed = 26;

  void OnStart() override;
  void OnUpdate(float dt) override;
  void WriteStream(NetStream& stream) override;
  void ReadStream(const NetStream& stream) override;

 private:
  // The streamed transforms, relative to the owner's hip pose for normal speed, which never moves on
  // its bike; and that pose itself, in the world, for a copy whose own is missing.
  struct Sent {
    std::array<Pose, kStreamed> onSeat;
    Pose seat;
  };

  std::array<Object*, kStreamed> Streamed() const;
  void InitializeTargets();
  void ShowOwnersPose(float dt);

  StateTimeline<Sent> timeline_;
  float copyClock_ = 0;  // seconds of frames on this copy
};

// Set-up: gives an online rider the settings and links of an offline one.
class CopyBikerControllerSettings : public Component {
 public:
  void OnStart() override;

  Handle<Object> sourceObject;  // with a BikerAnimationController
  Handle<Object> targetObject;  // with a BikerAnimationControllerPhoton
};

}  // namespace palun
