/*
 * Plays the garage through scripts of taps, stored values and expectations, and looks into the
 * running scene for what a script line does not tell. Much turns on how the store is keyed: the
 * selected box or rim is one index shared by the bikes, while ownership is kept per bike and part.
 * Values set before a start or restart are what the garage finds when it sets itself up.
 */
#include "appearance/loading/motor_modifan_load.h"
#include "content/bikes/bike_designs.h"
#include "engine/render/particles.h"
#include "garage/shop/data_kostum.h"
#include "garage/shop/shop_manager.h"
#include "garage/show/garage_cameras.h"
#include "garage/tuning/motor_customization.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace palun {
namespace {

class GarageTest : public GameTest {
 protected:
  // Collects the ids of the current bike's parts whose first object is active. Callers compare the
  // whole list, so a second part left visible fails too.
  std::vector<int> Shown(BikeSlot slot) {
    std::vector<int> ids;
    for (const PartEntry& part : The<ShopManager>().CurrentMotor().Parts(slot)) {
      if (part.FirstObject()->IsActive()) ids.push_back(part.id);
    }
    return ids;
  }
};

using testing::ElementsAre;

TEST_F(GarageTest, TheCatalogueKeepsItsInvariants) {
  Play("start GameShop");
  std::vector<Motor>& motors = The<ShopManager>().listMotors;
  ASSERT_EQ(motors.size(), BikeDesigns().size());
  for (int bike = 0; bike < std::ssize(motors); ++bike) {
    EXPECT_EQ(motors[bike].IDMotor, bike);
    EXPECT_EQ(The<MotorCustomization>().IsAutomatic(bike), BikeDesigns()[bike].IsAutomatic());
    EXPECT_EQ(motors[bike].ModifanWarnas.size(), 2u);
    for (BikeSlot slot : kBikeSlots) {
      // Serves as the expected id and as the count: ids must run 0, 1, 2 without a gap, and after
      // the loop this is the number of parts.
      int position = 0;
      for (const PartEntry& part : motors[bike].Parts(slot))
        EXPECT_EQ(std::pair(part.motor, part.id), std::pair(bike, position++));
      EXPECT_GE(position, 4);
    }
  }
}

TEST_F(GarageTest, APartTakesTheLastCoinButABikeDoesNot) {
  // The second bike costs 8000, as the next test shows by going from 9000 to 1000. Exactly 8000 is
  // refused for it, while the exhaust is refused at 999 but sold at exactly 1000, leaving 0.
  Play(R"(set Money 8000
          start GameShop
          tap NextMotor
          tap BuyMotor
          expect text "Uang kamu belum cukup"
          expect store SelectedMotor == 0
          tap PrevMotor
          tap TabKnalpot
          set Money 999
          tap Item1/Buy
          expect shown NotifUang
          expect store ItemKnalpot_0_1 == 0
          set Money 1000
          tap Item1/Buy
          expect store ItemKnalpot_0_1 == 1
          expect store Money == 0)");
}

TEST_F(GarageTest, ABikeBoughtOnAFullDiskIsToldAtOnceAndSavedOnceThereIsRoom) {
  Play("set Money 9000\n start GameShop\n tap NextMotor\n wait 0.5");
  {
    // The disk is full until the closing brace. Once there is room the purchase has to be written
    // without another tap, so that the new start finds 9000 - 8000 = 1000 and bike 1.
    const FullDisk full(100);
    Play(R"(tap BuyMotor
            expect within 0.1 shown UnsavedProgress
            expect text "Progres tidak bisa disimpan"
            wait 3
            expect shown UnsavedProgress)");
  }
  Play(R"(expect within 2.5 text "Progres sudah tersimpan"
          expect within 4 hidden UnsavedProgress
          kill
          start GameShop
          expect store Money == 1000
          expect store SelectedMotor == 1)");
}

TEST_F(GarageTest, APreviewSelectsNothingAndLeavesNoOtherBikeWithoutItsPart) {
  Play("start GameShop\ntap TabKnalpot\ntap Item2/Preview\nexpect store selectedItemKnalpotIndex == 0");
  EXPECT_THAT(Shown(BikeSlot::Knalpot), ElementsAre(2));
  // One step back from bike 0 wraps round to the last of 37, which must show its own part 0
  // although part 2 was previewed on another bike.
  Play("tap TabMotor\ntap PrevMotor\nexpect text \"37 / 37\"");
  EXPECT_THAT(Shown(BikeSlot::Knalpot), ElementsAre(0));
}

TEST_F(GarageTest, TheGarageShowsTheBikeAsItWillBeRidden) {
  // Rim 2 is only previewed, so browsing away and back must bring back rim 1, which is owned and
  // selected. The add-on has a flag for bike 0 and part 3 in place of a selected index.
  Play(R"(set selectedItemBoxIndex 2
          set ItemBox_0_2 1
          set selectedItemVelgFrontIndex 1
          set ItemVelg_0_1 1
          set selectedPartsIndex_0_3 1
          start GameShop
          tap TabVelgFront
          tap Item2/Preview
          tap TabMotor
          tap NextMotor
          tap PrevMotor)");
  EXPECT_THAT(Shown(BikeSlot::Box), ElementsAre(2));
  EXPECT_THAT(Shown(BikeSlot::VelgFront), ElementsAre(1));
  EXPECT_THAT(Shown(BikeSlot::Parts), ElementsAre(3));
  // A rim colour is kept when it names one of the rim's colours, and only then.
  ShopManager& shop = The<ShopManager>();
  const int colours = static_cast<int>(shop.CurrentMotor().Parts(BikeSlot::VelgFront)[1].colors.size());
  // The order matters: the first value is the last valid index and gets stored, and the others
  // must leave it there. With three colours, 2 is stored, then 3 and -1 change nothing.
  for (const auto& [colour, kept] :
       {std::pair{colours - 1, colours - 1}, {colours, colours - 1}, {-1, colours - 1}}) {
    shop.SetColor(colour);
    EXPECT_EQ(Game().Store().GetInt("selectedVelgColorIndex"), kept) << colour;
  }
}

TEST_F(GarageTest, APartBoughtForOneBikeIsNeitherShownNorRiddenOnAnother) {
  Play(R"(set Money 100000
          start GameShop
          tap TabBox
          tap Item1/Buy
          tap TabVelgFront
          tap Item2/Buy
          tap TabMotor
          tap NextMotor
          tap BuyMotor
          expect store SelectedMotor == 1
          expect store selectedItemBoxIndex == 1)");
  // The selected box index is still 1, but bike 1 owns neither that box nor the rim, so both slots
  // fall back to part 0.
  for (BikeSlot slot : {BikeSlot::Box, BikeSlot::VelgFront})
    EXPECT_THAT(Shown(slot), ElementsAre(0)) << SlotWord(slot);
  Play("tap TabBox\nexpect shown Item1/Buy\ntap Bebas\nexpect within 5 scene InGameOffline");
  for (BikeSlot slot : {BikeSlot::Box, BikeSlot::VelgFront}) {
    std::vector<int> fitted;
    for (const PartEntry& part : The<MotorModifanLoad>().motor.Parts(slot)) {
      if (part.FirstObject() && part.FirstObject()->IsActive()) fitted.push_back(part.id);
    }
    EXPECT_THAT(fitted, ElementsAre(0)) << SlotWord(slot);
  }
  // The first bike still wears what was bought for it.
  Play("restart GameShop\ntap PrevMotor");
  for (BikeSlot slot : {BikeSlot::Box, BikeSlot::VelgFront})
    EXPECT_THAT(Shown(slot), ElementsAre(slot == BikeSlot::Box ? 1 : 2)) << SlotWord(slot);
}

TEST_F(GarageTest, AnOwnedAddOnsFlagIsWhatThePlayerSees) {
  Play(
      "set Money 5000\nstart GameShop\ntap TabParts\ntap Item1/Preview\nexpect store selectedPartsIndex_0_1 "
      "== 0\ntap Item1/Buy");
  // Buying switches the add-on on, so it is shown before even taps and hidden before odd ones. At
  // tap 6 the tab is left and opened again first, which must neither reset nor flip the flag.
  for (int tap = 0; tap < 14; ++tap) {
    const bool shown = tap % 2 == 0;
    EXPECT_EQ(Shown(BikeSlot::Parts) == std::vector{1}, shown) << tap;
    EXPECT_EQ(Game().Store().GetInt("selectedPartsIndex_0_1"), shown ? 1 : 0) << tap;
    Play(tap == 6 ? "tap TabBox\ntap TabParts\ntap Item1/Preview" : "tap Item1/Preview");
  }
}

TEST_F(GarageTest, ACostumeIsChosenOnlyOnceItIsOwned) {
  Play("set Money 0\nstart GameShop");
  const std::vector<ListHelm>& helmets = The<DataKostum>().ListHelmItem;
  const auto locked = std::ranges::find(helmets, false, &ListHelm::isUnlocked);
  ASSERT_NE(locked, helmets.end());
  // Drops what was logged so far, so that the count below covers the opening of the helmet tab
  // alone.
  Game().GetLog().ForgetLines();
  Play("tap TabHelm");
  // The list looks twice at each costume that is not free: once to set it up, once to show it.
  EXPECT_EQ(Game().GetLog().Count("🔍 Cek Status Pembelian"),
            2 * std::ranges::count(helmets, false, &ListHelm::isUnlocked));
  const int id = locked->IDHelm;
  // The locked helmet is refused for preview, then for purchase without money. At exactly its
  // price it is bought and selected at once; from then on a preview is enough to change between it
  // and helmet 0.
  Play(fmt::format(R"(tap Item{0}/Preview
                      expect log "❌ Helm belum dibeli, Anda tidak dapat memilih helm ini."
                      expect store selectedHelmIndex == 0
                      tap Item{0}/Buy
                      expect shown NotifUang
                      expect log "❌ Uang tidak cukup."
                      expect store ItemHelm_{0} == 0
                      set Money {1}
                      tap Item{0}/Buy
                      expect store Money == 0
                      expect store selectedHelmIndex == {0}
                      expect hidden Item{0}/Buy
                      tap Item0/Preview
                      expect store selectedHelmIndex == 0
                      tap Item{0}/Preview
                      expect store selectedHelmIndex == {0})",
                   id, locked->harga));
}

TEST_F(GarageTest, StoredIndicesOutsideTheirListsAreHarmless) {
  // Just below the range, one past the last of 37 bikes, and both ends of int, where arithmetic on
  // an index could overflow.
  for (int bad : {-1, 37, INT32_MAX, INT32_MIN}) {
    for (const char* key :
         {"SelectedMotor", "selectedHelmIndex", "selectedJacketIndex", "selectedBoncenganIndex",
          "selectedItemKnalpotIndex", "selectedItemVelgFrontIndex", "selectedVelgRearColorIndex"}) {
      Play(fmt::format("set {} {}", key, bad));
    }
    Play("start InGameOffline\npress Gas\nexpect within 2 speed tag:PlayerMotor > 5\nrestart GameShop");
    EXPECT_EQ(The<ShopManager>().currentMotorIndex, 0);
    EXPECT_EQ(The<DataKostum>().HelmDipakai, The<DataKostum>().ListHelmItem[0].HelmItem);
    EXPECT_THAT(Shown(BikeSlot::Knalpot), ElementsAre());
    Play(
        "expect log \"Indeks Knalpot yang dipilih tidak valid!\"\nexpect log \"Indeks warna tidak "
        "valid\"\nkill");
  }
}

TEST_F(GarageTest, MoneySaturates) {
  // Starts 27 below 2147483647, the largest 32-bit signed value. A plain sum beyond that would
  // overflow, so the balance has to stop there.
  Play("set Money 2147483620\nstart GameShop\nkey F down\nexpect store Money == 2147483647");
}

TEST_F(GarageTest, TheSpeedSliderIsBoughtInStepsUpToItsLimit) {
  // The first step goes from 195 to the limit of 200 for 300; the second is refused without
  // charge. Sliding down to 130 makes no step buyable again, because the highest speed bought
  // counts, not the one set. The 299 further down is one short of a step.
  Play(R"(set Money 600
          set MotorSpeed 195.0
          set MaxPurchasedSpeed 195.0
          start GameShop
          tap UpgradeSpeed
          expect text "Speed: 200.0 km/h MAX!"
          tap UpgradeSpeed
          expect log "Kecepatan sudah mencapai batas maksimum."
          expect store Money == 300
          slide SpeedSlider 0.5
          expect text "Speed: 130.0 km/h"
          tap UpgradeSpeed
          expect store Money == 300
          expect text "Speed: 130.0 km/h"
          kill)");
  // Short of money, the player is told so on screen.
  Play(R"(set Money 299
          set MaxPurchasedSpeed 100.0
          start GameShop
          expect hidden NotifUang
          tap UpgradeSpeed
          expect shown NotifUang
          expect store Money == 299
          expect store MaxPurchasedSpeed == 100.0)");
}

TEST_F(GarageTest, FlightsEndAtTheirFixedHeadingsAndAPinchZooms) {
  Play("start GameShop");
  const Camera& camera = *The<CameraShop>().mainCamera;
  for (const auto& [viewpoint, yaw] : {std::pair{9, 90}, {10, 215}, {3, 173}}) {
    Play(fmt::format("tap Kamera\ntap Sudut{}\nwait 2.1", viewpoint));
    EXPECT_NEAR(ToEuler(camera.Self().Rotation()).y, yaw, 0.01f);
  }
  const float before = camera.fieldOfView;
  // Fingers moving 100 apart narrow the view by 10 degrees. The next pinch covers 500, which asks
  // for 50 degrees, and stops at 10.
  Play("pinch 100 200 0.3");
  EXPECT_NEAR(camera.fieldOfView, before - 10, 0.01f);
  Play("pinch 100 600 0.3");
  EXPECT_EQ(camera.fieldOfView, 10);
  // A notch of the wheel is ten degrees, within the same limits.
  for (const auto& [notches, view] :
       {std::pair{-1.0f, 20.0f}, {-2.0f, 40.0f}, {-3.0f, 60.0f}, {1.0f, 50.0f}}) {
    // From 10, one notch gives 20 and two more 40; three more would give 70 but stop at 60, and
    // one the other way gives 50.
    Game().GetInput().ReportWheel(notches);
    Play("wait 0.02");
    EXPECT_NEAR(camera.fieldOfView, view, 0.01f) << notches;
  }
}

TEST_F(GarageTest, TheTuningPanelFollowsEachBrowsedBike) {
  // Bike 0 is manual and mixed perfectly; the last bike, one step back, is an automatic without a mix.
  Play(fmt::format("set \"{}\" 1\nstart GameShop", BikeDesigns().back().name));
  const MotorCustomization& tuning = The<MotorCustomization>();
  // Stores the right part of each category for bike 0. The answers are read from a garage that
  // already runs, so the restart below is needed for it to take up the mix.
  for (const EngineCategory& category : kEngineCategories) {
    const RacikanMotor& bike = tuning.motors[0];
    Game().Store().SetInt(keys::EnginePartActive(0, category.name),
                          (bike.*category.options)[bike.*category.correctIndex].partID);
  }
  Play(R"(restart GameShop
          tap TabRacikan
          expect shown EfekRacikan
          expect shown "Mesin Manual"
          tap TabMotor
          tap PrevMotor
          tap TabRacikan
          expect hidden EfekRacikan
          expect hidden "Mesin Manual"
          expect shown "Mesin Matic"
          tap TabMotor
          tap NextMotor
          tap TabRacikan
          expect shown EfekRacikan
          expect shown "Mesin Manual")");
}

// Perfect or not, the mix's sparkles and flame burn only over the tuning tab.
TEST_F(GarageTest, ThePerfectMixCelebratesOnlyWhileTheTuningTabIsOpen) {
  Play("start GameShop");
  const RacikanMotor& bike = The<MotorCustomization>().motors[0];
  for (const EngineCategory& category : kEngineCategories) {
    Game().Store().SetInt(keys::EnginePartActive(0, category.name),
                          (bike.*category.options)[bike.*category.correctIndex].partID);
  }
  // True if either effect has live particles, so a false needs both to be empty. The wait of 2
  // after the tab is closed gives live ones time to die out.
  const auto burning = [&] {
    return !Find("EfekRacikan").Get<ParticleSystem>()->Particles().empty() ||
           !Find("EfekApi").Get<ParticleSystem>()->Particles().empty();
  };
  Play("restart GameShop\nwait 2");
  EXPECT_FALSE(burning());
  Play("tap TabRacikan\nwait 0.5");
  EXPECT_TRUE(burning());
  Play("tap TabMotor\nwait 2");
  EXPECT_FALSE(burning());
  Play("tap TabRacikan\nwait 0.5");
  EXPECT_TRUE(burning());
}

TEST(EngineMix, SetsSpeedAndAccelerationByTheNumberOfRightParts) {
  struct Case {
    int correct;
    bool automatic;
    float speed, acceleration;
  };
  // The first entry names its type because the compiler cannot deduce the list from bare braces. A
  // manual engine reaches 450 with six right parts; an automatic gets 400 with six and 450 with
  // seven.
  for (const Case& c : {Case{0, false, 100, 5},
                        {3, false, 180, 5},
                        {4, false, 240, 10},
                        {6, false, 450, 20},
                        {4, true, 240, 7.5f},
                        {6, true, 400, 17.5f},
                        {7, true, 450, 22.5f}}) {
    const EngineResult result = ResultOfMix(c.correct, c.automatic);
    EXPECT_EQ(std::pair(result.maxSpeed, result.acceleration), std::pair(c.speed, c.acceleration))
        << c.correct;
  }
}

}  // namespace
}  // namespace palun
