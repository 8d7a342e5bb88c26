/*
 * Keeps one bike of a list active and steps round the list in a ring from two optional buttons.
 * Creation switches every bike off before the current one on, so the scene may start with any of
 * them active. Enabling and disabling both look the bike up through BikeAt, which turns an index
 * outside the list into null, and a null bike is passed over.
 */
#include "riding/arcade/bike_switcher.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "riding/arcade/player_bike.h"
#include "riding/ports.h"

namespace palun {

void BikeSwitcher::OnCreate() {
  for (int i = 0; i < std::ssize(bikes); ++i) DisableBike(i);
  EnableBike(currentBikeIndex);
  if (nextBikeButton) nextBikeButton->onClick.Add(*this, &BikeSwitcher::SwitchToNextBike);
  if (previousBikeButton) previousBikeButton->onClick.Add(*this, &BikeSwitcher::SwitchToPreviousBike);
}

ArcadeBikeControllerPro* BikeSwitcher::BikeAt(int index) const {
  return index >= 0 && index < std::ssize(bikes) ? bikes[index].Get() : nullptr;
}

void BikeSwitcher::Step(int direction) {
  const int count = static_cast<int>(bikes.size());
  if (count == 0) return;
  DisableBike(currentBikeIndex);
  // Adding count keeps the sum from going negative: with three bikes, a step back from 0 gives (0
  // + 3 - 1) % 3 = 2.
  currentBikeIndex = (currentBikeIndex + count + direction) % count;
  EnableBike(currentBikeIndex);
}

void BikeSwitcher::EnableBike(int index) const {
  ArcadeBikeControllerPro* bike = BikeAt(index);
  if (!bike) return;
  bike->Self().SetActive(true);
  const BikeReferences& parts = bike->bikeReferences;
  if (parts.ragdollActivator) parts.ragdollActivator->ReEnableBike();
  if (!parts.cameraController) return;
  parts.cameraController->Self().SetActive(true).SetName(
      fmt::format("CameraController_{}", RemovePrefix(bike->Self().Name(), "Brinmo")));
}

void BikeSwitcher::DisableBike(int index) const {
  ArcadeBikeControllerPro* bike = BikeAt(index);
  SetActive(bike, false);
  if (bike) SetActive(bike->bikeReferences.cameraController, false);
}

std::string_view BikeSwitcher::RemovePrefix(std::string_view name, std::string_view prefix) {
  return name.starts_with(prefix) ? name.substr(prefix.size()) : name;
}

}  // namespace palun
