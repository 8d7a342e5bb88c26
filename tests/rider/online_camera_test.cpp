#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "rider/cameras/cameras_online.h"
#include "rider/online_room.h"
#include "rider/walker/joystick_virtual.h"

namespace palun {
namespace {

class OnlineCamera : public OnlineRoom {
 protected:
  OnlineCamera() {
    furnish = [](Scene& scene) {
      // One that is there from the start, and the one that getting off shows.
      for (Object* walking :
           {&scene.AddObject("KameraJalan"), scene.Find("Camera Controller", Include::Hidden)}) {
        walking->Add<Camera>();
        walking->Add<ThirdPersonCameraWalkPhoton>();
      }
      scene.AddObject("CameraVlog").Add<Camera>();
      scene.AddObject("Switch_Camera").Add<Button>();
      Object& base = scene.AddObject("Joystick");
      base.Add<RectTransform>();
      base.Add<JoystickVirtual>().knob = base.AddChild("Knob").Add<RectTransform>();
      scene.AddObject("AreaJalan").Add<CameraTouchControlPhoton>();
    };
    furnishBike = [](Object& bike) {
      Object& orbit = bike.AddChild("KameraMotor");
      orbit.Add<Camera>();
      bike.AddChild("AreaMotor").Add<CameraTouchControlMotorPhoton>().cameraControl =
          orbit.Add<ThirdPersonCameraPhoton>();
    };
  }

  static Camera& WalkingCamera(const RoomPlayer& player) {
    return *player.Named("KameraJalan").Get<Camera>();
  }
  static CameraTouchControlMotorPhoton& VlogControl(const Object& bike) {
    return *bike.FindDescendant("AreaMotor")->Get<CameraTouchControlMotorPhoton>();
  }
  static bool VlogShown(const RoomPlayer& player) { return player.Named("CameraVlog").IsActiveSelf(); }
};

TEST_F(OnlineCamera, TheWalkingCameraComesOnWhenItFindsTheLocalWalkerAndTurnsOnlyForIt) {
  RoomPlayer& ani = Join("Ani");
  RoomPlayer& budi = Join("Budi");
  EXPECT_FALSE(WalkingCamera(ani).IsEnabled());
  budi.Tap("Turun");
  Run();
  EXPECT_FALSE(WalkingCamera(ani).IsEnabled()) << "Budi's walker is not Ani's";
  auto& area = *ani.Named("AreaJalan").Get<CameraTouchControlPhoton>();
  area.OnPointerDown({});
  area.OnDrag({.delta = {100, 0}});

  ani.Tap("Turun");
  Run();
  const Object& walker = *ani.Walkers().at(0);
  const Object& camera = WalkingCamera(ani).Self();
  EXPECT_TRUE(WalkingCamera(ani).IsEnabled());
  EXPECT_THAT(camera.Position(), IsNear(walker.Position() + Euler(45, 0, 0) * Vec3(0, 0, -5), 1e-3f));

  const Object& shown = ani.Named("Camera Controller");
  area.OnPointerDown({});
  area.OnDrag({.delta = {900, 900}});  // touchSensitivity 0.1: 90 degrees of yaw, and down to the limit
  Run(0.05f);
  // The drag before there was a walker turned nothing.
  EXPECT_THAT(shown.Position(), IsNear(walker.Position() + Euler(-20, 90, 0) * Vec3(0, 0, -5), 1e-3f));
  EXPECT_THAT(shown.Forward(), IsNear(Normalize(walker.Position() - shown.Position()), 1e-3f));

  // The joystick walks the local walker along the camera's heading, which is now world +x, at 5 m/s
  // less what the camera's pitch of -20 degrees takes away.
  const Object& copy = *ani.Walkers().at(1);
  const Vec3 walkerFrom = walker.Position(), copyFrom = copy.Position();
  ani.Named("Joystick").Get<JoystickVirtual>()->InputVector = kForward;
  Run(1);
  EXPECT_THAT(walker.Position() - walkerFrom, IsNear(Vec3(5 * std::cos(glm::radians(20.0f)), 0, 0), 0.05f));
  EXPECT_EQ(copy.Position(), copyFrom);
}

TEST_F(OnlineCamera, TheVlogButtonSwitchesOnlyTheSendersViewAndLateJoinersLearnTheState) {
  RoomPlayer& ani = Join("Ani");
  RoomPlayer& budi = Join("Budi");
  Object& orbit = *ani.Bikes().at(0)->FindDescendant("KameraMotor");
  ani.Tap("Switch_Camera");
  Run();
  EXPECT_TRUE(VlogShown(ani));
  EXPECT_FALSE(orbit.IsActiveSelf());
  EXPECT_FALSE(VlogShown(budi));
  EXPECT_TRUE(budi.Bikes().at(0)->FindDescendant("KameraMotor")->IsActiveSelf());
  EXPECT_TRUE(VlogControl(*budi.Bikes().at(1)).IsVlogCameraActive());

  RoomPlayer& cici = Join("Cici");
  EXPECT_FALSE(VlogShown(cici));
  EXPECT_TRUE(VlogControl(*cici.Bikes().at(1)).IsVlogCameraActive());
  EXPECT_FALSE(VlogControl(*cici.Bikes().at(2)).IsVlogCameraActive());

  // Budi's copy of Ani's bike answers neither the button nor a drag on Budi's screen.
  budi.Tap("Switch_Camera");
  Run();
  EXPECT_TRUE(VlogShown(budi));
  EXPECT_TRUE(VlogShown(ani));

  ani.Tap("Switch_Camera");
  Run();
  EXPECT_FALSE(VlogShown(ani));
  EXPECT_TRUE(orbit.IsActiveSelf());
  EXPECT_FALSE(VlogControl(*budi.Bikes().at(1)).IsVlogCameraActive());
}

// The same on an area of the scene's riding screen, which is made before the player's bike.
TEST_F(OnlineCamera, TheVlogButtonOfTheScenesAreaWaitsForTheBikeAndSwitchesOnlyThisClient) {
  furnishBike = nullptr;
  furnish = [usual = furnish](Scene& scene) {
    usual(scene);
    Object& orbit = scene.AddObject("KameraMotor");
    orbit.Add<Camera>();
    scene.AddObject("AreaKamera").Add<CameraTouchControlMotorPhoton>().cameraControl =
        orbit.Add<ThirdPersonCameraPhoton>();
  };
  RoomPlayer& ani = Join("Ani");
  RoomPlayer& budi = Join("Budi");
  ani.Tap("Switch_Camera");
  Run();
  EXPECT_TRUE(VlogShown(ani));
  EXPECT_FALSE(ani.Named("KameraMotor").IsActiveSelf());
  EXPECT_FALSE(VlogShown(budi));
  ani.Tap("Switch_Camera");
  EXPECT_FALSE(VlogShown(ani));
}

}  // namespace
}  // namespace palun
