#pragma once

#include "engine/scene/component.h"

namespace palun {

class ArcadeBikeControllerPro;
class Button;

// Holds several ready bikes, and shows one at a time with its cameras.
class BikeSwitcher : public Component {
 public:
  void SwitchToNextBike() { Step(1); }
  void SwitchToPreviousBike() { Step(-1); }
  ArcadeBikeControllerPro* GetCurrentBike() const { return BikeAt(currentBikeIndex); }
  void EnableBike(int index) const;
  void DisableBike(int index) const;
  static std::string_view RemovePrefix(std::string_view name, std::string_view prefix);

  void OnCreate() override;

  std::vector<Handle<ArcadeBikeControllerPro>> bikes;
  Handle<Button> nextBikeButton, previousBikeButton;
  int currentBikeIndex = 0;

 private:
  ArcadeBikeControllerPro* BikeAt(int index) const;
  void Step(int direction);
};

}  // namespace palun
