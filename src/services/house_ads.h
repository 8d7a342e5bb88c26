#pragma once

#include <optional>

#include "engine/system.h"
#include "services/ads.h"

namespace palun {

class Object;
class Text;

// The game's own "ads": a full-screen card with a riding tip. No network, no tracking. A card stays
// until it is closed, also across scenes; a rewarded one pays if it was watched for five seconds.
class HouseAds : public Ads, public System {
 public:
  using System::System;

  void Initialize() override { initialized_ = true; }
  bool IsInterstitialReady() const override { return initialized_ && !showing_; }
  bool IsRewardedInterstitialReady() const override { return IsInterstitialReady(); }
  void ShowInterstitial(const Component& owner, Closed closed) override;
  void ShowRewardedVideo(const Component& owner, Completed completed) override;
  void ShowRewardedInterstitial(const Component& owner, Completed completed) override;

  void OnPresent() override;

 private:
  struct Showing {
    Handle<const Component> owner;
    Completed completed;
    bool rewarded;
    double since;
  };

  void Show(const Component& owner, Completed completed, bool rewarded);
  void BuildCard();
  void Close();
  int SecondsToReward() const;

  bool initialized_ = false;
  std::optional<Showing> showing_;
  size_t tip_ = 0;
  Handle<Object> card_;
  Handle<Text> status_;
};

}  // namespace palun
