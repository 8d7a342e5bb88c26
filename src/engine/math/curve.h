#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/math.h"

namespace palun {

// Values over time: a smooth step between neighbouring keys, the end values outside them.
class Curve {
 public:
  struct Key {
    float time;
    float value;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keysInTimeOrder) : keys_(keysInTimeOrder) {}

  float Evaluate(float time) const {
    if (keys_.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    const Key& previous = *(next - 1);
    return Lerp(previous.value, next->value, SmoothStep(InverseLerp(previous.time, next->time, time)));
  }

 private:
  std::vector<Key> keys_;
};

}  // namespace palun
