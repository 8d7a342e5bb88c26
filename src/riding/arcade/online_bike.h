#pragma once

#include "engine/net/network_view.h"
#include "engine/net/state_timeline.h"
#include "riding/arcade/player_bike.h"

namespace palun {

// Every player's bike in an online room. The owner's copy rides as the player's bike does and streams
// its state; every other copy shows that state a little in the past, blending between the states on
// either side, and moves its body there kinematically, so that its wheels, marks and sounds follow
// and other bodies meet it where it is seen.
class ArcadeBikeControllerProPhoton : public RiddenBike, public Networked {
 public:
  ArcadeBikeControllerProPhoton();

  // What the copy shows, in m/s in the world; the body's own velocity on the owner.
  Vec3 ShownVelocity() const;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnPhysicsStep(float dt) override;

  void DeclareCalls(NetworkView& view) override;
  void WriteStream(NetStream& stream) override;
  void ReadStream(const NetStream& stream) override;

 private:
  // One streamed state, as the owner wrote it.
  struct Sent {
    bool wheelie = false;
    Pose root;
    Pose frame;  // the Rotator's
    int gear = 0;
    float lean = 0;
    Vec3 velocity = kZero;  // in the frame's axes
    bool grounded = false;
    float pitch = 1;
  };

  void SyncBikeSettings(float maxSpeed, float acceleration);
  BikeControls ReadControls() const override;
  void AddTurning(int input, float dt) override;
  void UpdateEngineSound(float dt) override;

  void HandlePhysics(float dt);
  void RunSharedTail(float dt);
  void SmoothSyncMovement(float dt);
  Sent Blend(const StateTimeline<Sent>::Sample& sample) const;
  float CatchUpClock();
  // How far the state's velocity carries it in that time.
  static Vec3 Moved(const Sent& state, float seconds);
  void Show(const Sent& state);
  void EaseCopyWheelie(float dt);
  void TurnCopyBars(Quat before, float dt);

  // The latest state received, as it came.
  Vec3 networkedPosition = kZero;
  Quat networkedRotation = kIdentity;
  Vec3 networkedRotatorPosition = kZero;
  Quat networkedRotatorRotation = kIdentity;
  float networkedLeanAngle = 0;
  bool networkedIsGrounded = false;
  int networkedGear = 0;
  Vec3 networkedVelocity = kZero;
  // Kept for tuning; the copy is laid out in time rather than eased, see SmoothSyncMovement.
  float lerpSpeed = 10;

  std::optional<std::pair<float, float>> ownersTuning_;  // top speed and acceleration, as last received
  StateTimeline<Sent> timeline_;
  std::optional<Sent> shown_;
  float copyClock_ = 0;  // seconds of physics steps run on this copy
};

}  // namespace palun
