/*
 * Plays whole sessions through the scenario language and checks that every player's screen shows
 * the same bikes and riders. Enter writes a player's choices into the store, then goes through the
 * launcher into a room; Looks sums up each bike on the current player's screen as a line of text
 * under its owner's nickname. Because the result is a map of strings, one comparison covers
 * missing bikes, extra owners and wrong parts. The last test covers where a newcomer's bike is put
 * when its place is taken.
 */
#include "appearance/costume/data_kostum_photon.h"
#include "appearance/loading/motor_modifan_load_mabar.h"
#include "content/bikes/bike_model.h"
#include "engine/net/net_client.h"
#include "engine/physics/rigid_body.h"
#include "support/game_test.h"

namespace palun {
namespace {

// One player's choices as they go into the store before the game starts.
struct Rider {
  const char* name;
  int bike, exhaust, helm;
  const char* paint;  // the stored channels, or none
};

// What one player's bike and rider look like on a screen: bike, body paint, exhaust and helmet.
std::string Look(MotorModifanLoadMabar& bike) {
  std::string paint;
  for (const MeshRenderer* panel : bike.Self().GetAllInChildren<MeshRenderer>(Include::Hidden)) {
    if (panel->Self().Tag() == "BodyPart") paint = RgbaHex(panel->SharedMaterial()->color);
  }
  // Stays -1 if no exhaust is active, so a bare bike reads as "exhaust -1" and fails the
  // comparison. The helmet works the same way.
  int exhaust = -1;
  for (const PartEntry& part : bike.motor.Parts(BikeSlot::Knalpot)) {
    if (part.FirstObject()->IsActiveSelf()) exhaust = part.id;
  }
  const auto& costume = *bike.Self().Get<DataKostumPhoton>();
  int helm = -1;
  for (const ListHelm& item : costume.ListHelmItem) {
    if (item.HelmItem->IsActiveSelf()) helm = item.IDHelm;
  }
  return fmt::format("bike {} {} exhaust {} helm {}", bike.motor.IDMotor, paint, exhaust, helm);
}

class OnlineTown : public GameTest {
 protected:
  // The choices must be stored before the launcher starts. The last argument holds the steps that
  // create the room or join it.
  void Enter(const Rider& rider, const char* how) {
    Play(fmt::format(
        "player {0}\n set PlayerNickname \"{0}\"\n set SelectedMotor {1}\n"
        " set selectedItemKnalpotIndex {2}\n set ItemKnalpot_{1}_{2} 1\n set selectedHelmIndex {3}\n",
        rider.name, rider.bike, rider.exhaust, rider.helm));
    // With no channels stored, the bike is expected in its factory paint.
    if (rider.paint) Play(rider.paint);
    Play(fmt::format("start Sarvo-Launcher\n tap Server1\n wait 0.5\n {}\n wait 1.5", how));
  }
  std::map<std::string, std::string> Looks() {
    std::map<std::string, std::string> looks;
    for (MotorModifanLoadMabar* bike : Game().GetScene().FindAllOfType<MotorModifanLoadMabar>()) {
      looks[bike->View()->Owner()->nickname] = Look(*bike);
    }
    return looks;
  }
};

TEST_F(OnlineTown, EachPlayerSeesTheOthersAsTheyBuiltTheirBikesAndDressed) {
  const Rider riders[] = {
      {"Ana", 2, 2, 3,
       "set warnaMotorR 1.0\n set warnaMotorG 0.0\n set warnaMotorB 0.0\n set warnaMotorA 1.0"},
      {"Budi", 2, 1, 1,
       "set warnaMotorR 0.0\n set warnaMotorG 0.0\n set warnaMotorB 1.0\n set warnaMotorA 1.0"},
      {"Cici", 0, 0, 2, nullptr}};
  // The first player creates the room; the others can then tap it as the first in the list.
  Enter(riders[0], "type RoomName Town\n tap CreateRoom");
  Enter(riders[1], "tap Room0");
  Enter(riders[2], "tap Room0");
  const std::string factory = RgbaHex(BikeDesigns()[0].paint);
  const std::map<std::string, std::string> expected{{"Ana", "bike 2 FF0000FF exhaust 2 helm 3"},
                                                    {"Budi", "bike 2 0000FFFF exhaust 1 helm 1"},
                                                    {"Cici", "bike 0 " + factory + " exhaust 0 helm 2"}};
  for (const Rider& rider : riders) {
    Play(fmt::format("player {}", rider.name));
    EXPECT_EQ(Game().GetScene().Name(), "InGameMabar");
    EXPECT_EQ(Looks(), expected) << rider.name;
    // Loading the others' bikes and riders must not overwrite the player's own choices.
    EXPECT_EQ(Game().Store().GetInt("selectedHelmIndex"), rider.helm) << rider.name;
    EXPECT_EQ(Game().Store().GetInt("selectedItemKnalpotIndex"), rider.exhaust) << rider.name;
  }
}

// The third player's place is the third in the row; the second player's bike is parked there.
TEST_F(OnlineTown, ANewcomerWhosePlaceIsTakenStartsInTheNextFreeOne) {
  Enter({"Ana", 0, 0, 0, nullptr}, "type RoomName Town\n tap CreateRoom");
  Enter({"Budi", 2, 0, 0, nullptr}, "tap Room0");
  // Places count from 0 and lie 1.8 apart from x = -4.5, so the third, index 2, is at -0.9 and the
  // fourth at 0.9.
  const auto placeOf = [](int place) { return -4.5f + 1.8f * static_cast<float>(place); };
  Play(fmt::format("player Budi\n place tag:PlayerMotor {} 0 -4 0\n wait 0.5", placeOf(2)));
  Enter({"Cici", 5, 0, 0, nullptr}, "tap Room0");
  Play("player Cici\n expect log \"Tempat motor sudah terisi, pindah 1 tempat.\"");
  const Object& mine = *Game().GetScene().FindWithTag("PlayerMotor");
  // The margin of 0.3 is far below the spacing of 1.8, so a neighbouring place cannot pass.
  EXPECT_NEAR(mine.Position().x, placeOf(3), 0.3f);
  EXPECT_NEAR(mine.Position().z, -4, 0.3f);
  // Two bikes put into each other would be pushed apart by the physics; a low speed shows that
  // this did not happen.
  EXPECT_LT(Length(mine.Get<RigidBody>()->velocity), 0.5f) << "it stands, not flung";
  // Ana stays in her own place, which nobody took.
  Play("player Ana\n expect not log \"Tempat motor sudah terisi\"");
}

}  // namespace
}  // namespace palun
