// A copy's view of its owner's states, laid out on the owner's clock and shown a little in the past.
//
// States leave the owner at its serialization rate and arrive late, bunched, out of order or not at
// all. Shown as they come, a copy would jump at that rate. Shown `delay` seconds behind the earliest
// arrivals, there are nearly always two states on either side of the moment shown, and the copy can
// blend between them.
#pragma once

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <utility>

namespace palun {

template <class State>
class StateTimeline {
 public:
  // Two states `span` seconds apart, and how far to go from one to the other. Past the newest state the
  // share grows beyond 1, from the two newest, and `beyond` tells by how many seconds.
  struct Sample {
    const State& from;
    const State& to;
    float share = 0;
    float span = 0;
    float beyond = 0;
  };

  // Seconds behind the earliest arrivals, at least: one serialization interval, the jitter, and a lost
  // state. It grows to the spread of the arrivals and one interval, when they spread further.
  float delay = 0.1f;

  // `ownerTime` is the owner's clock when it wrote the state (NetworkView::StateTime), `localTime` the
  // copy's clock now. A state with a time that is not finite, or already held, is dropped.
  void Add(float ownerTime, float localTime, State state) {
    if (!std::isfinite(ownerTime) || !std::isfinite(localTime)) return;
    const auto later =
        std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.time >= ownerTime; });
    if (later != entries_.end() && later->time == ownerTime) return;
    if (later == entries_.end() && !entries_.empty()) {
      const float gap = ownerTime - entries_.back().time;
      if (gap < kLongestInterval) interval_ += (gap - interval_) * kIntervalSmoothing;
    }
    entries_.insert(later, {ownerTime, std::move(state)});
    if (entries_.size() > kMostStates) entries_.pop_front();
    lags_.push_back(localTime - ownerTime);
    if (lags_.size() > kLagsKept) lags_.pop_front();
  }

  bool Empty() const { return entries_.empty(); }

  // Moves the moment shown on to `localTime` and tells what lies there. Empty before the first state.
  std::optional<Sample> At(float localTime) {
    if (entries_.empty()) return std::nullopt;
    ShowMoment(localTime);
    while (entries_.size() > 2 && entries_[1].time <= shown_) entries_.pop_front();
    const Entry& first = entries_.front();
    if (entries_.size() == 1 || shown_ <= first.time) return Sample{first.state, first.state};
    const Entry& next = entries_[1];
    const float span = next.time - first.time;
    return Sample{first.state, next.state, (shown_ - first.time) / span, span,
                  std::max(shown_ - next.time, 0.0f)};
  }

 private:
  static constexpr size_t kMostStates = 64;
  static constexpr size_t kLagsKept = 60;  // two seconds at 30 states a second
  static constexpr float kResync = 0.3f;   // seconds off, after a pause or a hiccup of the owner
  static constexpr float kSlew = 0.1f;     // share faster or slower that the moment shown may run
  static constexpr float kCatchUp = 1;     // seconds to make up a difference, at most kSlew
  static constexpr float kLongestInterval = 0.5f, kIntervalSmoothing = 0.1f;
  static constexpr float kSpare = 0.01f;  // seconds

  struct Entry {
    float time = 0;
    State state;
  };

  // The quickest recent arrival took the least time on the way, so it tells the owner's clock best.
  void ShowMoment(float localTime) {
    const auto [earliest, latest] = std::ranges::minmax(lags_);
    const float target = localTime - earliest - std::max(delay, latest - earliest + interval_ + kSpare);
    const float elapsed = std::max(localTime - std::exchange(lastLocal_, localTime), 0.0f);
    if (!started_ || std::abs(target - shown_) > kResync) {
      shown_ = target;
      started_ = true;
      return;
    }
    // Runs a little faster or slower until it is where it should be, rather than jumping there.
    const float advanced = shown_ + elapsed;
    shown_ = advanced + elapsed * std::clamp((target - advanced) / kCatchUp, -kSlew, kSlew);
  }

  std::deque<Entry> entries_;
  std::deque<float> lags_;
  float interval_ = 0;  // seconds between the owner's states, as they come
  float shown_ = 0;
  float lastLocal_ = 0;
  bool started_ = false;
};

}  // namespace palun
