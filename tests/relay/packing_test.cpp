// States travel packed; these check what the packing keeps and what it costs.
#include "support/net_fixture.h"

namespace palun {
namespace {

using namespace wire;

State RoundTrip(const State& state) { return std::get<State>(DecodeNotice(EncodeNotice(state)).value()); }

float DegreesBetween(Quat a, Quat b) {
  return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

// A rider's state: a bike at `where`, then bones within two metres of it, world positions and rotations.
State RiderState(Vec3 where, Random& random, int bones) {
  NetValues bike = {where, glm::angleAxis(random.Float(0, 6.28f), kUp), Vec3(55, 0.1f, -3), 0.3f, 1.0f, false,
                    2};
  NetValues pose;
  for (int i = 0; i < bones; ++i) {
    const Vec3 position = where + 2.0f * random.InCube();
    const Quat rotation = glm::normalize(
        Quat(random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)));
    pose.insert(pose.end(), {position, rotation});
  }
  return State{1, {1, 1}, {bike, pose, {true, "Jaket", -70000}}, 12.5f};
}

TEST(Packing, KeepsPositionsToAMillimetreAndRotationsToAThirdOfADegreeAnywhereInTown) {
  Random random(7);
  for (const Vec3& where :
       {Vec3(0.2f, 0, 0.3f), Vec3(-1000, 12, 1000), Vec3(1999.9f, 80, -1999.9f), Vec3(30, 0, 30)}) {
    SCOPED_TRACE(fmt::format("at {} {} {}", where.x, where.y, where.z));
    const State sent = RiderState(where, random, 26);
    // Packed by the sender, and again by the relay.
    const State got = RoundTrip(RoundTrip(sent));
    ASSERT_EQ(got.streams.size(), sent.streams.size());
    EXPECT_EQ(got.time, sent.time);
    for (size_t s = 0; s < sent.streams.size(); ++s) {
      ASSERT_EQ(got.streams[s].size(), sent.streams[s].size());
      for (size_t i = 0; i < sent.streams[s].size(); ++i) {
        const NetValue &a = sent.streams[s][i], &b = got.streams[s][i];
        ASSERT_EQ(a.index(), b.index()) << s << ":" << i;
        if (const Vec3* v = std::get_if<Vec3>(&a)) {
          const Vec3 error = glm::abs(*v - std::get<Vec3>(b));
          EXPECT_LE(std::max({error.x, error.y, error.z}), 0.0007f) << s << ":" << i;
        } else if (const Quat* q = std::get_if<Quat>(&a)) {
          EXPECT_LT(DegreesBetween(*q, std::get<Quat>(b)), 0.3f) << s << ":" << i;
          EXPECT_NEAR(glm::length(std::get<Quat>(b)), 1, 1e-5);
        } else {
          EXPECT_EQ(a, b) << s << ":" << i;
        }
      }
    }
  }
}

// Whole millimetres from the anchor or the origin come back exactly, and so does what is far.
TEST(Packing, KeepsWholeMillimetresAndFarVectorsExactly) {
  const NetValues exact = {kZero,
                           kIdentity,
                           Vec3(1500.25f, -3, 800),
                           Vec3(1510.25f, -3, 830),
                           Vec3(1500.75f, -1.5f, 801),
                           Vec3(-1500.25f, 3, -800),
                           Vec3(1e8f, 0, 0),
                           Quat(0, 0, 0, 1),
                           Vec3(1, 2, 3),
                           Quat(0, 0, 0, 0)};
  NetValues expected = exact;
  expected.back() = kIdentity;
  EXPECT_EQ(RoundTrip(State{.streams = {exact, {}}}).streams, (std::vector<NetValues>{expected, {}}));
}

// A rider's pose and the holder of the same poses send many transforms twice: the second time costs a byte.
TEST(Packing, SendsWhatAStateHoldsTwiceOnlyOnce) {
  Random random(5);
  const State once = RiderState({-321.5f, 4, 654.3f}, random, 19);
  State twice = once;
  twice.streams.push_back(once.streams[1]);
  EXPECT_EQ(RoundTrip(RoundTrip(twice)).streams.back(), RoundTrip(once).streams[1]);
  EXPECT_EQ(RoundTrip(twice).streams[1], RoundTrip(once).streams[1]);
  const size_t extra = EncodeRequest(twice).size() - EncodeRequest(once).size();
  // A byte a value, half a byte for its kind, and the stream's count and the field's length growing.
  EXPECT_LE(extra, 38u + 19 + 2);
}

// 30 states a second of a rider with 45 bones must stay near 16 kB/s, which leaves 533 bytes a state.
TEST(Packing, ARidersStateFitsItsShareOfSixteenKilobytesASecond) {
  Random random(3);
  const size_t size = EncodeRequest(RiderState({1234.5f, 20, -987.6f}, random, 26 + 19)).size();
  EXPECT_LE(size, 16'000u / 30) << size;
}

}  // namespace
}  // namespace palun
