#include <optional>

#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/gl/renderer.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"

namespace palun {
namespace {

// A garage, drawn once by a renderer of its own in an offscreen display's context.
class DrawnFrames : public GameTest {
 protected:
  void SetUp() override {
    Play("start GameShop\nwait 1");
    auto opened = Display::Open({.width = 640, .height = 360, .offscreen = true});
    ASSERT_TRUE(opened) << opened.Error();
    display_ = std::move(*opened);
    Game().screenSize = {640, 360};
    renderer_.emplace();
    renderer_->Draw(Game());
  }

  std::unique_ptr<Display> display_;
  std::optional<Renderer> renderer_;
};

// The game's own loop shows a frame's picture while the next frame's shadow map is being filled and
// its overlay painted: what is shown then must be the frame before, whole, and nothing of the next.
TEST_F(DrawnFrames, TheLastPictureIsWholeWhenItIsShown) {
  App& app = Game();
  Renderer& renderer = *renderer_;
  const Image last = renderer.ReadPixels();

  // The next frame is seen from a metre to the side, so that any of it drawn too soon shows.
  Object& camera = Camera::Current(app.GetScene())->Self();
  camera.SetPosition(camera.Position() + camera.Right());
  int shown = 0;
  renderer.Draw(app, [&] {
    ++shown;
    EXPECT_TRUE(renderer.ReadPixels().pixels == last.pixels)
        << "the next frame was begun before this one was shown";
  });
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(renderer.ReadPixels().pixels == last.pixels) << "the frames should differ";
}

// The frame log splits a frame's cost on the game's thread into its parts: every triangle sent is in
// one of them, and each part that sends any takes time.
TEST_F(DrawnFrames, EveryPartOfAFrameIsCounted) {
  const FrameStats drawn = renderer_->Draw(Game());

  EXPECT_GT(drawn.shadowMap.triangles, 0u) << "the garage has shadows";
  EXPECT_GT(drawn.scene.triangles, 0u);
  EXPECT_GT(drawn.overlay.triangles, 0u);
  EXPECT_EQ(drawn.gathering.triangles, 0u);
  EXPECT_EQ(drawn.shadowMap.triangles + drawn.scene.triangles + drawn.overlay.triangles, drawn.triangles);
  for (const FrameStats::Part& part : {drawn.gathering, drawn.shadowMap, drawn.scene, drawn.overlay}) {
    EXPECT_GT(part.threadMs, 0);
  }
}

}  // namespace
}  // namespace palun
