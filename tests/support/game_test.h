#pragma once

#include "playthrough/playthrough.h"
#include "playthrough/screen_probe.h"
#include "support/test_app.h"

namespace palun {

// A test that plays the real game, with playthrough lines for its taps.
class GameTest : public testing::Test {
 protected:
  explicit GameTest(PlaythroughOptions options = {}) : play(std::move(options)) {}

  // A line that does not hold ends the test.
  void Play(std::string_view script) {
    if (const Result<> played = play.Run(script); !played) throw std::runtime_error(played.Error());
  }
  App& Game() { return play.Game(); }
  Object& Find(std::string_view query) { return *FindObjects(Game().GetScene(), query).at(0); }
  template <class T>
  T& The() {
    return *Game().GetScene().FindAllOfType<T>(Include::Hidden).at(0);
  }

  Playthrough play;
};

}  // namespace palun
