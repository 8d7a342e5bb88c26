#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/gl/renderer.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"

namespace palun {
namespace {

// The game's own loop shows a frame's picture while the next frame's shadow map is being filled and
// its overlay painted: what is shown then must be the frame before, whole, and nothing of the next.
class DrawnFrames : public GameTest {};

TEST_F(DrawnFrames, TheLastPictureIsWholeWhenItIsShown) {
  Play("start GameShop\nwait 1");
  const auto display = Display::Open({.width = 640, .height = 360, .offscreen = true});
  ASSERT_TRUE(display) << display.Error();
  App& app = Game();
  app.screenSize = {640, 360};
  Renderer renderer;  // in the display's context
  renderer.Draw(app);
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

}  // namespace
}  // namespace palun
