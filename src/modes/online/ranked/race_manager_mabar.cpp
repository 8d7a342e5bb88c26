/*
 * Runs one race from countdown to reward on this client. The start area raises motorCount,
 * OnUpdate turns that into a countdown routine, and the routine sets raceStarted, which lets the
 * finish area call DeclareWinner. That call shows the result by scene and writes the local
 * player's EXP and win streak to the settings store, keyed by user id. ResetRace then clears the
 * flags for the next race, while a result already on screen stays up.
 */
#include "modes/online/ranked/race_manager_mabar.h"

#include "catalogue/keys.h"
#include "engine/app.h"
#include "engine/net/net_client.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/text.h"
#include "modes/online/ranked/rank.h"
#include "riding/arcade/online_bike.h"

namespace palun {
namespace {

constexpr std::string_view kFreeRideScene = "InGameMabar";
constexpr std::string_view kRankedRaceScene = "InGameMabarRace";

// Players know each other by nickname: the user id is for telling them apart.
std::string NameOf(const NetClient& net, const std::string& userId) {
  // Falls back to the id when the player is no longer in the room's list or has an empty nickname,
  // so the result line still names somebody.
  for (const NetPlayer& player : net.CurrentRoom().players) {
    if (player.userId == userId && !player.nickname.empty()) return player.nickname;
  }
  return userId;
}

}  // namespace

std::string RaceManagerMabar::GetRank(int exp) { return std::string(RankTitle(exp)); }

void RaceManagerMabar::OnStart() {
  SetActive(finishText, false);
  SetActive(countdownText, false);
  UpdateRankUI();
}

void RaceManagerMabar::OnUpdate(float /*dt*/) {
  // motorCount stays above 1 after the countdown begins, so countdownStarted is what keeps later
  // frames from starting a second routine.
  if (countdownStarted || motorCount <= 1) return;
  GetLog().Info("Memulai countdown: motorCount = {}", motorCount);
  countdownStarted = true;
  StartCountdown();
}

void RaceManagerMabar::StartCountdown() {
  SetActive(countdownText, true);
  countdownRoutine_ = StartRoutine(CountdownCoroutine());
}

Routine RaceManagerMabar::CountdownCoroutine() {
  GetLog().Info("CountdownCoroutine dimulai");
  // From 3 the text reads 3, 2 and 1, a second each, then "GO!" as raceStarted is set; the text
  // goes a second later. The remaining time lives in the countdown field, which ResetRace refills.
  while (countdown > 0) {
    if (countdownText) countdownText->SetText(fmt::format("Race starts in: {:.0f}", countdown));
    co_await Seconds(1);
    countdown -= 1;
  }
  if (countdownText) countdownText->SetText("GO!");
  GetLog().Info("Countdown selesai, race dimulai");
  raceStarted = true;
  co_await Seconds(1);
  SetActive(countdownText, false);
}

void RaceManagerMabar::DeclareWinner(const std::string& winner) {
  if (raceFinished) return;
  // Set before the rewards, so further calls for the same race return above and the EXP is paid
  // once.
  raceFinished = true;
  const bool localWon = winner == Net(*this).LocalPlayer().userId;
  ShowResult(localWon, winner);
  HandleRewards(winner);
}

void RaceManagerMabar::ShowResult(bool localWon, const std::string& winner) {
  const std::string_view scene = GetScene().Name();
  const std::string name = NameOf(Net(*this), winner);
  // Only the free ride's result line is timed; the ranked popup gets no hide routine. Any other
  // scene shows nothing, yet the rewards are still stored.
  if (scene == kFreeRideScene) {
    if (localWon) {
      GetLog().Info("[DEBUG] Local player menang!");
    } else {
      GetLog().Info("[DEBUG] {} menang. Pemain lokal kalah.", winner);
    }
    if (!finishText) return;
    finishText->SetText(localWon ? "You Win!" : name + " Wins!");
    SetActive(finishText, true);
    // A result of the race before must not cut this one short.
    StopRoutine(hideRoutine_);
    hideRoutine_ = StartRoutine(HideFinishText());
  } else if (scene == kRankedRaceScene) {
    SetActive(finishPopup, true);
    if (popupText) popupText->SetText(localWon ? "YOU WIN!" : name + " WINS!");
  }
}

Routine RaceManagerMabar::HideFinishText() {
  co_await Seconds(kResultTime);
  SetActive(finishText, false);
}

void RaceManagerMabar::HandleRewards(const std::string& winner) {
  const std::string& id = Net(*this).LocalPlayer().userId;
  SettingsStore& store = Store();
  int exp = store.GetInt(keys::Exp(id));
  int streak = store.GetInt(keys::WinStreak(id));
  if (winner == id) {
    // Stored values may be anything, so both sums stop at the end of an int.
    streak = static_cast<int>(std::min<int64_t>(int64_t{streak} + 1, INT32_MAX));
    // The streak already includes this win: a stored 3 becomes 4 and earns 200, a stored 4 becomes
    // 5 and earns 400.
    const int gain = streak < kStreakBonusAt ? BASE_EXP : 2 * BASE_EXP;
    exp = static_cast<int>(std::min<int64_t>(int64_t{exp} + gain, INT32_MAX));
    GetLog().Info("You won! Gained {} EXP. Current EXP: {}", gain, exp);
  } else {
    GetLog().Info("You lost! No EXP gained.");
    streak = 0;
  }
  store.SetInt(keys::WinStreak(id), streak);
  // Floors what is written at zero: a stored -300 plus a win of 200 gives -100, which is saved as
  // 0. A loss also lifts a negative value to 0.
  store.SetInt(keys::Exp(id), std::max(exp, 0));
  store.Save();
  UpdateRankUI();
}

void RaceManagerMabar::UpdateRankUI() {
  const std::string& id = Net(*this).LocalPlayer().userId;
  const int exp = Store().GetInt(keys::Exp(id));
  const int streak = Store().GetInt(keys::WinStreak(id));
  if (rankText)
    rankText->SetText(fmt::format("Rank: {} (EXP: {}, Win Streak: {})", GetRank(exp), exp, streak));
}

void RaceManagerMabar::ResetRace() {
  raceFinished = countdownStarted = raceStarted = false;
  countdown = kCountdown;
  // What is left of the last countdown would hide the next one.
  StopRoutine(countdownRoutine_);
  SetActive(countdownText, false);
}

void RaceManagerMabar::ReturnToGameshop() {
  Net(*this).Disconnect();
  GetApp().LoadScene("GameShop");
}

void RaceManagerMabar::EnablePlayerMotors() {
  for (ArcadeBikeControllerProPhoton* bike : GetScene().FindAllOfType<ArcadeBikeControllerProPhoton>()) {
    if (RigidBody* body = bike->bikeReferences.BikeRb) body->isKinematic = false;
  }
}

}  // namespace palun
