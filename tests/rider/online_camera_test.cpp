#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "rider/cameras/cameras_online.h"
#include "rider/online_room.h"
#include "rider/walker/joystick_virtual.h"

namespace palun {
namespace {

class OnlineCamera : public OnlineRoom {
 protected:
  // As the town lays them out: the riding screen's area and vlog button, made before the player's bike,
  // and on every bike the keeper of its owner's vlog state.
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
      Object& orbit = scene.AddObject("KameraMotor");
      orbit.Add<Camera>();
      scene.AddObject("AreaKamera").Add<CameraTouchControlMotorPhoton>().cameraControl =
          orbit.Add<ThirdPersonCameraPhoton>();
    };
    furnishBike = [](Object& bike) { bike.Add<CameraTouchControlMotorPhoton>(); };
  }

  static Camera& WalkingCamera(const RoomPlayer& player) {
    return *player.Named("KameraJalan").Get<Camera>();
  }
  static CameraTouchControlMotorPhoton& Area(const RoomPlayer& player) {
    return *player.Named("AreaKamera").Get<CameraTouchControlMotorPhoton>();
  }
  static bool VlogKept(const Object& bike) {
    return bike.Get<CameraTouchControlMotorPhoton>()->IsVlogCameraActive();
  }
  static bool VlogShown(const RoomPlayer& player) { return player.Named("CameraVlog").IsActiveSelf(); }
  static bool OrbitShown(const RoomPlayer& player) { return player.Named("KameraMotor").IsActiveSelf(); }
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

TEST_F(OnlineCamera, TheVlogButtonSwitchesOnlyTheSendersViewAndEveryCopyOfTheBikeKeepsTheState) {
  RoomPlayer& ani = Join("Ani");
  RoomPlayer& budi = Join("Budi");
  ani.Tap("Switch_Camera");
  Run();
  EXPECT_TRUE(VlogShown(ani));
  EXPECT_FALSE(OrbitShown(ani));
  EXPECT_TRUE(Area(ani).IsVlogCameraActive());
  EXPECT_TRUE(VlogKept(*ani.Bikes().at(0)));
  EXPECT_FALSE(VlogShown(budi));
  EXPECT_TRUE(OrbitShown(budi));
  EXPECT_TRUE(VlogKept(*budi.Bikes().at(1)));
  EXPECT_FALSE(VlogKept(*budi.Bikes().at(0)));

  RoomPlayer& cici = Join("Cici");
  EXPECT_FALSE(VlogShown(cici));
  EXPECT_TRUE(VlogKept(*cici.Bikes().at(1))) << "a late joiner learns it from the buffer";
  EXPECT_FALSE(VlogKept(*cici.Bikes().at(2)));

  // Budi's button works Budi's bike alone; and his client cannot speak for Ani's bike.
  budi.Tap("Switch_Camera");
  budi.Bikes().at(1)->Get<NetworkView>()->Call("SyncCameraState", Receivers::AllBuffered, false);
  Run();
  EXPECT_TRUE(VlogShown(budi));
  EXPECT_TRUE(VlogShown(ani));
  EXPECT_TRUE(VlogKept(*ani.Bikes().at(1)));
  EXPECT_TRUE(VlogKept(*cici.Bikes().at(1)));
  EXPECT_TRUE(VlogKept(*cici.Bikes().at(2)));

  // Leaving the vlog another way than by the button, as a crash does, tells the copies too.
  Area(ani).LeaveVlog();
  Run();
  EXPECT_FALSE(VlogShown(ani));
  EXPECT_TRUE(OrbitShown(ani));
  EXPECT_FALSE(VlogKept(*budi.Bikes().at(1)));
  EXPECT_FALSE(VlogKept(*cici.Bikes().at(1)));
  RoomPlayer& dedi = Join("Dedi");
  EXPECT_FALSE(VlogKept(*dedi.Bikes().at(1))) << "the latest state is the one that counts";
  EXPECT_TRUE(VlogKept(*dedi.Bikes().at(2)));
}

}  // namespace
}  // namespace palun
