/*
 * Runs a coin wheel whose limit lives in the store as two values, the spins left and the time of
 * the last spin or refill. Each frame refreshes that limit and matches the widgets to the network
 * state. A press passes the connection check, sometimes an ad, then the limit; the spin is stored
 * as used before the arrow turns, and the coins are added when it stops.
 */
#include "shell/rewards/gacha_coin.h"

#include <fmt/chrono.h>

#include <numeric>

#include "catalogue/money.h"
#include "engine/app.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/ads.h"
#include "services/device.h"
#include "shell/rewards/stored_time.h"

namespace palun {
namespace {

using namespace std::chrono_literals;

constexpr int kFreeSpins = 2;
constexpr float kWholeTurns = 5 * 360;
constexpr float kLimitTextDelay = 2;

}  // namespace

void GachaCoin::OnStart() {
  // Without a readable time the hour would never end, so it starts now.
  if (!ParseStoredTime(Store().GetString(keys::kLastSpinTime)))
    RestartWindow(Store().GetInt(keys::kSpinsLeft, maxSpins));
  anglePerSegment = 360.0f / static_cast<float>(coinRewards.size());
  spinButton->onClick.Add(*this, &GachaCoin::SpinArrow);
}

void GachaCoin::OnUpdate(float /*dt*/) {
  UpdateLimit();
  ShowConnection();
}

std::chrono::nanoseconds GachaCoin::TimeLeft() const {
  const Clock::WallTime now = GetClock().wallTime;
  return ParseStoredTime(Store().GetString(keys::kLastSpinTime)).value_or(now) + spinLimitDuration - now;
}

// Each call starts a full hour from now, so spins at 10:00 and 10:40 put the refill at 11:40.
void GachaCoin::RestartWindow(int spinsLeft) {
  Store().SetInt(keys::kSpinsLeft, spinsLeft);
  Store().SetString(keys::kLastSpinTime, FormatUtcTime(GetClock().wallTime));
  Store().Save();
}

void GachaCoin::UpdateLimit() {
  const std::chrono::nanoseconds left = TimeLeft();
  if (left <= 0s) {
    StopRoutine(std::exchange(limitRoutine_, 0));
    SetActive(limitText, false);
    RestartWindow(maxSpins);
  } else if (Store().GetInt(keys::kSpinsLeft, maxSpins) == 0) {
    if (!limitRoutine_) limitRoutine_ = StartRoutine(ShowLimitText());
    // A clock that was set back can leave more than an hour, so the display stops at 01:00:00.
    const auto shown = std::min(std::chrono::floor<std::chrono::seconds>(left), spinLimitDuration);
    limitText->SetText(fmt::format("Limit Spin Terpenuhi, Silakan Coba Lagi Dalam {:%H:%M:%S}", shown));
  }
}

Routine GachaCoin::ShowLimitText() {
  co_await Seconds(kLimitTextDelay);
  SetActive(limitText, true);
}

bool GachaCoin::ShowConnection() {
  const bool reachable = GetApp().Service<Reachability>().IsReachable();
  SetActive(spinButton, reachable);
  SetActive(rewardText, reachable);
  SetActive(connectionText, !reachable);
  SetActive(connectionImage, !reachable);
  return reachable;
}

void GachaCoin::SpinArrow() {
  if (!ShowConnection()) {
    return connectionText->SetText(
        "Tidak ada koneksi internet. Silakan cek koneksi Anda untuk memulai SPIN lagi.");
  }
  if (isSpinning) return;
  // At a count of 2 the next press needs an ad. The ad resets the count to 0 and its spin makes it
  // 1, so one free spin follows before the next ad.
  if (spinCount < kFreeSpins || hasWatchedAd) return StartSpin();
  GetApp().Service<Ads>().ShowRewardedInterstitial(*this, [this](bool earned) {
    if (!earned) return;
    hasWatchedAd = true;
    spinCount = 0;
    StartSpin();
  });
}

void GachaCoin::StartSpin() {
  const int spinsLeft = Store().GetInt(keys::kSpinsLeft, maxSpins);
  const bool allowed = TimeLeft() > 0s ? spinsLeft > 0 : spinsLeft == 0;
  if (!allowed) return rewardText->SetText("Limit Spin Terpenuhi, Silakan Coba Lagi Nanti");
  RestartWindow(std::max(spinsLeft - 1, 0));
  StartRoutine(Turn(anglePerSegment * static_cast<float>(DrawSegment()) + kWholeTurns));
  ++spinCount;
  hasWatchedAd = false;
}

int GachaCoin::DrawSegment() const {
  const float draw = GetApp().GetRandom().Float(0, std::reduce(rewardWeights.begin(), rewardWeights.end()));
  // The running sum must pass the draw: weights 1, 0, 3 and a draw of 1 give sums 1, 1, 4 and so
  // segment 2. If rounding leaves no sum above the draw, segment 0 is taken.
  float sum = 0;
  const auto drawn =
      std::ranges::find_if(rewardWeights, [&](float weight) { return (sum += weight) > draw; });
  return drawn == rewardWeights.end() ? 0 : static_cast<int>(drawn - rewardWeights.begin());
}

Routine GachaCoin::Turn(float degrees) {
  isSpinning = true;
  const float start = ToEuler(arrow->LocalRotation()).z;
  for (float elapsed = 0; elapsed < spinDuration;) {
    // Time is added before it is used, so the last pass clamps to 1 and lands on the exact target
    // angle.
    elapsed += GetClock().frameTime;
    arrow->SetLocalRotation(Euler(0, 0, Repeat(start + degrees * Clamp01(elapsed / spinDuration), 360)));
    co_await NextFrame();
  }
  // Half a segment is added because segments are centred on their angles. With 45 degrees each,
  // 135 gives 157.5 / 45, segment 3, while 350 gives 8, which the remainder below wraps to 0.
  const auto segment =
      static_cast<size_t>((Repeat(start + degrees, 360) + anglePerSegment / 2) / anglePerSegment);
  const int coins = coinRewards[segment % coinRewards.size()];
  ChangeMoney(Store(), coins);
  Store().Save();
  rewardText->SetText(fmt::format("Selamat Dapat {} Coin", coins));
  isSpinning = false;
}

}  // namespace palun
