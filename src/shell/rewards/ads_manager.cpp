/*
 * Pays for watched ads with money or with a timed unlock, and keeps the unlock in the store.
 * Rewarded interstitials count up in adWatchCount until Unlock sets an end time and swaps the
 * buttons. OnUpdate then shows the time left and calls Reset when it is over. The end is a
 * wall-clock time, so it also passes while the game is closed, and OnCreate picks it up from the
 * store.
 */
#include "shell/rewards/ads_manager.h"

#include "catalogue/money.h"
#include "engine/app.h"
#include "engine/ui/text.h"
#include "services/ads.h"
#include "services/device.h"
#include "shell/rewards/stored_time.h"

namespace palun {
namespace {

constexpr int kClicksPerAd = 35;

}  // namespace

void AdsManager::OnCreate() {
  GetScene().SetInstance(this);
  GetApp().Service<Ads>().Initialize();
  SetActive(notifdev, false);
  // If the stored time can't be parsed, the unlock stays off whatever the stored flag says.
  if (const auto end = ParseStoredTime(Store().GetString(keys::kUnlockEndTime))) {
    timerEndTime = *end;
    isTimerActive = Store().GetInt(keys::kUnlockActive) == 1;
  }
  // Keeps a damaged count between 0 and 2.
  adWatchCount = std::clamp(Store().GetInt(keys::kAdWatchCount), 0, requiredRewardCount);
  ShowUnlocked();
  // Run once by hand, so that an unlock that ended while the game was closed is reset now, and one
  // still running shows its time.
  OnUpdate(0);
}

void AdsManager::OnUpdate(float /*dt*/) {
  if (!isTimerActive) return;
  // Tested before the text is made, so the time left is never negative there.
  if (timerEndTime <= GetClock().wallTime) return Reset();
  // Whole seconds, rounded down: 119.6 s left shows as 01:59.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(timerEndTime - GetClock().wallTime).count();
  if (timerText) timerText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void AdsManager::OnPause(bool paused) {
  if (paused) SaveState();
}

void AdsManager::Klick7xmunculiklan() {
  if (++clickCount < kClicksPerAd) return;
  // The count starts again from 0 and is not stored, so it also begins anew with each run.
  clickCount = 0;
  RequestAd();
}

void AdsManager::RequestAd() {
  GetLog().Info("Load Iklan");
  GetApp().Service<Ads>().ShowInterstitial(*this,
                                           [this] { GetLog().Info("Interstitial closed -> Resume Game"); });
}

void AdsManager::RewardAds() {
  GetApp().Service<Ads>().ShowRewardedVideo(*this, [this](bool earned) {
    // A video that ends without a reward pays nothing.
    if (!earned) return;
    Rewards(rewardCoins);
    GetLog().Info("Rewarded: {} coins", rewardCoins);
  });
}

void AdsManager::Rewards(int coinsToAdd) {
  ChangeMoney(Store(), coinsToAdd);
  // Saved at once, so the money is not lost if the game is closed abruptly.
  Store().Save();
}

void AdsManager::OnWatchAdButtonClicked() {
  HideNotification();
  ShowRewardedInterstitial();
}

void AdsManager::ShowRewardedInterstitial() {
  GetApp().Service<Ads>().ShowRewardedInterstitial(*this, [this](bool earned) { CountWatchedAd(earned); });
}

void AdsManager::CountWatchedAd(bool earned) {
  if (!earned) return GetLog().Info("No Reward Received");
  // With two ads required, the first leaves the count at 1 and saves it; the second clears it and
  // unlocks.
  if (++adWatchCount < requiredRewardCount) return SaveState();
  adWatchCount = 0;
  Unlock();
}

void AdsManager::CheckAndEnterScene() {
  // Counted in 64 bits, as 2 minus a very low stored number would overflow an int.
  const int64_t missing = int64_t{requiredRewardCount} - Store().GetInt(keys::kRewardCount);
  if (missing > 0) {
    GetLog().Info("You need to watch the rewarded ad {} more time(s) to activate the button.", missing);
    return ShowNotification();
  }
  Store().SetInt(keys::kRewardCount, 0);
  Unlock();
}

void AdsManager::Unlock() {
  // Counted from now and not added to a running unlock, so unlocking again restarts the two
  // minutes.
  timerEndTime = GetClock().wallTime + resetTime;
  isTimerActive = true;
  ShowUnlocked();
  SaveState();
}

void AdsManager::Reset() {
  // The end is set to now, so the stored time agrees with the cleared flag. Ads already counted in
  // adWatchCount are kept.
  timerEndTime = GetClock().wallTime;
  isTimerActive = false;
  Store().SetInt(keys::kRewardCount, 0);
  ShowUnlocked();
  SaveState();
}

void AdsManager::ShowUnlocked() {
  // The offer's buttons and the main button go together while the unlock runs; the new button and
  // the timer take their place.
  for (Object* locked : {watchAdButton, dontWatchAdButton, mainButton}) SetActive(locked, !isTimerActive);
  SetActive(newButton, isTimerActive);
  SetActive(timerText, isTimerActive);
}

void AdsManager::SaveState() {
  Store().SetString(keys::kUnlockEndTime, FormatLocalTime(timerEndTime));
  Store().SetInt(keys::kUnlockActive, isTimerActive ? 1 : 0);
  Store().SetInt(keys::kAdWatchCount, adWatchCount);
  Store().Save();
}

void AdsManager::OpenPage(const char* page) {
  const std::filesystem::path file = PagesFolder() / page;
  std::error_code error;
  // With the error code, a path that can't be read counts as a missing page instead of throwing.
  if (!std::filesystem::is_regular_file(file, error))
    return GetLog().Error("❌ Halaman {} tidak ada di samping game", file.string());
  if (!GetApp().Service<Browser>().Open(FileUrl(file)))
    GetLog().Error("❌ Tidak bisa membuka {}", file.string());
}

void AdsManager::KeluarGame() {
  SaveState();
  // This only raises a flag, so the state is saved before it.
  GetApp().quitRequested = true;
}

}  // namespace palun
