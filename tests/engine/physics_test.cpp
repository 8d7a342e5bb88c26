/*
 * Runs small scenes through the app's own frames and compares the outcome with values worked out
 * by hand. The fixture supplies a fresh app and a ball with fixed settings, and Sensor records the
 * contacts reported to its object. The tests cover fast bodies, changes to a body during its life,
 * forces, spatial queries, joints and the smoothness of shown motion.
 */
#include "engine/physics/physics.h"

#include "engine/modelling/shapes.h"
#include "support/test_app.h"

namespace palun {
namespace {

struct Sensor : Component {
  void OnTriggerEnter(Collider&) override { ++entries; }
  void OnTriggerExit(Collider&) override { ++exits; }
  void OnCollisionEnter(const Collision& collision) override { impulses.push_back(collision.impulse); }

  int entries = 0, exits = 0;
  std::vector<Vec3> impulses;
};

class PhysicsTest : public testing::Test {
 protected:
  Object& Add(Vec3 position) { return app->GetScene().AddObject("Thing", position); }
  RigidBody& AddBall(Vec3 position, Vec3 velocity = kZero) {
    Object& ball = Add(position);
    ball.Add<SphereCollider>(0.3f);
    auto& body = ball.Add<RigidBody>();
    body.velocity = velocity;
    // A ball given a velocity flies straight; one left at rest falls unless the test turns gravity
    // off.
    body.useGravity = velocity == kZero;
    body.continuous = true;
    body.mass = 200;
    return body;
  }

  std::unique_ptr<App> app = MakeTestApp();
};

TEST_F(PhysicsTest, AFastBodyMissesNeitherAThinWallNorASmallTrigger) {
  // At 450 m/s a physics step of 1/50 s covers 9 m. Starting points 0.7 m apart therefore try many
  // places within one step, including those where the ball would leap over the zone or the wall.
  for (float phase = 0; phase < 9; phase += 0.7f) {
    for (bool meshWall : {false, true}) {
      // A new app for each case, so no earlier ball or wall is in the way.
      app = MakeTestApp();
      Object& zone = Add({0, 0, 30});
      zone.Add<BoxCollider>().isTrigger = true;
      const auto& zoneSensor = zone.Add<Sensor>();
      if (meshWall) Add({0, 0, 60}).Add<MeshCollider>(Box({20, 20, 0.2f}).ToMesh());
      if (!meshWall) Add({0, 0, 60}).Add<BoxCollider>(Vec3(20, 20, 0.2f));
      RigidBody& ball = AddBall({0.1f, 0.2f, phase}, {0, 0, 450});
      const auto& ballSensor = ball.Self().Add<Sensor>();
      RunSeconds(*app, 0.5f);

      SCOPED_TRACE(fmt::format("from {} m, mesh {}", phase, meshWall));
      EXPECT_LT(ball.Self().Position().z, 60);
      // Both sides of a trigger contact are told, the zone and the ball, and each only once.
      EXPECT_EQ(std::tuple(zoneSensor.entries, zoneSensor.exits, ballSensor.entries), std::tuple(1, 1, 1));
      ASSERT_EQ(ballSensor.impulses.size(), 1u);
      // Impulse divided by mass is the change in velocity. About -450 along z means that the wall
      // stopped the ball with hardly any bounce.
      EXPECT_NEAR(ballSensor.impulses[0].z / ball.mass, -450, 10);
    }
  }
}

TEST_F(PhysicsTest, ABodyRestsWhenKinematicAndCanBeRemovedAndMadeAnew) {
  Add({0, -0.5f, 0}).Add<BoxCollider>(Vec3(10, 1, 10));
  RigidBody& body = AddBall({0, 3, 0});
  Object& ball = body.Self();
  body.isKinematic = true;
  RunSeconds(*app, 1);
  EXPECT_EQ(ball.Position().y, 3);
  // The object keeps its collider but has nothing left to move it. The reference to the body must
  // not be used from here on.
  body.Destroy();
  RunSeconds(*app, 1);
  EXPECT_EQ(ball.Position().y, 3);
  ball.Add<RigidBody>();
  RunSeconds(*app, 2);
  // The ground's top is at y = 0, so the ball rests with its centre one radius above it.
  EXPECT_NEAR(ball.Position().y, 0.3f, 0.02f);
}

TEST_F(PhysicsTest, ForcesAtAPointTurnABodyExceptAboutFrozenAxes) {
  RigidBody& body = AddBall(kZero);
  body.useGravity = false;
  body.freezeRotation = {true, false, false};
  RunFrames(*app, 1, 50);
  // The torque is (-1, 1, 0) x (0, 0, 50) = (50, 50, 0), so the body would turn about both x and y
  // if x were not frozen. As an acceleration it ignores the mass: 50 for 1/50 s gives 1 m/s.
  body.AddForceAtPosition({0, 0, 50}, {-1, 1, 0}, ForceMode::Acceleration);
  RunFrames(*app, 1, 50);
  EXPECT_THAT(body.velocity, IsNear(Vec3(0, 0, 1), 1e-4f));
  EXPECT_EQ(body.angularVelocity.x, 0);
  EXPECT_GT(body.angularVelocity.y, 0);
}

TEST_F(PhysicsTest, QueriesFindTheNearestColliderThatPassesTheFilter) {
  Object& ground = Add({0, -1, 0});
  ground.layer = Layer::Ground;
  ground.Add<BoxCollider>(Vec3(2000, 2, 2000));
  Add({500, 4, 0}).Add<BoxCollider>().isTrigger = true;
  Object& ball = AddBall({500, 2, 0}).Self();
  auto& physics = app->Service<Physics>();
  const Ray down{{500, 10, 0}, -kUp};
  // The ray starts at y = 10 and the ball's top is at 2.3, hence 7.7. The trigger's top at 4.5
  // gives 5.5, and the ground at 0 gives 10.
  EXPECT_NEAR(physics.Raycast(down, 20)->distance, 7.7f, 0.01f);
  EXPECT_NEAR(physics.Raycast(down, 20, {.triggers = true})->distance, 5.5f, 1e-4f);
  EXPECT_NEAR(physics.Raycast(down, 20, {.layers = MaskOf(Layer::Ground)})->distance, 10, 1e-4f);
  // The distance is that travelled by the sphere's centre, which stops at 2 + 0.3 + 1 = 3.3.
  EXPECT_NEAR(physics.SphereCast(down, 1, 20)->distance, 6.7f, 0.02f);
  // Without the ball, a reach of 9 ends at y = 1, above the ground, and triggers are skipped
  // unless asked for.
  EXPECT_FALSE(physics.Raycast(down, 9, {.ignore = &ball}));
  // The sphere spans y from -0.2 to 2.2 and so touches the ground and the ball, but not the
  // trigger, which begins at 3.5.
  EXPECT_EQ(physics.OverlapSphere({500, 1, 0}, 1.2f).size(), 2u);
  ball.SetActive(false);
  EXPECT_EQ(physics.OverlapSphere({500, 1, 0}, 1.2f).size(), 1u);
}

TEST_F(PhysicsTest, ABoxQueryIsTurnedWithItsPose) {
  // A long thin box, turned a quarter about y, reaches along x; unturned it would reach along z.
  AddBall({-500, 0, 3}).useGravity = false;
  AddBall({-497, 0, 0}).useGravity = false;
  auto& physics = app->Service<Physics>();
  // Each ball's centre is 3 m from the box's centre, one along z and one along x, so only the long
  // side can reach it.
  const Vec3 halfExtents{0.2f, 1, 3};
  EXPECT_EQ(physics.OverlapBox({{-500, 0, 0}}, halfExtents).size(), 1u);
  const std::vector<Collider*> turned = physics.OverlapBox({{-500, 0, 0}, Euler(0, 90, 0)}, halfExtents);
  ASSERT_EQ(turned.size(), 1u);
  EXPECT_NEAR(turned[0]->Self().Position().x, -497, 1e-4f);
  EXPECT_TRUE(physics.OverlapBox({{-500, 0, 0}}, halfExtents, {.layers = MaskOf(Layer::Ground)}).empty());
}

TEST_F(PhysicsTest, AJointHoldsItsLimbWithinItsRange) {
  // A level limb that may bend from 0 to 60 degrees downwards; gravity pulls it to that limit.
  RigidBody& socket = AddBall({0, 5, 0});
  socket.isKinematic = true;
  Object& limb = socket.Self().AddChild("Limb", {0, 0, 1});
  app->GetScene().Build([&] {
    limb.Add<CapsuleCollider>(0.1f, 1, Axis::Z, Vec3(0, 0, 0.5f));
    limb.Add<RigidBody>().angularDrag = 2;
    auto& joint = limb.Add<RagdollJoint>();
    joint.connectedBody = socket;
    joint.twistAxis = kForward;
    // The range is the centre plus or minus the limit: 30 - 30 = 0 to 30 + 30 = 60 degrees.
    joint.bendCentre = joint.bendLimit = 30;
    joint.sideLimit = 5;
  });
  RunSeconds(*app, 3);
  // The limb's origin is the pivot, so it must stay in place while the capsule swings below it.
  EXPECT_THAT(limb.Position(), IsNear(Vec3(0, 5, 1), 0.03f));
  EXPECT_NEAR(ToEuler(limb.Rotation()).x, 60, 5);
}

TEST_F(PhysicsTest, ABodyIsShownMovingEvenlyAtAnyFrameRate) {
  for (float rate : {30.0f, 60.0f, 100.0f}) {
    // The rate also serves as the x position, which keeps the three balls apart.
    const Object& ball = AddBall({rate, 0, 0}, {0, 0, 10}).Self();
    RunFrames(*app, 5, rate);
    for (int frame = 0; frame < 20; ++frame) {
      const float before = ball.Position().z;
      RunFrames(*app, 1, rate);
      // At 100 frames a second, only every other frame has a physics step. Showing raw step
      // positions would give moves of 0 and 0.2 m in turn instead of an even 0.1.
      ASSERT_NEAR(ball.Position().z - before, 10 / rate, 1e-3f);
    }
  }
}

}  // namespace
}  // namespace palun
