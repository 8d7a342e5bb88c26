#pragma once

#include <gmock/gmock.h>

#include "engine/app.h"

namespace palun {

// A game without window, sound or data folder, in an empty scene.
inline std::unique_ptr<App> MakeTestApp(const AppOptions& options = {}) {
  auto app = App::Create(options);
  if (!app) throw std::runtime_error(app.Error());
  return std::move(*app);
}

inline void RunFrames(App& app, int frames, float framesPerSecond = 60) {
  for (int i = 0; i < frames; ++i) app.RunFrame(1 / framesPerSecond);
}

inline void RunSeconds(App& app, float seconds) {
  RunFrames(app, static_cast<int>(std::lround(seconds * 60)));
}

// Runs until `holds` is true, for at most `seconds`; returns whether it came true.
template <class Condition>
bool RunUntil(App& app, float seconds, Condition holds) {
  for (int i = 0; i < seconds * 60 && !holds(); ++i) RunFrames(app, 1);
  return holds();
}

MATCHER_P2(IsNear, expected, tolerance, "") { return Distance(arg, expected) <= tolerance; }

}  // namespace palun

namespace glm {
inline void PrintTo(const vec3& v, std::ostream* out) { *out << fmt::format("({}, {}, {})", v.x, v.y, v.z); }
}  // namespace glm
