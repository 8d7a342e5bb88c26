#pragma once

#include "engine/ui/screen_kit.h"

namespace palun {

class RankedManager;

// One medal per rank title, all in one place and each named as its title, so that showing the one of
// a title hides the rest. The parent is returned; all badges start hidden.
Widget AddRankBadges(ScreenKit& ui, std::string name, float diameter);

// The player's medal, title and EXP on a card, kept by `rank`.
Widget AddRankCard(ScreenKit& ui, RankedManager& rank, float badgeDiameter);

}  // namespace palun
