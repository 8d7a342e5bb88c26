/*
 * Checks how players connect, find and enter rooms, and lose their connection, by comparing the
 * events each one records with the exact list expected. A test makes requests, calls Run to let
 * the relay answer, and then reads events, rooms or relayLog. A player from AddPlayer starts with
 * its connection event on record, while one from AddMember starts in the room with an empty list.
 * The last test needs no relay and covers address parsing.
 */
#include "engine/storage/files.h"
#include "support/net_fixture.h"
#include "support/server_process.h"

namespace palun {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Key;
using Rooms = NetTest;

TEST_F(Rooms, ListsShowOnlyTheVisibleRoomsOfTheirOwnLobbyAndWorld) {
  const NetLobby unlisted{"secret", LobbyKind::Unlisted};
  TestPlayer &early = AddPlayer("Early"), &host = AddPlayer("Host"), &snoop = AddPlayer("Snoop");
  early.net->JoinLobby();
  snoop.net->JoinLobby(unlisted);
  // Every lobby member gets each report, so a long listed property is left out of them.
  host.net->CreateRoom("Open air",
                       {.maxPlayers = 4,
                        .properties = {{"map", "town"}, {"pin", 7}, {"essay", std::string(300, 'x')}},
                        .listedProperties = {"essay", "map"}});
  AddPlayer("A").net->CreateRoom("Invisible", {.visible = false});
  AddPlayer("B").net->CreateRoom("CODE1", {}, unlisted);
  AddPlayer("C").net->CreateRoom("Club night", {}, {"club"});
  AddPlayer("D", "other world").net->CreateRoom("Elsewhere");
  TestPlayer& late = AddPlayer("Late");
  late.net->JoinLobby();
  Run();

  // An unlisted lobby reports nothing even to its own members, yet CODE1 can be joined below by
  // whoever knows its name.
  EXPECT_THAT(snoop.rooms, IsEmpty());
  // The count takes in hidden rooms and other lobbies but not other worlds: Open air, Invisible,
  // CODE1 and Club night, without Elsewhere.
  EXPECT_EQ(late.net->RoomCount(), 4);
  for (const TestPlayer* watcher : {&early, &late}) {
    ASSERT_THAT(watcher->rooms, ElementsAre(Key("Open air")));
    // The pin is not among the listed properties, so a player reads it only after joining.
    EXPECT_EQ(watcher->rooms.at("Open air").properties, (NetProperties{{"map", "town"}}));
  }

  late.net->JoinRoom("Open air");
  snoop.net->JoinRoom("CODE1");
  Run();
  EXPECT_EQ(early.rooms.at("Open air").playerCount, 2);
  EXPECT_EQ(PropertyOr(late.net->CurrentRoom().properties, "pin", 0), 7);
  EXPECT_TRUE(snoop.net->InRoom());
  EXPECT_THAT(relayLog, Not(Contains(HasSubstr("CODE1"))));

  host.net->LeaveRoom();
  late.net->Disconnect();
  Run();
  // With both players gone the room closes, and the watcher gets a last report marked as removed.
  EXPECT_TRUE(early.rooms.at("Open air").removed);
  EXPECT_THAT(host.events,
              ElementsAre("connected", "created", "joined", "Late entered", "left", "connected"));
}

TEST_F(Rooms, RefusalsGiveTheirReasonAndLeaveThePlayerFree) {
  AddPlayer("A").net->CreateRoom("Single", {.maxPlayers = 1});
  AddPlayer("B").net->CreateRoom("Shut", {.open = false});
  TestPlayer& guest = AddPlayer("Guest");
  // Puts a second peer with the guest's own user id into "Room", which is what makes that join
  // fail below.
  AddRawMember(guest.net->LocalPlayer().userId);
  guest.events.clear();

  for (const std::string name : {"Single", "Shut", "Nowhere", "Room", "two\nlines"}) {
    guest.net->JoinRoom(name);
    // Each request is answered before the next is made, so the refusals come in the order of the
    // names.
    Run();
  }
  guest.net->CreateRoom("Single");
  Run();
  guest.net->CreateRoom("");
  Run();
  // Six refusals, five joins and one creation, and then a creation that works: a refused player
  // can go straight on to another room.
  EXPECT_THAT(
      guest.events,
      ElementsAre("not joined: Room is full", "not joined: Room is closed", "not joined: Room does not exist",
                  "not joined: Your user id is already in this room",
                  "not joined: Room name is too long or not valid",
                  "not created: A room with this name already exists", "created", "joined"));
  EXPECT_THAT(guest.net->CurrentRoom().name, Not(IsEmpty()));
  EXPECT_THAT(relayLog, Contains(HasSubstr("Room is full")));
}

TEST_F(Rooms, TheMasterIsHandedOverAndActorNumbersAreNotReused) {
  TestPlayer &ani = AddMember("Ani"), &budi = AddMember("Budi"), &cici = AddMember("Cici");
  EXPECT_TRUE(ani.net->IsMasterClient());
  ani.net->LeaveRoom();
  Run();
  ani.net->JoinRoom("Room");
  Run();
  // The master's place passes to Budi, the next to have joined, and does not go back when Ani
  // returns.
  EXPECT_THAT(cici.events, ElementsAre("Ani left", "Budi is master", "Ani entered"));
  EXPECT_TRUE(budi.net->IsMasterClient());
  // The three members had the numbers 1 to 3, so Ani comes back as 4 and not as 1.
  EXPECT_EQ(ani.net->LocalPlayer().actor, 4);
  EXPECT_EQ(ani.net->MasterClient()->nickname, "Budi");
}

TEST_F(Rooms, PropertiesNicknamesAndEventsReachTheRoom) {
  TestPlayer &ani = AddMember("Ani"), &budi = AddPlayer("Budi");
  budi.net->SetPlayerProperties({{"EXP", 200}});
  budi.net->JoinRoom("Room");
  budi.net->SetPlayerProperties({{"Rank", "Joki"}});  // while on the way in
  Run();
  budi.events.clear(), ani.events.clear();
  budi.net->SetNickname("Bud");
  budi.net->SetPlayerProperties({{"EXP", 400}});
  // The value alone fills the size limit and its key comes on top, so the call fails at once and
  // the earlier properties stay as they were.
  EXPECT_FALSE(budi.net->SetPlayerProperties({{"essay", std::string(wire::kMaxPropertiesSize, 'x')}}));
  budi.net->RaiseEvent(1, {"hello"});
  budi.net->RaiseEvent(2, {}, Receivers::Others);
  Run();

  // The new nickname and properties fall before the same Run and are heard as one change. Event 1
  // also goes to its sender, but event 2 does not.
  EXPECT_THAT(ani.events, ElementsAre("Bud changed", "event 1 from 2", "event 2 from 2"));
  EXPECT_THAT(budi.events, ElementsAre("Bud changed", "event 1 from 2"));
  for (const TestPlayer* player : {&ani, &budi, &AddMember("Late")}) {
    // Setting properties merges them by key: EXP 400 replaces 200, and Rank stays from the earlier
    // call.
    EXPECT_EQ(player->net->FindPlayer(2)->properties, (NetProperties{{"EXP", 400}, {"Rank", "Joki"}}));
  }
}

TEST_F(Rooms, TheUserIdStaysWithTheDataFolder) {
  const TemporaryFolder folder;
  TestPlayer& first = AddPlayer("Ani", "world", {.dataFolder = folder.Path()});
  // A copy, because the app behind the player is destroyed on the next line.
  const std::string id = first.net->LocalPlayer().userId;
  first.app.reset();
  EXPECT_EQ(AddPlayer("Ani", "world", {.dataFolder = folder.Path()}).net->LocalPlayer().userId, id);
  EXPECT_NE(AddPlayer("Budi").net->LocalPlayer().userId, id);
}

TEST_F(Rooms, ARefusedConnectionSaysWhy) {
  // Room for one player: the refused Blank takes no place, First fills it, and Second gets in once
  // First has gone.
  StartRelay(1);
  EXPECT_THAT(AddPlayer("Blank", "").events, ElementsAre("lost InvalidApplicationId"));
  TestPlayer &first = AddPlayer("First"), &second = AddPlayer("Second");
  EXPECT_THAT(second.events, ElementsAre("lost ServerFull"));
  first.net->Disconnect();
  second.net->Connect();
  Run();
  EXPECT_TRUE(second.net->IsConnected());

  const RawPeer& future = AddRawPeer(wire::kVersion + 1);
  ASSERT_EQ(future.All<wire::Goodbye>().size(), 1u);
  EXPECT_THAT(future.All<wire::Goodbye>()[0].message, HasSubstr("protocol version"));
  EXPECT_TRUE(future.closed);
}

TEST_F(Rooms, AStoppedFrozenOrAbsentRelayIsReportedAndANewOneIsFound) {
  TestPlayer &ani = AddMember("Ani"), &budi = AddMember("Budi");
  ani.net->Objects().Instantiate("Probe");
  Run(2 * wire::kPlayerSilenceTimeout);  // pings keep a quiet room alive
  ASSERT_EQ(budi.Probes().size(), 1u);

  // Kept alive but no longer run by the fixture, the relay falls silent without a goodbye;
  // destroying it, as at the end, is heard as ServerStopped.
  std::unique_ptr<Relay> frozen = std::move(relay);
  Run(wire::kRelaySilenceTimeout + 1);
  // TakeEvents also empties the list, so each check sees only what came since the last.
  EXPECT_THAT(budi.TakeEvents(), ElementsAre("lost TimedOut"));
  EXPECT_THAT(budi.Probes(), IsEmpty());
  // Losing the relay removes other players' objects, but a player's own stay and are still theirs.
  ASSERT_EQ(ani.Probes().size(), 1u);
  EXPECT_TRUE(ani.Probes()[0]->IsMine());

  // A frozen relay's network threads still open the line, and then the relay is heard to be silent.
  const bool threads = RelayThreadsUnderTest() > 1;
  budi.net->Connect();
  // With a single thread nobody answers the call at all, so the shorter story is a failed
  // connection, and its message names the address.
  Run((threads ? wire::kRelaySilenceTimeout : wire::kConnectTimeout) + 1);
  EXPECT_THAT(budi.TakeEvents(), ElementsAre(threads ? "lost TimedOut" : "lost Unreachable"));
  if (!threads) {
    EXPECT_THAT(budi.net->DisconnectMessage(), HasSubstr(address.ToString()));
  }

  frozen.reset();
  StartRelay();
  budi.net->Connect();
  Run();
  relay.reset();
  Run();
  EXPECT_THAT(budi.events, ElementsAre("connected", "lost ServerStopped"));
}

TEST_F(Rooms, APlayerWhoFallsSilentLosesTheirPlace) {
  TestPlayer& ani = AddMember("Ani");
  AddRawMember("Ghost");
  // The raw peer sends nothing after joining and is dropped, while Ani's pings keep the other
  // place.
  Run(wire::kPlayerSilenceTimeout + 1);
  EXPECT_THAT(ani.events, ElementsAre("Ghost entered", "Ghost left"));
  EXPECT_EQ(relay->PlayerCount(), 1);
}

TEST(NetAddress, ParsesHostAndPort) {
  EXPECT_EQ(*NetAddress::Parse("example.org"), (NetAddress{"example.org", wire::kDefaultPort}));
  EXPECT_EQ(*NetAddress::Parse("10.0.0.1:65535"), (NetAddress{"10.0.0.1", 65535}));
  // Ports run from 1 to 65535, so 0 and 65536 fail on either side, as do a sign, trailing letters
  // and a second colon.
  for (const char* bad : {"", ":1", "host:", "host:0", "host:65536", "host:-1", "host:12x", "a:1:2"}) {
    EXPECT_FALSE(NetAddress::Parse(bad)) << bad;
  }
}

}  // namespace
}  // namespace palun
