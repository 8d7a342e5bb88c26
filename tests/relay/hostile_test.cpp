// These are at their strongest in the "sanitize" build.
#include <malloc.h>

#include "support/net_fixture.h"

namespace palun {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using namespace wire;
using namespace std::string_literals;

// One value of each kind. The integer does not fit in 16 bits, and the text mixes characters of
// one, two and four bytes.
const NetValues kEveryValue = {true, -70000, 2.0f, "héllo 🏍", Vec3(1, 2, 3), kIdentity};
const NetProperties kProperties = {{"Rank", "Joki"}, {"EXP", 200}};

// One of each message. `actor` owns the object that they are about.
template <class Message>
std::vector<Message> RoomSamples(int actor) {
  // The list serves for requests and for notices, so both must be able to hold all of these types.
  // Some messages are about the actor's own object and some about object 1 of actor 1, which is
  // another player's unless the actor is 1.
  return {
      Ping{},
      SetNickname{actor, "Mallory"},
      SetProperties{actor, kProperties},
      RaiseEvent{actor, 3, true, kEveryValue},
      Spawn{actor, 1, "Probe", {kUp}, kEveryValue},
      Despawn{actor, 1},
      Call{actor, {actor, 1}, "Fit", {"pipe", 1.5f}, Call::kOthers, true},
      Call{actor, {1, 1}, "Paint", {666}, 2},
      State{actor, {actor, 1}, {{kUp, 1.0f}}},
      State{actor, {1, 1}, {{kUp, 1.0f}}},
      State{actor, {actor, 1}, {kEveryValue, {Vec3(900, 5, -900), Vec3(901, 5, -900), Vec3(910, 5, -900)}}}};
}

std::vector<std::string> RequestSamples(int actor) {
  std::vector<Request> all = RoomSamples<Request>(actor);
  all.insert(all.end(), {Hello{"world", "MALLORY"}, JoinLobby{{"club"}}, LeaveRoom{},
                         EnterRoom{EnterMode::JoinOrCreate, "Room", {4, true, true, kProperties, {"Rank"}}}});
  std::vector<std::string> samples;
  samples.reserve(all.size());
  for (const Request& request : all) samples.push_back(EncodeRequest(request));
  return samples;
}

std::vector<std::string> NoticeSamples() {
  const NetRoom room{"Room", 4, kProperties, 1, {{1, "A", "Ani", kProperties}, {2, "B", "Budi"}}};
  // The goodbye added below has to stay last: ALyingRelayCannotCrashAGame finds it with
  // samples.back() to avoid sending it unaltered.
  std::vector<Notice> all = RoomSamples<Notice>(1);
  all.insert(all.end(),
             {Welcome{3}, LobbyJoined{}, RoomList{1, {{"Room", false, true, true, 1, 4, kProperties}}},
              RoomEntered{true, 2, room}, RoomRefused{true, "No"}, RoomLeft{}, PlayerEntered{room.players[0]},
              PlayerLeft{1, 2}, Goodbye{DisconnectCause::ServerFull, "Full"}});
  std::vector<std::string> samples;
  samples.reserve(all.size());
  for (const Notice& notice : all) samples.push_back(EncodeNotice(notice));
  return samples;
}

// A sample after up to `mostEdits` edits, or now and then plain noise.
std::string Mutate(const std::vector<std::string>& samples, Random& random, int mostEdits) {
  // Headers that promise huge strings, lists, maps and extensions, and the makings of NaN.
  constexpr uint8_t kNasty[] = {0xDB, 0xDD, 0xDF, 0xC9, 0xC6, 0xCF, 0xD3, 0xCB, 0x91, 0x7F, 0xFF, 0, 1, 2};
  // Returns a copy, so the edits below never touch the samples themselves.
  const auto pick = [&](const auto& list) { return list[random.Next() % std::size(list)]; };
  std::string bytes = pick(samples);
  if (random.Chance(0.01f * static_cast<float>(mostEdits))) {
    bytes.resize(random.Int(1, 200));
    for (char& byte : bytes) byte = static_cast<char>(random.Next());
  }
  // With mostEdits at 4 this makes none to four edits, so some samples go out as they were. A cut
  // at position 0 empties the message, and the loop must then stop, since the next position is
  // taken modulo the size.
  for (int edits = random.Int(0, mostEdits + 1); edits > 0 && !bytes.empty(); --edits) {
    const size_t at = random.Next() % bytes.size();
    // Of eight equally likely cases one cuts the message short, one splices in the start of
    // another sample, two plant a nasty byte and four flip a single bit.
    switch (random.Int(0, 8)) {
      case 0: bytes.resize(at); break;
      case 1: bytes.insert(at, pick(samples), 0, random.Int(1, 20)); break;
      case 2:
      case 3: bytes[at] = static_cast<char>(pick(kNasty)); break;
      default: bytes[at] ^= static_cast<char>(1 << random.Int(0, 8));
    }
  }
  return bytes;
}

// Reads 0 under the address sanitizer, which looks for leaks itself.
size_t HeapInUse() { return mallinfo2().uordblks + mallinfo2().hblkhd; }
// 8 MiB. Spread over a million messages that is about 8 bytes for each, so even a tiny leak in
// every decode goes over it.
constexpr size_t kHeapAllowance = 8 << 20;

TEST(Decoders, SurviveAMillionMutatedMessagesAndAcceptOnlyWhatTheyCanRepeat) {
  const std::vector<std::string> requests = RequestSamples(3), notices = NoticeSamples();
  // Untouched samples must come back byte for byte. Without this, a decoder that refused
  // everything or lost a field could get further into the test.
  for (const std::string& bytes : requests) ASSERT_EQ(EncodeRequest(DecodeRequest(bytes).value()), bytes);
  for (const std::string& bytes : notices) ASSERT_EQ(EncodeNotice(DecodeNotice(bytes).value()), bytes);

  Random random(1);
  const size_t heapBefore = HeapInUse();
  int accepted = 0;
  for (int i = 0; i < 1'000'000; ++i) {
    // Both decoders read every message, so each also gets those meant for the other direction.
    const std::string bytes = Mutate(i % 2 ? requests : notices, random, 4);
    const auto request = DecodeRequest(bytes);
    const auto notice = DecodeNotice(bytes);
    // Asks only that the encoded copy can be read again, not that its bytes are the same, because
    // decoding may change a value: a rotation of four zeros is read as kIdentity.
    ASSERT_TRUE(!request || DecodeRequest(EncodeRequest(*request)));
    ASSERT_TRUE(!notice || DecodeNotice(EncodeNotice(*notice)));
    accepted += request || notice;
  }
  // Keeps the mutations useful. Below a fifth accepted, hardly anything would get past the
  // decoders' first checks; above four fifths, too little would be broken.
  EXPECT_THAT(accepted, AllOf(testing::Gt(200'000), testing::Lt(800'000)));
  EXPECT_LT(HeapInUse(), heapBefore + kHeapAllowance);
}

TEST(Decoders, RefuseValuesThatWouldHarmAGame) {
  // Numbers that are not finite or far too large, and text that is badly encoded, cut inside a
  // character, holding a zero byte or one byte too long. The zero byte needs the explicit length
  // 3, or the string would end at "a".
  const NetValues harmful = {NAN,
                             INFINITY,
                             1e30f,
                             Vec3(0, NAN, 0),
                             Quat(INFINITY, 0, 0, 0),
                             "\xC0\x80",
                             "cut \xE2\x82",
                             std::string("a\0b", 3),
                             std::string(kMaxTextSize + 1, 'x')};
  for (const NetValue& value : harmful) {
    EXPECT_FALSE(DecodeNotice(EncodeNotice(RaiseEvent{.content = {value}}))) << &value - harmful.data();
    // The value sits in the second stream, behind a good one, so checking the first alone would
    // not be enough.
    EXPECT_FALSE(DecodeNotice(EncodeNotice(State{.streams = {{kUp}, {value}}}))) << &value - harmful.data();
  }
  EXPECT_FALSE(DecodeNotice(EncodeNotice(Ping{}) + "x"));
  // Four zeros are no rotation, yet they are not refused like the values above: they are read as
  // no turn at all.
  const auto zero = DecodeNotice(EncodeNotice(RaiseEvent{.content = {Quat(0, 0, 0, 0)}}));
  EXPECT_EQ(std::get<RaiseEvent>(zero.value()).content, NetValues{kIdentity});

  // Packed streams by hand: the first is sound, the others lie.
  const auto state = [](const std::string& packed) {
    // The size of the packed bytes goes into a single byte, so this frame is good for at most 255
    // of them.
    return DecodeNotice("\x95\x10\x01\x93\x01\x01\x00\xC4"s + static_cast<char>(packed.size()) + packed +
                        "\xCA\0\0\0\0"s);
  };
  // Shows that the frame around the packed bytes is accepted, so that a refusal below can only be
  // due to the bytes themselves.
  ASSERT_TRUE(state("\x01\x02\x01"s));
  // The s suffix keeps zero bytes that would otherwise end the string. "abc" stands apart because
  // its letters are hex digits and would be taken into the \x05 before it.
  for (const std::string& packed : {"\x05"s, "\x01\xFF\x01"s, "\x01\x01\x0F"s, "\x01\x01\x06\0\0\0\0\0"s,
                                    "\x01\x01\x09\xFF\xFF\xFF\xFF"s, "\x01\x01\x02\xFF\xFF\xFF\xFF\xFF\x01"s,
                                    "\x01\x01\x04\x05"
                                    "abc"s,
                                    "\x00\x00"s, "\x81\x80\x80\x80\x80\x01"s,
                                    // a repeat of a vector that was never written
                                    "\x01\x01\x0B\x00"s}) {
    EXPECT_FALSE(state(packed)) << testing::PrintToString(packed);
  }
}

// Ani (actor 1, owner of object 1) and Budi mind their own business.
class Hostile : public NetTest {
 protected:
  void ExpectUndisturbed() {
    // Moves on by one at every call, so a copy left over from an earlier check cannot pass for an
    // up-to-date one.
    original->place.x += 1;
    original->View()->Call("Paint", Receivers::Others, 1);
    Run();
    // A flood may have left Budi's line behind, and states wait until it has drained: with the relay's
    // network threads that takes a little longer than a quarter of a second on a busy machine.
    for (int wait = 0; wait < 20 && copy && copy->place != original->place; ++wait) Run(0.05f);
    // A failure here leaves only this helper, not the test that called it, so a loop of many
    // rounds has to look at HasFailure itself.
    ASSERT_TRUE(ani.net->InRoom() && budi.net->InRoom() && copy);
    EXPECT_EQ(copy->place, original->place);
    // Empties what the copy has heard, so that the next call again finds exactly one "paint 1".
    EXPECT_THAT(std::exchange(copy->heard, {}), ElementsAre("paint 1"));
    EXPECT_EQ(budi.net->FindPlayer(1)->nickname, "Ani");
    EXPECT_THAT(budi.net->FindPlayer(1)->properties, IsEmpty());
  }

  // The order of these members matters. Ani enters first and becomes actor 1, her object exists
  // before Budi enters as actor 2, and his copy can only be looked up after that. Whoever a test
  // adds next is actor 3.
  TestPlayer& ani = AddMember("Ani");
  Handle<Probe> original = ani.net->Objects().Instantiate("Probe")->Get<Probe>();
  TestPlayer& budi = AddMember("Budi");
  Handle<Probe> copy = budi.Probes().at(0);
};

TEST_F(Hostile, CannotSpeakForAnotherPlayer) {
  RawPeer &witness = AddRawMember("Witness"), &mallory = AddRawMember("Mallory");
  budi.events.clear();
  witness.received.clear();
  // Everything here claims to come from actor 1, while Mallory is actor 4 behind the witness. The
  // relay goes by the connection: the new nickname lands on Mallory, and the event arrives as
  // "from 4" although it was sent as 1.
  mallory.Send(SetNickname{1, "Fool"});
  mallory.Send(SetProperties{1, kProperties});
  mallory.Send(RaiseEvent{1, 9});
  mallory.Send(Despawn{1, 1});
  mallory.Send(State{1, {1, 1}, {{kUp, 1.0f}}});
  mallory.Send(State{1, {kSceneOwner, 1}, {{kUp, 1.0f}}});
  mallory.Send(Call{1, {1, 1}, "Paint", {666}});
  Run();
  EXPECT_THAT(budi.events, ElementsAre("Fool changed", "event 9 from 4"));
  EXPECT_THAT(witness.All<State>(), Each(testing::Field(&State::sender, 1)));
  EXPECT_THAT(witness.All<Despawn>(), IsEmpty());
  ExpectUndisturbed();
}

TEST_F(Hostile, NobodyEntersUnderANicknameTheLobbyWouldRefuse) {
  RawPeer& mallory = AddRawPeer();
  mallory.Send(Hello{"world", "Mallory"});
  // The first and last have eleven characters, the second a control character. The last takes 13
  // bytes, as does the ten-character nickname accepted below, so characters are counted and not
  // bytes.
  for (const char* nickname : {"Ani_sebelas", "Ani\x1b[2J", "Désiré_Anis"}) {
    mallory.Send(EnterRoom{.mode = EnterMode::Join, .name = "Room", .nickname = nickname});
    Run();
  }
  mallory.Send(EnterRoom{.mode = EnterMode::Join, .name = "Room", .nickname = "Désiréé123"});
  Run();
  EXPECT_THAT(mallory.All<RoomRefused>(),
              ElementsAre(testing::Field(&RoomRefused::message, HasSubstr("Nickname")),
                          testing::Field(&RoomRefused::message, HasSubstr("Nickname")),
                          testing::Field(&RoomRefused::message, HasSubstr("Nickname"))));
  // Three refusals neither closed the connection nor used up an actor number, so the fourth
  // attempt enters as 3.
  EXPECT_EQ(budi.net->FindPlayer(3)->nickname, "Désiréé123");
}

TEST_F(Hostile, CallsStatesAndTemplatesOfTheWrongShapeAreDropped) {
  RawPeer& mallory = AddRawMember("Mallory");
  mallory.Send(Spawn{.object = 1, .templateName = "Probe"});
  mallory.Send(Spawn{.object = 2, .templateName = "Tank"});
  // Within the numbers the protocol takes, but no place in the world.
  mallory.Send(Spawn{.object = 3, .templateName = "Probe", .pose = {Vec3(0, 0, 1e9f), kIdentity}});
  const Vec3 far(-1e9f, 1, 1), justOut(0, kWorldExtent + 1, 0);
  // None of these fits Paint, which takes one integer, nor the probe's stream of a vector and a
  // float. {kUp, 1} misses only by an integer where the float belongs, and justOut by one unit
  // beyond the world.
  for (const NetValues& values :
       {NetValues{}, {kUp}, {kUp, 1}, {kUp, 1.0f, 1}, {1, 1}, {"1"}, {far, 1.0f}, {justOut, 1.0f}}) {
    mallory.Send(Call{.view = {3, 1}, .method = "Paint", .arguments = values});
    mallory.Send(State{.view = {3, 1}, .streams = {values}});
  }
  // The first stream is right, but the second is one more than the probe has.
  mallory.Send(State{.view = {3, 1}, .streams = {{kUp, 1.0f}, {}}});
  mallory.Send(Call{.view = {3, 1}, .method = "Explode"});
  // A proper call at the end shows that Mallory is still in the room and that her bad messages
  // were dropped one by one.
  mallory.Send(Call{.view = {3, 1}, .method = "Paint", .arguments = {2}});
  Run();
  // Ani's probe and Mallory's first. The unknown template and the probe outside the world made
  // nothing.
  ASSERT_EQ(budi.Probes().size(), 2u);
  EXPECT_THAT(budi.Probes()[1]->heard, ElementsAre("paint 2"));
  EXPECT_EQ(budi.Probes()[1]->place, kZero);
}

TEST_F(Hostile, IsSentAwayAtEveryLimit) {
  const std::string essay(900, 'x');
  // Pairs a part of the goodbye's text with the message that earns it. Where a number of things is
  // limited, i gives every message a new object, key or method name, so that they add up instead
  // of replacing one another.
  const std::vector<std::pair<std::string, std::function<Request(int)>>> abuses = {
      {"too many objects", [](int i) { return Spawn{.object = i, .templateName = "Probe"}; }},
      {"too many properties",
       [](int i) {
         return SetProperties{.changes = {{std::to_string(i), i}}};
       }},
      {"too many buffered", [](int i) { return Call{.method = std::to_string(i), .buffered = true}; }},
      {"too large",
       [&](int) {
         return Call{.method = "Fit", .arguments = {essay, essay}, .buffered = true};
       }},
      {"invalid nickname", [](int) { return SetNickname{.nickname = "a\n- Admin"}; }},
      {"invalid nickname", [](int) { return SetNickname{.nickname = "Ani_sebelas"}; }},
      {"one greeting",
       [](int) {
         return Hello{"world", "Again"};
       }},
      {"Malformed", [](int) { return RaiseEvent{.content = {NAN}}; }},
      {"Too many messages", [](int) { return Ping{}; }},
      {"Too many messages",
       [](int i) { return i % 2 ? Request(Despawn{}) : Spawn{.templateName = "Probe"}; }},
      {"Too many messages", [&](int) { return RaiseEvent{.toSender = false, .content = {essay}}; }},
      {"Too many messages", [](int i) { return EnterRoom{.name = std::to_string(i)}; }}};
  for (const auto& [reason, abuse] : abuses) {
    RawPeer& mallory = AddRawMember("Mallory");
    for (int i = 0; i < 10'000 && mallory.All<Goodbye>().empty(); ++i) {
      mallory.Send(abuse(i));
      // Frames run only after every fiftieth message, so the relay gets them in bursts, and the
      // loop ends soon after the goodbye is in.
      if (i % 50 == 0) Run(kFrame);
    }
    EXPECT_THAT(mallory.All<Goodbye>(), ElementsAre(testing::Field(&Goodbye::message, HasSubstr(reason))));
    ExpectUndisturbed();
    // Whatever Mallory spawned must have left with her, or the next abuse would start with a
    // fuller room.
    EXPECT_EQ(budi.Probes().size(), 1u);
  }
}

TEST_F(Hostile, MutatedMessagesLeaveTheHonestPlayersUndisturbed) {
  Random random(2);
  const size_t heapBefore = HeapInUse();
  for (int visit = 0; visit < 300 && !HasFailure(); ++visit) {
    RawPeer& mallory = AddRawMember("Mallory");
    // Uses the actor number that the relay gave on this visit, so that the samples about her own
    // object really name it.
    const std::vector<std::string> samples = RequestSamples(mallory.All<RoomEntered>().at(0).actor);
    for (int i = 0; i < 100; ++i) {
      // Mostly messages that decode, since the first one that does not ends the visit.
      const std::string bytes = Mutate(samples, random, 2);
      const auto request = DecodeRequest(bytes);
      // A second Hello would end the visit as surely as a message that does not decode, so both
      // are held back until the last message, which goes out whatever it is.
      if ((request && !std::holds_alternative<Hello>(*request)) || i == 99) mallory.SendBytes(bytes);
    }
    ExpectUndisturbed();
    // Drops the connection, and with it the peer that mallory refers to. The events and the log
    // are emptied as well, since they would grow with every visit and count against the heap
    // allowance.
    rawPeers.clear();
    ani.events.clear(), budi.events.clear(), relayLog.clear();
  }
  Run();
  EXPECT_EQ(budi.Probes().size(), 1u);
  EXPECT_EQ(relay->PlayerCount(), 2);
  EXPECT_LT(HeapInUse(), heapBefore + kHeapAllowance);
}

// A relay that crowds a small room, and says goodbye with a text that would forge lines of the log.
TEST_F(Hostile, ALyingRelayIsBelievedNoFurtherThanTheRoomAndForgesNoLogLine) {
  const std::unique_ptr<Transport> liar = std::move(*Transport::Listen({.port = 0}, 4));
  // Port 0 lets the system choose a free port, so the address has to be changed before Budi
  // connects again.
  address.port = liar->Port();
  budi.net->Disconnect();
  budi.net->Connect();
  Transport::PeerId peer = 0;
  // Runs 20 frames and sends at the tenth, which leaves time before it for Budi's connection or
  // request and after it for him to read. The peer is kept between calls because a connection is
  // reported as opened only once.
  const auto answer = [&](const std::vector<Notice>& notices) {
    for (int frame = 0; frame < 20; ++frame) {
      while (const auto arrival = liar->Poll()) {
        if (arrival->kind == Transport::Arrival::Kind::Opened) peer = arrival->peer;
      }
      if (frame == 10) {
        for (const Notice& notice : notices) liar->Send(peer, EncodeNotice(notice), Delivery::Reliable);
      }
      liar->Flush();
      RunFrames(*budi.app, 1);
    }
  };
  const auto crowd = [](int maxPlayers, int count) {
    NetRoom room{.name = "Room", .maxPlayers = maxPlayers, .masterActor = 1};
    for (int actor = 1; actor <= count; ++actor)
      room.players.push_back({actor, "U", fmt::format("P{}", actor)});
    return room;
  };
  answer({Welcome{}});
  ASSERT_TRUE(budi.net->IsReady());
  budi.net->JoinRoom("Room");
  // A room for 2 that lists kMaxRoomPlayers players is not entered at all. The next answer starts
  // with one player: the second still fits, and the third is ignored.
  answer({RoomEntered{false, 1, crowd(2, kMaxRoomPlayers)}});
  EXPECT_FALSE(budi.net->InRoom());
  answer({RoomEntered{false, 1, crowd(2, 1)}, PlayerEntered{{2, "U", "P2"}}, PlayerEntered{{3, "U", "P3"}}});
  ASSERT_TRUE(budi.net->InRoom());
  EXPECT_EQ(budi.net->CurrentRoom().players.size(), 2u);

  budi.app->GetLog().ForgetLines();
  answer({Goodbye{DisconnectCause::ServerStopped, "Bye\n2026-01-01 00:00:00.000 E Forged\x1b[2J"}});
  EXPECT_FALSE(budi.net->IsConnected());
  EXPECT_THAT(budi.app->GetLog().Lines(),
              Contains(HasSubstr("Bye\\n2026-01-01 00:00:00.000 E Forged\\x1b[2J")));
  // The characters are compared as unsigned, since a signed char would make the bytes of accented
  // letters negative and so less than a space.
  for (const std::string& line : budi.app->GetLog().Lines())
    EXPECT_FALSE(std::ranges::any_of(line, [](unsigned char c) { return c < ' '; })) << line;
}

TEST_F(Hostile, ALyingRelayCannotCrashAGame) {
  const std::unique_ptr<Transport> liar = std::move(*Transport::Listen({.port = 0}, 4));
  const std::vector<std::string> samples = NoticeSamples();
  address.port = liar->Port();
  budi.net->Disconnect();
  Random random(3);
  Transport::PeerId peer = 0;
  int framesWithCopies = 0;
  for (int frame = 0; frame < 10'000; ++frame) {
    // Altered messages keep ending the connection or the stay in the room, so Budi connects and
    // joins again whenever he is out, or the remaining frames would test nothing.
    if (!budi.net->IsConnected() && !budi.net->IsConnecting()) budi.net->Connect();
    if (budi.net->IsReady() && !budi.net->InRoom()) budi.net->JoinRoom("Room");
    while (const auto arrival = liar->Poll()) {
      if (arrival->kind == Transport::Arrival::Kind::Opened) peer = arrival->peer;
    }
    for (int i = 0; i < 10; ++i) {
      const std::string bytes = Mutate(samples, random, 2);
      // An untouched goodbye would only cut the connection. Altered ones are still sent.
      if (bytes != samples.back()) liar->Send(peer, bytes, Delivery::Reliable);
    }
    liar->Flush();
    RunFrames(*budi.app, 1);
    budi.events.clear();
    framesWithCopies += !budi.Probes().empty();
    ASSERT_LE(budi.Probes().size(), kMaxRoomPlayers * kMaxObjectsPerPlayer);
  }
  // Proves that the altered messages got as far as making objects: a Budi who never entered a room
  // would pass the other checks without effort.
  EXPECT_GT(framesWithCopies, 100);
}

}  // namespace
}  // namespace palun
