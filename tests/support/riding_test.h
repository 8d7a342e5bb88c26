/*
 * Puts a player's bike on a flat plain and drives it with key presses, as a player would. Spawn
 * has to come first, since the other helpers of PlainTest reach through `bike`; after it, Ride
 * sets the keys and lets time pass.
 */
#pragma once

#include "content/riding/arcade_bikes.h"
#include "launch/launch.h"
#include "riding/arcade/player_bike.h"
#include "support/test_app.h"

namespace palun {

// Holds exactly the keys of these controls.
inline void Hold(App& app, const BikeControls& controls) {
  // Reports all six keys on each call, the released ones too, so nothing stays held from the call
  // before.
  for (const auto& [key, held] : {std::pair{Key::W, controls.accelerate},
                                  {Key::S, controls.reverse},
                                  {Key::Space, controls.handBrake},
                                  {Key::A, controls.left},
                                  {Key::D, controls.right},
                                  {Key::LeftShift, controls.wheelie}}) {
    app.GetInput().ReportKey(key, held);
  }
}

// An empty plain, 8 km across, whose surface is at height 0.
inline void AddPlain(Scene& scene) {
  // The box is 2 high and centred one unit below the origin, which puts its top at 0.
  Object& ground = scene.AddObject("Ground", -kUp);
  ground.layer = Layer::Ground;
  ground.Add<BoxCollider>(Vec3(8000, 2, 8000));
}

// The player's bike on an empty plain, facing +z.
class PlainTest : public testing::Test {
 protected:
  void Spawn(int model = 0) {
    AddPlain(app->GetScene());
    bike = app->GetScene()
               .Instantiate(PlayerBikeCatalogue()[model].motorTemplate)
               .Get<ArcadeBikeControllerPro>();
    // Gives the bike a second to settle on its wheels before the test measures anything.
    RunSeconds(*app, 1);
  }
  // Without controls it lets go of every key, so the bike coasts.
  void Ride(float seconds, const BikeControls& controls = {}) {
    Hold(*app, controls);
    RunSeconds(*app, seconds);
  }
  RigidBody& Body() { return *bike->bikeReferences.BikeRb; }
  // The turn away from +z about the vertical axis, in degrees and with a sign.
  float Heading() { return DeltaAngle(0, ToEuler(bike->bikeReferences.Rotator->Rotation()).y); }
  Object& Part(std::string_view name) { return *bike->Self().FindDescendant(name); }

  std::unique_ptr<App> app = MakeTestApp();
  Handle<ArcadeBikeControllerPro> bike;
};

}  // namespace palun
