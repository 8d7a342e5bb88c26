#include "content/online/online_bikes.h"
#include "appearance/costume/data_kostum_photon.h"
#include "appearance/loading/motor_modifan_load_mabar.h"
#include "content/riding/arcade_bikes.h"
#include "engine/net/network_view.h"
#include "modes/online/room/player_presence.h"
#include "rider/crash/ragdoll_activator.h"
#include "rider/player_modes/mount_online.h"
#include "rider/pose/online_rider_pose.h"
#include "rider/pose/showcase.h"
#include "riding/arcade/online_bike.h"
#include "support/test_app.h"

namespace palun {
namespace {

// Whether the object holds a component of exactly that class, not of a subclass.
template <class T>
bool HasExactly(Object& root) {
  return std::ranges::any_of(root.GetAllInChildren<Component>(Include::Hidden),
                             [](const Component* component) { return typeid(*component) == typeid(T); });
}

// A room's bike is every player's to see: an offline part on it would act on the local player's
// controls, store and rider whoever owns the copy.
TEST(OnlineBikes, CarryTheNetworkedPartsAndNoneOfTheOfflineOnes) {
  const std::unique_ptr<App> app = MakeTestApp();
  Scene& scene = app->GetScene();
  const std::vector<Motor> offline = PlayerBikeCatalogue();
  const std::vector<Motor> online = AddOnlineBikes(scene, AddRoomRiding(scene));
  ASSERT_EQ(online.size(), offline.size());
  for (const int bike : {0, 2, 5}) {  // a street bike, a sport bike and a maxi scooter
    SCOPED_TRACE(online[bike].NamaMotor);
    // The loader asks for the template by the record's name.
    EXPECT_EQ(online[bike].motorTemplate.name, online[bike].NamaMotor);
    Object& root = scene.Instantiate(online[bike].motorTemplate);
    EXPECT_EQ(root.Tag(), "PlayerMotor");
    EXPECT_TRUE(root.Get<NetworkView>());
    EXPECT_TRUE(root.Get<ArcadeBikeControllerProPhoton>());
    EXPECT_TRUE(root.Get<RagdollActivatorPhoton>());
    EXPECT_TRUE(root.Get<MotorModifanLoadMabar>());
    EXPECT_TRUE(root.Get<DataKostumPhoton>());
    EXPECT_TRUE(root.Get<ToggleAndSwitchObjectsPhoton>());
    ASSERT_TRUE(root.Get<AdjustFootPositionPhoton>());
    // Its walker is dressed from this bike's rider.
    EXPECT_EQ(root.Get<AdjustFootPositionPhoton>()->brnRxkingKostum.Get(), root.Get<DataKostumPhoton>());
    EXPECT_TRUE(root.GetInChildren<BikerAnimationControllerPhoton>(Include::Hidden));
    EXPECT_TRUE(root.GetInChildren<BikerAnimationTargetsPhoton>(Include::Hidden));
    EXPECT_TRUE(root.GetInChildren<NicknameMabar>(Include::Hidden));
    EXPECT_FALSE(HasExactly<ArcadeBikeControllerPro>(root));
    EXPECT_FALSE(HasExactly<RagdollActivator>(root));
    EXPECT_FALSE(HasExactly<MotorModifanLoad>(root));
    EXPECT_FALSE(HasExactly<DataKostum>(root));
    // The player's pose is there only as the set-up that the networked one copies, and is switched off.
    auto* setUp = root.GetInChildren<BikerAnimationController>(Include::Hidden);
    ASSERT_TRUE(setUp && typeid(*setUp) == typeid(BikerAnimationController));
    EXPECT_FALSE(setUp->IsEnabled());
    EXPECT_TRUE(root.Get<CopyBikerControllerSettings>());
    EXPECT_FALSE(HasExactly<BikerAnimationTargets>(root));
    EXPECT_FALSE(HasExactly<ToggleAndSwitchObjects>(root));
    // The offline one is the same bike with none of the networked parts.
    Object& alone = scene.Instantiate(offline[bike].motorTemplate);
    EXPECT_FALSE(alone.Get<NetworkView>());
    EXPECT_TRUE(HasExactly<ArcadeBikeControllerPro>(alone));
    EXPECT_FALSE(alone.GetInChildren<NicknameMabar>(Include::Hidden));
  }
}

// Nobody gets off on the race strip, so its bikes have no mount.
TEST(OnlineBikes, HaveAMountOnlyWhereThePlayerCanWalk) {
  const std::unique_ptr<App> app = MakeTestApp();
  Scene& scene = app->GetScene();
  const std::vector<Motor> strip = AddOnlineBikes(scene, AddRoomRiding(scene, {.canGetOff = false}));
  Object& root = scene.Instantiate(strip[0].motorTemplate);
  EXPECT_FALSE(root.Get<AdjustFootPositionPhoton>());
  EXPECT_TRUE(root.Get<ToggleAndSwitchObjectsPhoton>());
  EXPECT_FALSE(scene.Find("KOVAR Default User Interface", Include::Hidden));
}

}  // namespace
}  // namespace palun
