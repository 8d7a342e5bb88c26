#pragma once

#include <map>
#include <vector>

#include "engine/scene/object.h"

namespace palun {

// What a notification's number means is up to the scene's list.
namespace notice {
inline constexpr int kNotEnoughMoney = 0, kPerfectMix = 1, kRewardsPanel = 2;  // in the garage
inline constexpr int kDestination = 0, kBikeLowered = 1, kHouseOffer = 2;      // on the road
inline constexpr int kNoRoomToUnload = 3;
}  // namespace notice

// A scene's pop-ups, shown by number.
class Tamro_CanvasNotif : public Component {
 public:
  // Pops it in, and hides it 4 s later unless it has popped in again since.
  void NotifCustom(int id);
  // Pops it in to stay.
  void NotifCustomNotif(int id);
  void NotifCustomTutup(int id);
  // Opens or closes it by turns. One flag serves all ids.
  void PopupCostum(int id);
  Routine MunculPopupCostum(int id, bool open);

  void OnCreate() override;

  std::vector<Handle<Object>> ObjNotif;
  bool show = false;

 private:
  bool Has(int id) const;
  // Counts the pop, so that the hide of an earlier one can tell that it is out of date.
  Routine Pop(int id);
  Routine PopThenHide(int id, float seconds);

  std::map<int, int> pops_;  // by id
};

// NotifCustom on the scene's service, if it has one.
void Notify(const Scene& scene, int id);

}  // namespace palun
