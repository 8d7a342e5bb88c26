/*
 * Turns the local player's stored EXP into a rank title, shows both on the card with the matching
 * badge, and publishes them as player properties for the rest of the room. Data goes one way, from
 * the store through currentExp to the texts and the network, so currentExp must be loaded before
 * UpdateRankAndSync runs.
 */
#include "modes/online/ranked/ranked_manager.h"

#include "catalogue/keys.h"
#include "engine/net/net_client.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/text.h"
#include "modes/online/ranked/rank.h"

namespace palun {

void ShowRankBadge(Object* badges, std::string_view rank) {
  if (!badges) return;
  for (Object* badge : badges->Children()) badge->SetActive(badge->Name() == rank);
}

std::string RankedManager::GetRank(int exp) { return std::string(RankTitle(exp)); }

void RankedManager::OnStart() {
  LoadPlayerData();
  UpdateRankAndSync();
}

void RankedManager::LoadPlayerData() {
  currentExp = Store().GetInt(keys::Exp(Net(*this).LocalPlayer().userId));
}

void RankedManager::UpdateRankAndSync() {
  const std::string rank = GetRank(currentExp);
  UpdateRankUI(rank, currentExp);
  SyncWithPhoton(rank, currentExp);
}

void RankedManager::UpdateRankUI(const std::string& rank, int exp) {
  if (currentRankText) currentRankText->SetText(rank);
  if (currentExpText) currentExpText->SetText(fmt::format("EXP: {}", exp));
  ShowRankBadge(rankImagesParent, rank);
}

void RankedManager::SyncWithPhoton(const std::string& rank, int exp) {
  // The waiting room reads these same keys, "Rank" as a string and "EXP" as an int, so names and
  // types must stay in step with it.
  Net(*this).SetPlayerProperties({{"Rank", rank}, {"EXP", exp}});
}

void RankedManager::AddTestExp(int amount) {
  // Summed in 64 bits because the int sum could overflow: INT32_MAX plus 200 is clamped back to
  // INT32_MAX.
  const int64_t sum = int64_t{currentExp} + amount;
  currentExp = static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
  Store().SetInt(keys::Exp(Net(*this).LocalPlayer().userId), currentExp);
  UpdateRankAndSync();
}

}  // namespace palun
