#pragma once

#include "engine/core/clock.h"
#include "engine/scene/object.h"

namespace palun {

class Text;

// Where the link buttons lead. Placeholders until the game has pages of its own.
namespace links {
inline constexpr const char* kVideos = "https://example.com/palunsim/videos";
inline constexpr const char* kStorePage = "https://example.com/palunsim/store";
inline constexpr const char* kOtherGames = "https://example.com/palunsim/games";
inline constexpr const char* kPhotos = "https://example.com/palunsim/photos";
inline constexpr const char* kChannel = "https://example.com/palunsim/channel";
inline constexpr const char* kAllLinks = "https://example.com/palunsim";
}  // namespace links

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

  void Tiktok() { OpenLink(links::kVideos); }
  void Rating() { OpenLink(links::kStorePage); }
  void Games() { OpenLink(links::kOtherGames); }
  void Instagram() { OpenLink(links::kPhotos); }
  void SaluranWA() { OpenLink(links::kChannel); }
  void LinkTree() { OpenLink(links::kAllLinks); }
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
  void OpenLink(const char* url);
  void CountWatchedAd(bool earned);
  void Unlock();
  void Reset();
  void ShowUnlocked();
  void SaveState();
};

}  // namespace palun
