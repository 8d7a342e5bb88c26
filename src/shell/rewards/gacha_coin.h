#pragma once

#include <chrono>
#include <vector>

#include "engine/scene/object.h"

namespace palun {

class Button;
class Text;

// The spin wheel: five spins an hour, and after the first two an ad for every other one. Segment i is
// centred i segments round from the arrow's zero, counter-clockwise.
class GachaCoin : public Component {
 public:
  static constexpr int maxSpins = 5;
  static constexpr std::chrono::seconds spinLimitDuration{3600};

  void SpinArrow();

  void OnStart() override;
  void OnUpdate(float dt) override;

  Handle<Object> arrow;
  float spinDuration = 3;
  Handle<Button> spinButton;
  Handle<Text> rewardText, limitText, connectionText;
  Handle<Object> connectionImage;
  std::vector<int> coinRewards = std::vector<int>(8);
  std::vector<float> rewardWeights = std::vector<float>(8);

  float anglePerSegment = 0;  // degrees
  bool isSpinning = false;
  int spinCount = 0;
  bool hasWatchedAd = false;

 private:
  // Of the hour since the last spin or refill.
  std::chrono::nanoseconds TimeLeft() const;
  void RestartWindow(int spinsLeft);
  void UpdateLimit();
  bool ShowConnection();
  void StartSpin();
  int DrawSegment() const;
  Routine Turn(float degrees);
  Routine ShowLimitText();

  RoutineId limitRoutine_ = 0;
};

}  // namespace palun
