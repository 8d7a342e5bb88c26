/*
 * Rides a computer rival along a route of waypoints. The start draws a skill level, picks the
 * route by race mode and launches the bike; after that the work is done in the physics step, where
 * the AI part turns, pushes and sidesteps the bike before the inherited stages run.
 * FollowWaypoints and PerformDragRace share raceFinished, so whichever reaches its end first stops
 * both.
 */
#include "riding/arcade/rival_bike.h"

#include "catalogue/keys.h"
#include "engine/app.h"
#include "riding/ports.h"

namespace palun {
namespace {

struct Skill {
  float leastAcceleration, mostAcceleration;
  float leastTopSpeed, mostTopSpeed;
};

// The enumerator's value is the index, so the rows must keep the order of AILevel. A Medium rival
// draws an acceleration from 10 to 15 and a top speed from 55 to 65.
constexpr std::array kSkills{Skill{8, 12, 35, 45}, Skill{10, 15, 55, 65},
                             Skill{12, 17, 75, 90}};  // by AILevel

constexpr float kLaunchSpeed = 10;
constexpr float kAimRate = 5;        // per second
constexpr float kPersonalSpace = 3;  // metres
constexpr float kSidestepSpeed = 2;
constexpr float kNoWheelieChance = 0.7f;
constexpr float kTurnScale = 10;

}  // namespace

ArcadeBikeControllerProAI::ArcadeBikeControllerProAI() {
  bikeSettings.useLerpTurning = true;
  bikeCurves.SteeringCurve = {{0, 1}, {1, 0.1f}};
}

void ArcadeBikeControllerProAI::OnStart() {
  aiLevel = GetRandomAILevel();
  GetClock().targetFrameRate = kRidingFrameRate;
  currentWaypoints = Store().GetInt(keys::kRaceMode) == 1 ? waypoints1 : waypoints;
  FollowWaypoints(GetClock().frameTime);
  FindRaceManager();
  const auto rivals = GetScene().FindAllOfType<ArcadeBikeControllerProAI>();
  allBikes.assign(rivals.begin(), rivals.end());
  DrawSkill();
  // Assigns the velocity outright, so the bike leaves at 10 m/s whatever speed it had before.
  const Vec3 launch = Body().velocity = Self().Forward() * kLaunchSpeed;
  GetLog().Info("Manual velocity applied: ({:.2f}, {:.2f}, {:.2f})", launch.x, launch.y, launch.z);
  SetUpGroundContact();
}

AILevel ArcadeBikeControllerProAI::GetRandomAILevel() const {
  // Relies on Int leaving out its upper bound: a 3 would index past the end of kSkills.
  return static_cast<AILevel>(GetApp().GetRandom().Int(0, kSkills.size()));
}

void ArcadeBikeControllerProAI::DrawSkill() {
  const Skill& skill = kSkills[static_cast<size_t>(aiLevel)];
  bikeSettings.acceleration = GetApp().GetRandom().Float(skill.leastAcceleration, skill.mostAcceleration);
  bikeSettings.maxSpeed = GetApp().GetRandom().Float(skill.leastTopSpeed, skill.mostTopSpeed);
}

void ArcadeBikeControllerProAI::OnPhysicsStep(float dt) {
  // Stands before BeginStep, so the rival keeps aiming and avoiding others in steps that BeginStep
  // turns down.
  if (isAI) {
    UpdateHighSpeedParticle();
    // Goes before PerformDragRace: where both routes end at the same last point, the race manager
    // hears of the finish before the shared flag can silence this call.
    FollowWaypoints(dt);
    PerformDragRace();
    AvoidOtherBikes(dt);
    UpdateRandomWheelie(dt);
  }
  if (!BeginStep()) return;
  AddForces(dt);
  HandleAccelerationAndReverse(dt);
  HandleBurnoutAndRotation(dt);
  UpdateGearShift();
  FollowGround(dt);
  Steer(dt);
  ApplyBurnoutRotation();
  wheelieAnimation(dt);
  ShowWheelEffects(dt);
}

void ArcadeBikeControllerProAI::FollowWaypoints(float dt) {
  // The range check also covers an empty route, which leaves the bike without a target.
  if (raceFinished || !InRange(currentWaypointIndex, currentWaypoints)) return;
  Random& random = GetApp().GetRandom();
  const Vec3 target = currentWaypoints[currentWaypointIndex]->Position();
  // Shifts only the aim, by up to a metre along x and z and anew each step; arrival is measured to
  // the true point.
  const Vec3 jitter{random.Float(-1, 1), 0, random.Float(-1, 1)};
  // Turns by a share of the remaining angle: a step of 0.02 s covers a tenth of it.
  Frame().SetRotation(
      Slerp(Frame().Rotation(), LookRotation(target + jitter - Self().Position()), dt * kAimRate));

  if (Distance(Self().Position(), target) >= kWaypointReach) {
    if (Speed() < bikeSettings.maxSpeed) Body().AddAcceleration(Self().Forward() * bikeSettings.acceleration);
  } else if (currentWaypointIndex + 1 < std::ssize(currentWaypoints)) {
    ++currentWaypointIndex;
  } else {
    raceFinished = true;
    if (raceManager) raceManager->ProcessFinish(Self());
    StopBike();
    GetLog().Info("Race Finished!");
  }
}

void ArcadeBikeControllerProAI::PerformDragRace() {
  if (raceFinished) return;
  Body().AddForce(Self().Forward() * bikeSettings.acceleration);
  if (waypoints.empty() || Distance(Self().Position(), waypoints.back()->Position()) >= kWaypointReach)
    return;
  raceFinished = true;
  StopBike();
}

void ArcadeBikeControllerProAI::AvoidOtherBikes(float dt) {
  // Rebuilt each step, so the list holds live bikes only and leaves out this one, whose distance
  // to itself would be zero.
  allBikes.clear();
  GetScene().ForEachLive<ArcadeBikeControllerProAI>([&](ArcadeBikeControllerProAI& other) {
    if (&other != this && other.Self().Tag() == "AIMotor") allBikes.emplace_back(other);
  });
  for (const ArcadeBikeControllerProAI* other : allBikes) {
    const Vec3 away = Self().Position() - other->Self().Position();
    if (Length(away) >= kPersonalSpace) continue;
    // Height is dropped after normalising, so a bike partly above or below is pushed aside more
    // gently. At 0.02 s a full sidestep is 4 cm.
    Self().SetPosition(Self().Position() + Normalize(away) * Vec3(1, 0, 1) * (dt * kSidestepSpeed));
  }
}

void ArcadeBikeControllerProAI::UpdateRandomWheelie(float dt) {
  if (GetClock().time - lastWheelieTime > wheelieCheckInterval) {
    lastWheelieTime = GetClock().time;
    // Each draw decides afresh: one of 0.7 or less also ends a wheelie still under way.
    isDoingWheelie = GetApp().GetRandom().Float() > kNoWheelieChance;
  }
  if (isDoingWheelie) PerformWheelie(dt);
}

void ArcadeBikeControllerProAI::PerformWheelie(float dt) {
  if (rearWheelIsGrounded) {
    EasePitch(-bikeSettings.maxWheelieAngle, dt);
  } else if (frontWheelIsGrounded) {
    isDoingWheelie = false;
  }
}

void ArcadeBikeControllerProAI::wheelieAnimation(float dt) {
  UpdateWheelieFlag();
  manageWheelieParticles();
  if (isDoingWheelie) EasePitch(controls_.wheelie ? -bikeSettings.maxWheelieAngle : 0, dt);
}

void ArcadeBikeControllerProAI::AddTurning(int input, float dt) {
  if (!bikeIsGrounded || input == 0) return;
  auto steer = static_cast<float>(input);
  if (bikeSettings.useLerpTurning) steer = MoveTowards(0, steer, dt * bikeSettings.turnLerpSpeed);
  TurnFrame(steer * bikeSettings.maxTurnAngle, kTurnScale, kUp, dt);
}

}  // namespace palun
