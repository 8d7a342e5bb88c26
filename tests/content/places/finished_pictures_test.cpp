/*
 * Checks that the town's sign and map textures give up their pixels once a picture has been taken,
 * while their sizes stay and later pictures still come out without an error. The fixture gathers
 * the textures in use afresh before and after the shot, so what is checked is what the scene wears
 * at that moment. The atlas test empties the pixels by hand instead, and expects a late board to
 * be logged and blank.
 */
#include "content/places/kit/sign_atlas.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "support/game_test.h"

namespace palun {
namespace {

class FinishedPictures : public GameTest {
 protected:
  FinishedPictures() : GameTest({.outFolder = testing::TempDir()}) {}

  // What the scene's renderers and pictures wear of that name.
  std::vector<TexturePtr> Worn(std::string_view name) {
    std::vector<TexturePtr> worn;
    const auto add = [&](const TexturePtr& texture) {
      // Many renderers can share a texture, so each is listed once; a null one, from an empty
      // material slot or a bare picture, is passed over.
      if (texture && texture->name == name && std::ranges::find(worn, texture) == worn.end())
        worn.push_back(texture);
    };
    Scene& scene = Game().GetScene();
    scene.ForEachLive<MeshRenderer>([&](const MeshRenderer& renderer) {
      for (const MaterialPtr& material : renderer.materials) add(material ? material->texture : nullptr);
    });
    scene.ForEachLive<UiImage>([&](const UiImage& picture) { add(picture.texture); });
    return worn;
  }
};

TEST_F(FinishedPictures, TheTownsSignsAndMapAreLetGoOnceDrawnAndStillDraw) {
  Play("start InGameOffline\nwait 1");
  for (const char* name : {"Signs", "Map"}) {
    SCOPED_TRACE(name);
    const std::vector<TexturePtr> worn = Worn(name);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(worn.empty());
    for (const TexturePtr& texture : worn) EXPECT_FALSE(texture->image.pixels.empty());
  }
  Play("shot town");
  for (const char* name : {"Signs", "Map"}) {
    SCOPED_TRACE(name);
    for (const TexturePtr& texture : Worn(name)) {
      EXPECT_TRUE(texture->image.pixels.empty());
      EXPECT_GT(texture->image.width, 0);  // what places things on it
      EXPECT_GT(texture->image.height, 0);
    }
  }
  // Drawn again from the driver's copy, with nothing for the log.
  Play("wait 1\nshot later");
  EXPECT_THAT(Game().GetLog().Lines(LogLevel::Error), testing::IsEmpty());
}

TEST(SignAtlas, ABoardAskedForOnceThePixelsAreGoneComesOutBlank) {
  const std::unique_ptr<App> app = MakeTestApp();
  SignAtlas signs(*app, 512, 128);
  // A board shows a patch of the page; a blank one, a point.
  const auto shows = [](const Shape& board) {
    return std::ranges::any_of(board.vertices, [&](const Vertex& v) { return v.uv != board.vertices[0].uv; });
  };
  EXPECT_TRUE(shows(signs.Board({.title = "WARUNG"}, {2, 1})));
  // Swapping with an empty temporary gives the memory back, and leaves the image's width and
  // height alone.
  std::vector<Color32>().swap(signs.GetTexture()->image.pixels);  // as drawing it does
  const Shape late = signs.Board({.title = "BENGKEL"}, {2, 1});
  EXPECT_THAT(app->GetLog().Lines(LogLevel::Error), testing::ElementsAre(testing::HasSubstr("BENGKEL")));
  EXPECT_FALSE(shows(late));
}

}  // namespace
}  // namespace palun
