/*
 * Puts several players through one relay and checks what each sees of the others' objects. One
 * player spawns a probe, and its copies on the other players record the calls and states that
 * reach them. Messages need a Run to arrive, so checks on a copy come after one; AddMember returns
 * a player already in the room with its objects, whereas AddPlayer leaves joining to the test.
 */
#include "support/net_fixture.h"

namespace palun {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Objects = NetTest;

NetworkView& Spawn(TestPlayer& owner) {
  return *owner.net->Objects().Instantiate("Probe")->Get<NetworkView>();
}

TEST_F(Objects, CallsReachTheirReceiversAndLateJoinersGetTheBufferedOnes) {
  TestPlayer &ani = AddMember("Ani"), &budi = AddMember("Budi"), &cici = AddMember("Cici");
  NetworkView& view = *ani.net->Objects().Instantiate("Probe", {{1, 2, 3}}, {"gift"})->Get<NetworkView>();
  view.Call("Paint", Receivers::All, 1);
  view.Call("Paint", Receivers::Others, 2);
  view.Call("Paint", Receivers::AllBuffered, 3);
  view.Call("Fit", Receivers::OthersBuffered, "pipe", 4.0f);
  // Aimed at one player and not buffered, so neither Ani, Budi nor the late joiner hears 5.
  view.Call("Paint", cici.net->LocalPlayer(), 5);
  Run();
  TestPlayer& late = AddMember("Late");

  EXPECT_THAT(ani.Probes()[0]->heard, ElementsAre("paint 1", "paint 3"));
  EXPECT_THAT(budi.Probes().at(0)->heard, ElementsAre("paint 1", "paint 2", "paint 3", "fit pipe 4"));
  EXPECT_EQ(cici.Probes().at(0)->heard.back(), "paint 5");
  const Probe& copy = *late.Probes().at(0);
  EXPECT_THAT(copy.heard, ElementsAre("paint 3", "fit pipe 4"));
  EXPECT_TRUE(ani.Probes()[0]->mineAtCreation);
  EXPECT_FALSE(copy.mineAtCreation);
  EXPECT_EQ(copy.View()->Owner()->nickname, "Ani");
  EXPECT_EQ(copy.View()->CreationData(), NetValues{"gift"});
  EXPECT_EQ(copy.Self().Position(), Vec3(1, 2, 3));
}

TEST_F(Objects, TheyGoWithDestroyASceneChangeOrTheirOwner) {
  TestPlayer &ani = AddMember("Ani"), &budi = AddMember("Budi");
  NetworkView& doomed = Spawn(ani);
  Spawn(ani);
  Run();
  // Ani owns both objects, so Budi's request takes nothing away; had it counted, no copy would be
  // left instead of one.
  budi.net->Objects().Destroy(budi.Probes().at(1)->Self());
  ani.net->Objects().Destroy(doomed.Self());
  Run();
  EXPECT_EQ(budi.Probes().size(), 1u);

  ani.net->LoadLevel("Yard");
  Run();
  EXPECT_THAT(budi.Probes(), IsEmpty());

  Spawn(ani).Call("Paint", Receivers::AllBuffered, 1);
  Run();
  EXPECT_EQ(budi.Probes().size(), 1u);
  ani.app.reset();
  Run();
  EXPECT_THAT(budi.Probes(), IsEmpty());
  // The spawn and its buffered call go with their owner, so a later joiner meets neither.
  EXPECT_THAT(AddMember("Late").Probes(), IsEmpty());
}

TEST_F(Objects, StatesFlowAtTheGlobalRateAndANaNCostsOnlyItsOwnState) {
  TestPlayer &ani = AddMember("Ani"), &budi = AddMember("Budi");
  Probe& original = *Spawn(ani).Self().Get<Probe>();
  Run();
  Probe& copy = *budi.Probes().at(0);
  for (const int rate : {30, 20}) {
    ani.net->serializationRate = rate;
    original.place.x = static_cast<float>(rate);
    Run();
    // The Run before lets the new rate take hold; then two seconds at 30 give about 60 reads, and
    // at 20 about 40.
    copy.statesRead = 0;
    Run(2);
    EXPECT_NEAR(copy.statesRead, 2 * rate, 1);
    EXPECT_EQ(copy.place, original.place);
  }
  EXPECT_EQ(original.statesRead, 0);

  original.place.x = NAN;
  Run();
  // The copy keeps the 20 from the loop's last round, and Ani stays in the room.
  EXPECT_EQ(copy.place.x, 20);
  EXPECT_TRUE(ani.net->InRoom());
}

TEST_F(Objects, ALevelLoadHoldsMessagesUntilTheSceneIsUp) {
  TestPlayer &ani = AddMember("Ani"), &budi = AddPlayer("Budi");
  Spawn(ani).Call("Paint", Receivers::AllBuffered, 7);
  // The load starts on joining, so the spawn and its call arrive during it; applied at once, the
  // probe would go with the old scene.
  budi.net->joinedRoom.Add(*budi.net, [&] { budi.net->LoadLevel("Yard"); });
  Run();
  budi.net->JoinRoom("Room");
  Run();
  ASSERT_EQ(budi.Probes().size(), 1u);
  EXPECT_THAT(budi.Probes()[0]->heard, ElementsAre("paint 7"));
}

TEST_F(Objects, TheMasterSpeaksForASceneView) {
  std::vector<Probe*> gates;
  for (const char* name : {"Ani", "Budi", "Cici"}) {
    Scene& scene = AddMember(name).app->GetScene();
    scene.Build([&] {
      Object& gate = scene.AddObject("Gate");
      // Nobody spawns the gate: each player builds one, and the shared sceneId ties the three
      // together.
      gate.Add<NetworkView>().sceneId = 1;
      gates.push_back(&gate.Add<Probe>());
    });
  }
  gates[0]->place = kUp;
  gates[1]->View()->Call("Paint", Receivers::All, 1);
  gates[1]->View()->Call("Honk", Receivers::All);
  Run();
  EXPECT_EQ(gates[2]->place, kUp);

  players[0].net->Disconnect();
  Run();
  gates[1]->place = kRight;
  gates[1]->View()->Call("Paint", Receivers::All, 2);
  Run();
  EXPECT_EQ(gates[2]->place, kRight);
  // Budi's "paint 1" is missing because Ani was master then, though the honk got through; once Ani
  // is gone, Budi's call and place count.
  EXPECT_THAT(gates[2]->heard, ElementsAre("honk from 2", "paint 2"));
}

TEST_F(Objects, AFullBufferKeepsTheLatestCallOfEveryMethod) {
  TestPlayer& ani = AddMember("Ani");
  NetworkView& view = Spawn(ani);
  view.Call("Fit", Receivers::OthersBuffered, "pipe", 1.0f);
  view.Call("Fit", Receivers::OthersBuffered, "seat", 2.0f);
  for (int colour = 1; colour <= 1000; ++colour) {
    view.Call("Paint", Receivers::OthersBuffered, colour);
    if (colour % 50 == 0) Run();
  }
  const std::vector<std::string>& heard = AddMember("Late").Probes().at(0)->heard;
  // Both Fit calls outlast a thousand later Paints: the full buffer gives up Paint calls instead,
  // and the newest stays last.
  ASSERT_EQ(heard.size(), wire::kMaxBufferedCallsPerPlayer);
  EXPECT_EQ(heard[0], "fit pipe 1");
  EXPECT_EQ(heard[1], "fit seat 2");
  EXPECT_EQ(heard.back(), "paint 1000");
}

}  // namespace
}  // namespace palun
