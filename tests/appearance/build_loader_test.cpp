/*
 * Runs whole scenes from saved settings and checks which bike is built, what is fitted to it and
 * what is logged. Each case writes its settings in a play script, starts a scene and then inspects
 * the live objects. Settings outlive a "kill", so in the loops a later run still sees the keys of
 * the earlier ones. The last test stands apart and compares two name searches on a small object
 * tree.
 */
#include "appearance/accessories/accessory_toggles.h"
#include "appearance/loading/load_item_modifan.h"
#include "appearance/loading/motor_modifan_load.h"
#include "content/bikes/bike_model.h"
#include "riding/arcade/player_bike.h"
#include "support/game_test.h"

namespace palun {
namespace {

using BuildLoader = GameTest;

TEST_F(BuildLoader, FitsExactlyTheSavedParts) {
  Play(R"(set SelectedMotor 2
          set selectedItemVelgRearIndex 3
          set selectedVelgRearColorIndex 11
          set selectedItemDecalIndex 2
          set ItemVelgRear_2_3 1
          set ItemDecal_2_2 1
          set selectedItemKnalpotIndex 5
          set selectedPartsIndex_2_1 1
          set selectedPartsIndex_2_3 1
          set selectedPartsIndex_2_4 2
          start InGameOffline)");
  Motor& motor = The<MotorModifanLoad>().motor;
  using enum BikeSlot;
  // Rim 3 and decal 2 are both chosen and owned, so they alone show in their slots. Exhaust 5 is
  // chosen without an ownership key, and none shows in its place. Parts 1 and 3 are saved as 1 and
  // show, while part 4 is saved as 2 and does not. Nothing is saved for the seat, so seat 0 shows.
  for (const auto& [slot, expected] :
       {std::pair{VelgRear, std::vector{3}}, {Decal, {2}}, {Knalpot, {}}, {Parts, {1, 3}}, {Jok, {0}}}) {
    std::vector<int> shown;
    for (const PartEntry& part : motor.Parts(slot)) {
      if (part.objects.back()->IsActive()) shown.push_back(part.id);
    }
    EXPECT_EQ(shown, expected) << SlotWord(slot);
  }
  // Compares pointers, so the rim must wear the very material of the shared list, not a copy that
  // looks alike.
  EXPECT_EQ(motor.Parts(VelgRear)[3].FirstObject()->Get<MeshRenderer>()->SharedMaterial(),
            RimMaterials(Game())[11]);
  EXPECT_EQ(Find("tag:PlayerMotor").Name(), "Badai 150 (Instance)");
}

TEST_F(BuildLoader, TheHeadlightsShineInTheColourOfTheHeadlightThisBikeOwns) {
  // The order of the pairs matters. The first run owns the light for bike 1 only and expects
  // white; the second adds bike 0's key and expects the blue. Turned round, bike 0's key would
  // still be stored in the white run.
  for (const auto& [owner, colour] : {std::pair{1, 0xFFFFFF}, {0, 0x0018DB}}) {  // kept between runs
    Play(fmt::format("set selectedItemBiledIndex 1\nset ItemBiled_{}_1 1\nstart InGameOffline", owner));
    EXPECT_EQ(The<BiledColorActivator>().lightBiledDekat->color, Color::Hex(colour)) << owner;
    Play("kill");
  }
}

TEST_F(BuildLoader, PutsAPictureOnThisBikeAloneAndSurvivesABadOne) {
  const auto good = play.DataFolder() / "good.png", bad = play.DataFolder() / "bad.png";
  ASSERT_TRUE(WriteFile(good, *EncodePng(Image(4, 4, kWhite))));
  // The explicit length of 24 keeps the zero bytes, at the first of which a plain C string would
  // end.
  ASSERT_TRUE(WriteFile(bad, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x75\x30\0\0\x75\x30", 24)));
  Play(fmt::format(R"(set customDecalPath_Motor0_Decal0 "{}"
                      set customJokPath_Motor0_Jok0 "{}"
                      start InGameOffline
                      expect log "Custom decal texture 'good' applied to 2/2 materials."
                      expect log "too large"
                      expect log "[JOK LOAD FAILED]")",
                   good.string(), bad.string()));
  // A second bike 0, built after the picture was applied, must not carry it: the picture belongs
  // to the ridden bike's own material, not to one that other bikes share.
  const BikeModel other = BuildBikeModel(Game().GetScene().AddObject("Other"), 0);
  const TexturePtr picture = The<LoadItemModifan>().loadedCustomTexture;
  EXPECT_NE(other.Entries(BikeSlot::Decal)[0][0]->Get<MeshRenderer>()->SharedMaterial()->texture, picture);
  // The seat picture has failed by now, and spawning a bike must still work.
  EXPECT_EQ(The<LoadItemModifan>().SpawnMotor(kUp, kIdentity)->Name(), "Rajawali 150 (Spawned Instance)");
}

TEST_F(BuildLoader, ABadChoiceFallsBackAndSaysSo) {
  // Both race modes start from the second spawn point, everything else from the first.
  size_t colours = 0;
  for (const auto& [mode, slot] : {std::pair{0, 1}, {1, 1}, {2, 0}, {-1, 0}}) {
    Play(fmt::format("set modeBalap {}\nstart InGameRace", mode));
    EXPECT_TRUE(Game().GetLog().Contains(fmt::format("at spawn point {}", slot))) << mode;
    // The size of the colour list is also the first index past its end, which the second half
    // saves as a bad choice.
    colours = RimMaterials(Game()).size();
    Play("kill");
  }
  // An unknown bike is bike 0, with bike 0's own choices; a rim colour one past the list is refused.
  const auto good = play.DataFolder() / "good.png";
  ASSERT_TRUE(WriteFile(good, *EncodePng(Image(4, 4, kWhite))));
  Play(fmt::format(R"(set SelectedMotor 37
                      set MotorSpeed_Motor_0 30.0
                      set MotorSpeed_Motor_37 90.0
                      set SelectedDecalIndex_Motor0 1
                      set customDecalPath_Motor0_Decal1 "{}"
                      set selectedVelgColorIndex {}
                      start InGameOffline
                      expect log "Invalid SelectedMotor index: 37. Resetting to 0."
                      expect log "Custom decal texture 'good' applied to"
                      expect log "Indeks warna tidak valid: {}")",
                   good.string(), colours, colours));
  EXPECT_EQ(Find("tag:PlayerMotor").Name(), "Rajawali 150 (Instance)");
  // Bike 37 has a saved speed of 90 and bike 0 one of 30. Reading 30 shows that the tuning is
  // looked up after the reset to 0, not by the saved number.
  EXPECT_EQ(The<ArcadeBikeControllerPro>().bikeSettings.maxSpeed, 30) << "bike 0's tuning";
  EXPECT_EQ(The<LoadItemModifan>().motorModifanLoad.Get(), &The<MotorModifanLoad>());
}

// Behind the server list stands the bike the garage was left on, fitted as it was there.
TEST_F(BuildLoader, TheLauncherShowsTheChosenBikeAsFitted) {
  // The ownership and parts keys are written for the bike expected to show, so 37 and -1 pass only
  // if bike 0's own fittings are used.
  for (const auto& [chosen, bike] : {std::pair{2, 2}, {37, 0}, {-1, 0}}) {
    SCOPED_TRACE(chosen);
    Play(fmt::format(R"(set SelectedMotor {0}
                        set selectedItemVelgRearIndex 3
                        set ItemVelgRear_{1}_3 1
                        set selectedPartsIndex_{1}_1 1
                        start Sarvo-Launcher)",
                     chosen, bike));
    Motor& motor = The<MotorModifanLoad>().motor;
    EXPECT_EQ(motor.GameObjekMotor->Name(), BikeDesigns()[bike].name);
    EXPECT_TRUE(motor.GameObjekMotor->IsWithin(Find("Turntable")));
    for (const auto& [slot, expected] : {std::pair{BikeSlot::VelgRear, 3}, {BikeSlot::Parts, 1}}) {
      for (const PartEntry& part : motor.Parts(slot))
        EXPECT_EQ(part.objects.back()->IsActive(), part.id == expected) << SlotWord(slot) << part.id;
    }
    // The fallback from 37 or -1 must not count as an error here.
    EXPECT_THAT(Game().GetLog().Lines(LogLevel::Error), testing::IsEmpty());
    Play("kill");
  }
}

TEST(NameSearch, OnlyTheTolerantOneIgnoresCaseAndBlanks) {
  const auto app = MakeTestApp();
  Object& root = app->GetScene().AddObject("Jok");
  const Object& seat = root.AddChild("Body").AddChild(" JOK ").SetActive(false);
  // The tolerant search passes over the root, whose name fits too, and finds the hidden grandchild
  // despite its capitals and blanks. The strict one does consider the root, but only under its
  // exact name.
  EXPECT_EQ(FindDeepChild(root, "jok"), &seat);
  EXPECT_EQ(FindChildObject(&root, "Jok"), &root);
  EXPECT_EQ(FindChildObject(&root, "jok"), nullptr);
}

}  // namespace
}  // namespace palun
