#pragma once

#include <string>

#include "engine/scene/scene.h"

namespace palun {

class Text;

// The online race between the bikes of a room: two entries into the start area begin the countdown, and
// the first bike that this client sees in the finish area wins. No message carries the result, so each
// client rewards only its own player, from its own view of the finish.
class RaceManagerMabar : public Component {
 public:
  static constexpr int BASE_EXP = 200;      // for a win
  static constexpr int kStreakBonusAt = 5;  // from this win in a row on, a win is worth twice as much
  static constexpr float kCountdown = 3;    // seconds
  static constexpr float kResultTime = 3;   // seconds that the free ride shows the result

  // `winner` is the user id of the player whose bike reached the finish. Once a race.
  void DeclareWinner(const std::string& winner);
  void ResetRace();
  void StartCountdown();
  void UpdateRankUI();
  void HandleRewards(const std::string& winner);
  static std::string GetRank(int exp);
  // Leaves the room and the server, and goes back to the garage.
  void ReturnToGameshop();
  void EnablePlayerMotors();

  void OnStart() override;
  void OnUpdate(float dt) override;

  Handle<Text> countdownText;
  Handle<Text> finishText;  // the free ride's result line
  Handle<Text> rankText;
  Handle<Object> finishPopup;  // the ranked race's result
  Handle<Text> popupText;

  bool countdownStarted = false;
  bool raceStarted = false;  // from "GO!"; the finish is watched
  bool raceFinished = false;
  float countdown = kCountdown;
  int motorCount = 0;  // entries into the start area since the last reset

 private:
  Routine CountdownCoroutine();
  Routine HideFinishText();
  void ShowResult(bool localWon, const std::string& winner);

  RoutineId countdownRoutine_{};
  RoutineId hideRoutine_{};
};

}  // namespace palun
