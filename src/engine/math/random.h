#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace palun {

// A small seeded generator (SplitMix64) that gives the same numbers on every platform.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
  }
  // The upper end is excluded.
  int Int(int low, int high) {
    if (high <= low) return low;
    return static_cast<int>(low + static_cast<int64_t>(Next() % (int64_t{high} - low)));
  }
  // Both ends are included.
  float Float(float low = 0, float high = 1) {
    return low + (high - low) * (static_cast<float>(Next() >> 40) / 0xFFFFFF);
  }
  bool Chance(float probability) { return Float() < probability; }
  Vec3 InCube() { return {Float(-1, 1), Float(-1, 1), Float(-1, 1)}; }

 private:
  uint64_t state_;
};

// Smooth value noise in 0..1 with features one unit apart. With a period it tiles on both axes.
inline float Noise(Vec2 point, int period = 0) {
  const auto corner = [period](int x, int y) {
    if (period > 0) x = (x % period + period) % period, y = (y % period + period) % period;
    return Random(uint64_t{static_cast<uint32_t>(x)} << 32 | static_cast<uint32_t>(y)).Float();
  };
  const Vec2 cell = glm::floor(point);
  const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
  const float s = SmoothStep(point.x - cell.x), t = SmoothStep(point.y - cell.y);
  return Lerp(Lerp(corner(x, y), corner(x + 1, y), s), Lerp(corner(x, y + 1), corner(x + 1, y + 1), s), t);
}

}  // namespace palun
