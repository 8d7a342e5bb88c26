/*
 * Checks which copy of a saved game is read back after damage and after a conflict, stepping
 * frames after each request because the answers come through callbacks.
 */
#include "services/local_game_services.h"

#include "engine/storage/files.h"
#include "support/test_app.h"

namespace palun {
namespace {

TEST(LocalSavedGames, TheLongestPlayedCopyWinsAndADamagedOneIsKept) {
  const TemporaryFolder folder;
  const auto app = MakeTestApp();
  auto& cloud = app->Provide(std::make_shared<LocalGameServices>(*app, folder.Path()));
  const auto& owner = app->GetScene().AddObject("Owner").Add<Component>();
  const auto read = [&] {
    std::optional<std::string> result;
    cloud.Read(owner, {"Save"}, [&](auto bytes) { result = bytes; });
    RunFrames(*app, 1);
    return result;
  };
  const auto commit = [&](const std::string& bytes) {
    // The commit is asked for inside the answer to the open, so two frames are run, one for each.
    cloud.Open(owner, "Save", [&](auto game) { cloud.Commit(owner, *game, "now", bytes, [](bool) {}); });
    RunFrames(*app, 2);
  };
  cloud.Activate();
  cloud.Authenticate(owner, [](bool) {});
  EXPECT_EQ(read(), "");

  // The 99 does not fit the seven bytes after the header, whereas the 6 in the conflict copy below
  // fits its contents.
  ASSERT_TRUE(WriteFile(folder.Path() / "Save.save", "PalunSim saved game\n5\n99\nnow\ncut off"));
  EXPECT_EQ(read(), std::nullopt);
  commit("mine");
  EXPECT_EQ(read(), "mine");
  EXPECT_TRUE(ReadFile(folder.Path() / "Save.save.damaged"));

  ASSERT_TRUE(
      WriteFile(folder.Path() / "Save (conflict).save", "PalunSim saved game\n5000\n6\nthen\ntheirs"));
  EXPECT_EQ(read(), "theirs");
  // The new commit must win over the copy marked 5000, or the settled conflict would come back.
  commit("newest");
  EXPECT_EQ(read(), "newest");
}

}  // namespace
}  // namespace palun
