#pragma once

#include <functional>

namespace palun {

class Component;

// Full-screen ads. Showing one that is not ready shows nothing and calls nothing back; otherwise the
// handler is called once, after the ad has closed, unless its owner is gone by then.
class Ads {
 public:
  using Closed = std::function<void()>;
  using Completed = std::function<void(bool earnedReward)>;

  virtual ~Ads() = default;

  // May be called again in later scenes.
  virtual void Initialize() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual bool IsRewardedInterstitialReady() const = 0;
  virtual void ShowInterstitial(const Component& owner, Closed closed) = 0;
  virtual void ShowRewardedVideo(const Component& owner, Completed completed) = 0;
  virtual void ShowRewardedInterstitial(const Component& owner, Completed completed) = 0;
};

}  // namespace palun
