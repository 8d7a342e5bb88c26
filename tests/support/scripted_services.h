// Services whose every answer a test decides.
#pragma once

#include "services/ads.h"
#include "services/game_services.h"

namespace palun {

// Ads that end the moment they are shown.
struct ScriptedAds : Ads {
  void Initialize() override {}
  bool IsInterstitialReady() const override { return ready; }
  bool IsRewardedInterstitialReady() const override { return ready; }
  // Goes through the rewarded video so that `shown` counts every kind of ad; whether a reward was
  // earned is dropped. Capturing `closed` by reference is sound because the callback runs before
  // this returns.
  void ShowInterstitial(const Component& owner, Closed closed) override {
    ShowRewardedVideo(owner, [&](bool) { closed(); });
  }
  void ShowRewardedInterstitial(const Component& owner, Completed completed) override {
    ShowRewardedVideo(owner, completed);
  }
  void ShowRewardedVideo(const Component&, Completed completed) override {
    // An ad that is not ready is neither counted nor answered: `completed` is not called at all.
    if (!ready) return;
    // Counted before the callback, which may already look at the number.
    ++shown;
    completed(earnsReward);
  }

  bool ready = true, earnsReward = true;
  int shown = 0;
};

// One saved game in memory, answered at once.
struct ScriptedGameServices : GameServices {
  void Activate() override {}
  void Authenticate(const Component&, std::function<void(bool)> handler) override { handler(signsIn); }
  bool IsAuthenticated() const override { return signsIn; }
  std::string UserDisplayName() const override { return "Tester"; }
  void Open(const Component&, const std::string& name,
            std::function<void(std::optional<SavedGame>)> handler) override {
    // A refused opening is answered with nullopt, not with silence, so the caller can turn to
    // another source.
    handler(opens ? std::optional(SavedGame{name}) : std::nullopt);
  }
  void Read(const Component&, const SavedGame&,
            std::function<void(std::optional<std::string>)> handler) override {
    // Hands over whatever the test or the last Commit left; nullopt stands for a read that failed.
    handler(bytes);
  }
  void Commit(const Component&, const SavedGame&, std::string newDescription, std::string newBytes,
              std::function<void(bool)> handler) override {
    // There is one slot whatever the saved game's name, so a commit replaces the copy and the next
    // Read returns it.
    description = newDescription;
    bytes = newBytes;
    handler(true);
  }

  bool signsIn = true, opens = true;
  std::optional<std::string> bytes = "";
  std::string description;
};

}  // namespace palun
