#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "rider/walker/character_controller.h"
#include "support/game_test.h"

namespace palun {
namespace {

class Walker : public GameTest {
 protected:
  void SetUp() override { Play("start InGameOffline\nwait 2\ntap Turun\nwait 0.5"); }
};

// The walker is hurt from 25 and thrown down from 10, by 0.8 x speed / 20 x mass, and only by
// something that is coming at it.
TEST_F(Walker, OnlyAHardEnoughBodyComingAtTheWalkerHurtsOrFellsIt) {
  struct Case {
    float speed;  // m/s, towards the walker when positive
    const char* tag;
    bool hurt, felled;
  };
  for (const Case& test : {Case{30, "Untagged", true, true},
                           {20, "Untagged", false, true},
                           {10, "Untagged", false, false},
                           {-30, "Untagged", false, false},
                           {30, "Wall", false, false}}) {
    SCOPED_TRACE(fmt::format("{} {}", test.speed, test.tag));
    Play("restart InGameOffline\nwait 2\ntap Turun\nwait 0.5");
    auto& walker = The<JUCharacterController>();
    const Vec3 at = walker.Self().Position() + Vec3(0, 1, 0);
    Object& rock = Game().GetScene().AddObject("Rock", at + kForward * 2.0f);
    rock.SetTag(test.tag);
    auto& body = rock.Add<RigidBody>();
    body.mass = 25;  // so the damage is the speed
    body.velocity = -kForward * test.speed;
    const float health = walker.health;
    walker.OnCollisionEnter({rock.Add<SphereCollider>(0.5f), kZero, {{at + kForward * 0.3f, -kForward}}});
    EXPECT_EQ(walker.health < health, test.hurt);
    EXPECT_EQ(walker.IsRagdolled, test.felled);
  }
}

}  // namespace
}  // namespace palun
