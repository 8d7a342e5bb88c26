#pragma once

#include "riding/arcade/arcade_bike.h"

namespace palun {

enum class AILevel { Beginner, Medium, Expert };

// A computer rival: turns towards its route's next point and pushes itself along its root's forward
// axis, so it suits straight courses only.
class ArcadeBikeControllerProAI : public ArcadeBike {
 public:
  ArcadeBikeControllerProAI();

  void OnStart() override;
  void OnPhysicsStep(float dt) override;

  AILevel aiLevel = AILevel::Medium;  // drawn anew at the start
  Route waypoints;                    // the duel's route; its end also stops the drag race in any mode
  Route waypoints1;                   // the route against all rivals
  bool isAI = false;
  std::vector<Handle<ArcadeBikeControllerProAI>> allBikes;

 private:
  AILevel GetRandomAILevel() const;
  void DrawSkill();
  void FollowWaypoints(float dt);
  void PerformDragRace();
  void AvoidOtherBikes(float dt);
  void UpdateRandomWheelie(float dt);
  void PerformWheelie(float dt);
  void AddTurning(int input, float dt) override;
  void wheelieAnimation(float dt) override;

  Route currentWaypoints;
  bool raceFinished = false;
  float wheelieCheckInterval = 5;  // seconds between two draws for a wheelie
  double lastWheelieTime = 0;
};

}  // namespace palun
