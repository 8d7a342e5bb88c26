#pragma once

#include <string>

#include "engine/scene/scene.h"

namespace palun {

class Text;

// The player's rank card, and the rank and EXP that the other players of a room see.
class RankedManager : public Component {
 public:
  void LoadPlayerData();
  void UpdateRankAndSync();
  static std::string GetRank(int exp);
  void UpdateRankUI(const std::string& rank, int exp);
  void SyncWithPhoton(const std::string& rank, int exp);
  // For trying the badges out: stored at once, with no floor and no save.
  void AddTestExp(int amount);

  void OnStart() override;

  Handle<Text> currentRankText;
  Handle<Text> currentExpText;
  Handle<Object> rankImagesParent;  // one badge per title, named as it
  int currentExp = 0;
};

// Shows the badge of that title among the children of `badges`, and hides the others.
void ShowRankBadge(Object* badges, std::string_view rank);

}  // namespace palun
