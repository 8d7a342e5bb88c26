/*
 * Drives the playthrough runner with short scripts and checks what it reports when a line fails,
 * which store a player sees after a restart, and how random play ends. The scripted tests share a
 * fixture whose game keeps its state from one script to the next, so the later lines of a test
 * rest on the earlier ones. The random player's tests use no fixture: they build their own runner,
 * whose prepare hook logs an error for the player to judge.
 */
#include "launch/launch.h"
#include "support/game_test.h"

namespace palun {
namespace {

using testing::HasSubstr;
using Runner = GameTest;

TEST_F(Runner, ALineThatDoesNotHoldSaysWhatItFound) {
  Play("start GameShop\ntap Hadiah\nwait 0.5");
  for (const auto& [line, complaint] :
       {std::pair{"tap Bebas", "is covered by PanelHadiah"},
        {"tap Process", "is hidden"},
        {"tap Nowhere", "has no Nowhere"},
        {"\n\nexpect within 0.1 store Money > 5", "line 3: expect within 0.1 store Money > 5: found 0"},
        {"expect scene Splash", "found GameShop"},
        // Neither a condition nor its opposite holds of an object that is not there.
        {"expect hidden Nowhere", "found no such object"},
        {"expect not shown Nowhere", "found no such object"},
        {"expect not position Nowhere y == 1", "found no such object"},
        {"expect not says Nowhere Budi", "found no such object"},
        {"wait soon", "not a number"},
        {"wait 1 2", "a word too many"},
        {"jump", "no such command"}}) {
    EXPECT_THAT(play.Run(line).Error(), HasSubstr(complaint));
  }
}

TEST_F(Runner, PlayersKeepTheirOwnStoresAndAKillSavesNothing) {
  Play("player Ani\nset Money 5\nstart\nplayer Budi\nstart\nexpect store Money == 0");
  // Changes the running game of Budi, the current player, without going through the script. The
  // kill must lose this 9, so his next start reads 0, while the 5 set for Ani is still there.
  Game().Store().SetInt("Money", 9);
  Play("kill\nstart\nexpect store Money == 0\nplayer Ani\nexpect store Money == 5");
}

TEST(Launch, AnUnknownSceneIsRefusedWithTheList) {
  EXPECT_THAT(LaunchGame({.scene = "Moon"}).Error(), HasSubstr("GameShop"));
}

// The random player stops at an error that the game does not mean to log, and names how to play it again.
TEST(RandomPlayer, AnUnexpectedErrorFailsWithTheSeedAndTheLastLines) {
  Playthrough play({.prepare = [](App& app) { app.GetLog().Error("The garage lost its floor"); }});
  const Result<> played = play.Run("monkey 5 42");
  ASSERT_FALSE(played);
  EXPECT_THAT(played.Error(), testing::HasSubstr("The garage lost its floor"));
  EXPECT_THAT(played.Error(), testing::HasSubstr("seed 42 played last:\nstart"));
}

TEST(RandomPlayer, AnErrorTheGameMeansToLogIsNoFault) {
  Playthrough play({.prepare = [](App& app) { app.GetLog().Error("Error load audio: not a sound"); }});
  EXPECT_TRUE(play.Run("monkey 5 42"));
  // The run must go its full length: 5 seconds at 60 frames each, so at least 300 frames.
  EXPECT_GE(play.Frames(), 5u * 60);
}

}  // namespace
}  // namespace palun
