#include "engine/physics/rigid_body.h"
#include "rider/car/realistic_car_controller.h"
#include "support/test_app.h"

namespace palun {
namespace {

// A car hanging free, facing +z, so that only its own forces move it.
struct FreeCar {
  FreeCar() {
    Scene& scene = app->GetScene();
    Object& root = scene.AddObject("Car");
    root.Add<RigidBody>().useGravity = false;
    car = root.Add<RealisticCarController>();
    for (Handle<Object>* button : {&car->gasButton, &car->brakeButton, &car->leftButton, &car->rightButton})
      *button = scene.AddObject("Button");
    for (int i = 0; i < 2; ++i) car->frontWheels.emplace_back(root.AddChild("Front"));
    RunFrames(*app, 1);
  }

  std::unique_ptr<App> app = MakeTestApp();
  Handle<RealisticCarController> car;
};

// 1000 and 3000 per second of force on 2 kg: gas drives along -z below 20 m/s, the brake pushes along
// +z at any speed, and the car turns on the spot.
TEST(Car, GasBrakeAndTurnPushAndTurnTheCarByTheirForces) {
  struct Case {
    bool gas, brake;
    int turn;
    float startSpeed;  // m/s along +z
    float speedAfterASecond, yawAfterASecond;
  };
  for (const Case& test : {Case{true, false, 0, 0, -10, 0},
                           {false, true, 0, 0, 30, 0},
                           {true, true, 0, 0, 20, 0},
                           {true, false, 0, -25, -25, 0},
                           {false, true, 0, -25, 5, 0},
                           {false, false, 1, 0, 0, 50},
                           {false, false, -1, 0, 0, -50}}) {
    SCOPED_TRACE(
        fmt::format("gas {} brake {} turn {} from {}", test.gas, test.brake, test.turn, test.startSpeed));
    FreeCar free;
    RealisticCarController& car = *free.car;
    car.rb->velocity = kForward * test.startSpeed;
    car.OnGasPressed(test.gas);
    car.OnBrakePressed(test.brake);
    car.OnTurn(test.turn);
    RunSeconds(*free.app, 1);
    EXPECT_NEAR(car.rb->velocity.z, test.speedAfterASecond, 0.45f);
    EXPECT_NEAR(DeltaAngle(0, ToEuler(car.Self().Rotation()).y), test.yawAfterASecond, 1.1f);
    EXPECT_FLOAT_EQ(car.rb->mass, 2);
  }
}

// The first front wheel rests facing backwards and steers to 138 or 200 degrees; the second to -30 or 30.
TEST(Car, TheFrontWheelsShowTheTurn) {
  for (const auto& [turn, first, second] :
       {std::tuple{-1, 138.0f, -30.0f}, {0, 180.0f, 0.0f}, {1, 200.0f, 30.0f}}) {
    FreeCar free;
    free.car->OnTurn(turn);
    RunFrames(*free.app, 3);
    const auto yaw = [](const Object& wheel) { return DeltaAngle(0, ToEuler(wheel.LocalRotation()).y); };
    EXPECT_NEAR(DeltaAngle(yaw(*free.car->frontWheels[0]), first), 0, 0.01f) << turn;
    EXPECT_NEAR(DeltaAngle(yaw(*free.car->frontWheels[1]), second), 0, 0.01f) << turn;
  }
}

}  // namespace
}  // namespace palun
