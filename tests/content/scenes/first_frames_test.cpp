#include <gmock/gmock.h>

#include "content/scenes/scenes.h"
#include "engine/app.h"
#include "engine/platform/display.h"
#include "playthrough/playthrough.h"

namespace palun {
namespace {

std::vector<std::string> AllScenes() {
  const auto app = App::Create();
  if (!app) throw std::runtime_error(app.Error());
  AddScenes(**app);
  return (*app)->SceneNames();
}

std::string Describe(const std::vector<DrawState>& states) {
  std::string text;
  for (const DrawState& state : states) text += "\n    " + Describe(state) + ",";
  return text;
}

// The driver makes its code for each state on the first draw with it, which held up the first frame
// of a place by a third of a second: a scene lists the states its first frame needs beyond the
// garage's, and they are made while it is built.
TEST(FirstFramesTest, EachPlaceDrawsItsFirstFrameWithStatesMadeBeforeIt) {
  for (const std::string& scene : AllScenes()) {
    SCOPED_TRACE(scene);
    auto display = Display::Open({.offscreen = true});
    ASSERT_TRUE(display) << display.Error();
    Playthrough game;
    ASSERT_TRUE(game.Run("start GameShop\nwait 1"));
    App& app = game.Game();
    (*display)->Draw(app);
    app.LoadScene(scene);
    app.RunFrame(1.0f / 60, [&] { (*display)->Draw(app); });
    EXPECT_EQ(app.GetScene().Name(), scene);
    const std::vector<DrawState> unready = (*display)->LastFrame().firstDrawnWith;
    EXPECT_TRUE(unready.empty()) << "Add these to what " << scene << " draws with:" << Describe(unready);
  }
}

}  // namespace
}  // namespace palun
