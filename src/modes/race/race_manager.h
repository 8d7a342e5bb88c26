#pragma once

#include <map>

#include "riding/arcade/arcade_bike.h"
#include "riding/ports.h"

namespace palun {

class Text;
class UiImage;

// The offline race: a countdown, a ranking every physics step, and at the first finisher, whoever it
// is, the end: the player is paid for the place held at that moment.
class RaceManager : public RaceReferee {
 public:
  // The result set of one place.
  struct JuaraRewards {
    std::vector<Handle<Object>> bintang;
    Handle<Object> piala;
    Handle<Object> posisiPodium, orangPodium;
  };

  static constexpr Vec3 kPodiumCameraPosition{318.57f, 3.4f, 276.07f};
  static constexpr Vec3 kPodiumCameraAngles{6.98f, -173.2f, 0};

  static int RewardFor(int place);

  void ProcessFinish(Object& participant) override;
  void UpdateProgressForParticipant(Object& participant, int waypointIndex) override;
  float GetProgress(const ArcadeBike& controller) const;
  static int GetCurrentWaypoint(const Component& controller);

  void OnStart() override;
  void OnPhysicsStep(float dt) override;

  Route waypoints;
  Route initialPlayerPosition;  // by race mode
  int countdownTime = 5;
  float minTimeBetweenAds = 120;

  std::vector<JuaraRewards> juaraRewards;
  std::vector<Handle<ParticleSystem>> particlePodium;
  std::array<Handle<Object>, 2> canvasMobile;        // during the race, and after it
  std::vector<Handle<Object>> positionSpriteImages;  // the last is first place
  Handle<UiImage> fadeInImage;
  Handle<Object> finishCamera, activeCamera;
  Handle<Text> countdownText, finishText;
  Handle<Object> tombolGas, Stage, PopupFinish;

  std::vector<Handle<ArcadeBike>> allBikes;  // the rivals, then the player
  int playerFinalPosition = 0;
  bool raceStarted = false;
  bool raceEnded = false;

 private:
  // The race, in race_manager.cpp.
  bool LineUpPlayer(int mode);
  void HoldBikes(bool held);
  Routine StartRaceCountdown();
  void UpdateProgressFor1vs1();
  void UpdateProgressForAllBikes();
  void UpdatePlayerProgress(ArcadeBike& controller) const { controller.UpdateProgress(waypoints); }
  std::vector<ArcadeBike*> SortByPosition() const;
  void DisplayRacePositions();
  void CheckForFinish(Object& participant);
  void EndRace();

  // What the player sees, in race_presentation.cpp.
  void HideResults();
  void UpdatePositionUI(int newPosition);
  void PresentPlayerFinish();
  void PresentRivalFinish(const Object& rival);
  void PopFinishPanel();
  void PopFinishText(bool announce);
  void ShowFinalResult();
  void ActivateRewards(const std::vector<Handle<Object>>& stars, Object* trophy, int count);
  void ActivatePodium(int place);
  void DeactivateAllRewards();
  void DeactivateAllPodium();
  void Fade(float alpha, float seconds);
  void PlayPodiumEffect(int index);
  Routine FinishSequence(bool useFinishCamera);
  Routine MoveCamera(Handle<Object> camera, Vec3 targetPosition, Quat targetRotation, float duration);
  Routine ShowFinishAd();

  Handle<Object> playerController;
  Handle<ArcadeBike> playerBikeController;
  std::map<const ArcadeBike*, bool> hasFinished_;
  int lastPlayerPosition = 0;
  int finishOrder = 1;
  double lastAdShowTime = 0;
};

// Sets the scene up for the stored race mode. Entry 1 of each list holds that mode's RaceManager.
class RaceManagersOptions : public Component {
 public:
  void ActivateRandomAIMotor();

  void OnCreate() override;

  std::vector<Handle<Object>> modeBalap0, modeBalap1;
  std::vector<Handle<Object>> AIMotor;  // the duel's candidates
};

// A trigger on the route. The final one reports the bike that enters it as the finisher.
class WaypointTrigger : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;

  Handle<RaceManager> raceManager0, raceManager1;
  bool isFinalWaypoint = false;
};

}  // namespace palun
