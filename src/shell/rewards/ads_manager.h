#pragma once

#include "engine/core/clock.h"
#include "engine/scene/object.h"

namespace palun {

class Text;

// The pages that the link buttons open, in the game's pages folder. The game has no videos, photos,
// channel, store page or other games to show, so it has no buttons for them.
namespace pages {
inline constexpr const char* kGuide = "README.md";
inline constexpr const char* kRidingTogether = "docs/multiplayer.md";
}  // namespace pages

// The garage's ads and what they pay: money for a video, and for two rewarded interstitials a button
// that is unlocked for two minutes, also across restarts. It has the links and the way out too.
class AdsManager : public Component {
 public:
  static constexpr int rewardCoins = 1500;
  static constexpr int requiredRewardCount = 2;
  static constexpr std::chrono::minutes resetTime{2};

  // Counts a click; every 35th asks for an interstitial.
  void Klick7xmunculiklan();
  void RequestAd();
  void RewardAds();
  void Rewards(int coinsToAdd);
  void ShowRewardedInterstitial();
  void CheckAndEnterScene();
  void OnWatchAdButtonClicked();
  void OnDontWatchAdButtonClicked() { HideNotification(); }
  void ShowNotification() { SetActive(notificationPanel, true); }
  void HideNotification() { SetActive(notificationPanel, false); }
  void ShowNotificationDev() { SetActive(notifdev, true); }
  void HodeNotificationDev() { SetActive(notifdev, false); }

  // The page that leads to all the others, and the one on riding with friends.
  void LinkTree() { OpenPage(pages::kGuide); }
  void SaluranWA() { OpenPage(pages::kRidingTogether); }
  void KeluarGame();

  void OnCreate() override;
  void OnUpdate(float dt) override;
  void OnPause(bool paused) override;
  void OnQuit() override { SaveState(); }

  Handle<Object> notificationPanel;  // the offer
  Handle<Object> watchAdButton, dontWatchAdButton;
  Handle<Object> notifdev;
  Handle<Object> mainButton, newButton;  // the second replaces the first while unlocked
  Handle<Text> timerText;

  int clickCount = 0;
  int adWatchCount = 0;  // watched to the end, towards the unlock
  Clock::WallTime timerEndTime;
  bool isTimerActive = false;

 private:
  void OpenPage(const char* page);
  void CountWatchedAd(bool earned);
  void Unlock();
  void Reset();
  void ShowUnlocked();
  void SaveState();
};

}  // namespace palun
