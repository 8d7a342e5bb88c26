#include "content/places/kit/contact_shadow.h"

#include "content/places/kit/daylight.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers.h"
#include "support/game_test.h"

namespace palun {
namespace {

class ContactShadowTest : public testing::Test {
 protected:
  ContactShadowTest() {
    Object& ground = scene.AddObject("Ground", -kUp);
    ground.layer = Layer::Ground;
    ground.Add<BoxCollider>(Vec3(20, 2, 20));
    daylight.Apply(Daylight::kNight);
  }

  // The patch's cover, or 0 when it is hidden.
  float Cover() const {
    const Object* patch = person.FindChild("Bayangan");
    return patch && patch->IsActive() ? patch->Get<MeshRenderer>()->materials[0]->color.a : 0;
  }
  const Object& Patch() const { return *person.FindChild("Bayangan"); }

  std::unique_ptr<App> app = MakeTestApp();
  Scene& scene = app->GetScene();
  Daylight daylight = AddDaylight(scene, Euler(50, 30, 0));
  Object& person = scene.AddObject("Person", {2, 0, 3}, Euler(0, 40, 0));
  ContactShadow& shadow = AddFootShadow(person);
};

// At night a patch lies on the ground under the feet; it fades as they leave the ground, and by day the
// sun's shadow does the work.
TEST_F(ContactShadowTest, LiesUnderTheFeetAtNightFadesInTheAirAndGoesByDay) {
  RunFrames(*app, 2);
  const float standing = Cover();
  EXPECT_GT(standing, 0.4f);
  EXPECT_THAT(Patch().Position(), IsNear(Vec3(2, 0.025f, 3), 0.01f));
  EXPECT_NEAR(Patch().Forward().x, SinDeg(40), 0.01f) << "turned with the person";

  person.SetPosition({2, 1, 3});
  RunFrames(*app, 1);
  EXPECT_LT(Cover(), standing * 0.7f);
  EXPECT_GT(Cover(), 0);
  EXPECT_NEAR(Patch().Position().y, 0.025f, 0.01f) << "still on the ground";

  person.SetPosition({2, 4, 3});
  RunFrames(*app, 1);
  EXPECT_EQ(Cover(), 0) << "too high";

  person.SetPosition({2, 0, 3});
  daylight.Apply(Daylight::kDay);
  RunFrames(*app, 1);
  EXPECT_EQ(Cover(), 0) << "by day";
}

class NightTown : public GameTest {};

// The game starts at night: the bike, and the walker once off it, have their patches on the road.
TEST_F(NightTown, TheBikeAndTheWalkerHaveShadowsUnderThemAtNight) {
  Play("start InGameOffline\nexpect within 2 shown Turun\nwait 2");
  const auto shaded = [&](const char* query) {
    const Object& owner = Find(query);
    const Object* patch = owner.FindDescendant("Bayangan");
    if (!patch || !patch->IsActive()) return false;
    return Distance(patch->Position() * Vec3(1, 0, 1), owner.Position() * Vec3(1, 0, 1)) < 0.1f &&
           patch->Get<MeshRenderer>()->materials[0]->color.a > 0.3f;
  };
  EXPECT_TRUE(shaded("tag:PlayerMotor"));
  Play("tap Turun\nwait 1");
  EXPECT_TRUE(shaded("PlayerWalk"));
}

}  // namespace
}  // namespace palun
