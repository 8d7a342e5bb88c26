#include <gtest/gtest.h>

#include "engine/modelling/shapes.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene.h"
#include "support/test_app.h"

namespace palun {
namespace {

// A mesh only ever drawn is held once, by the driver; one that is kept stays whole beside it.
TEST(DriverCopies, AMeshOnlyDrawnLetsItsDataGoAndIsDrawnTheSameFromTheDriversCopy) {
  auto display = Display::Open({.width = 320, .height = 180, .offscreen = true});
  ASSERT_TRUE(display) << display.Error();
  const std::unique_ptr<App> app = MakeTestApp();
  app->screenSize = {320, 180};
  Scene& scene = app->GetScene();
  scene.AddObject("Room").Add<Environment>().indoors = true;  // a plain backdrop, without sky
  scene.AddObject("Eye", {0, 1, 4}).Add<Camera>().Self().LookAt({0, 0, 0});
  const MeshPtr drawn = Box({1, 1, 1}).ToMesh(), kept = Box({1, 1, 1}).ToMesh();
  drawn->keepData = false;
  const size_t indices = drawn->indices.size();
  const auto material = std::make_shared<Material>(materials::Matte(Color::Hex(0xC03020)));
  scene.AddObject("Drawn", {-1, 0, 0}).Add<MeshRenderer>(drawn, material);
  scene.AddObject("Kept", {1, 0, 0}).Add<MeshRenderer>(kept, material);

  RunFrames(*app, 1);
  const Image first = (*display)->Capture(*app);
  EXPECT_TRUE(drawn->vertices.empty());
  EXPECT_TRUE(drawn->indices.empty());
  ASSERT_EQ(drawn->sections.size(), 1u);
  EXPECT_EQ(drawn->sections[0].first, 0u);
  EXPECT_EQ(drawn->sections[0].count, indices);
  EXPECT_EQ(kept->indices.size(), indices);

  // Both boxes show, the same on either side, and the next frame draws the same picture from the copy.
  const auto covered = [&](const Image& picture, int fromX, int toX) {
    int count = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = fromX; x < toX; ++x)
        count += picture.pixels[size_t(y) * size_t(picture.width) + size_t(x)] != picture.pixels[0];
    }
    return count;
  };
  EXPECT_GT(covered(first, 0, 160), 200);
  EXPECT_NEAR(covered(first, 0, 160), covered(first, 160, 320), 40);
  const Image again = (*display)->Capture(*app);
  EXPECT_EQ(covered(again, 0, 160), covered(first, 0, 160));
  EXPECT_TRUE(again.pixels == first.pixels);
}

}  // namespace
}  // namespace palun
