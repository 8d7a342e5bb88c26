/*
 * Takes players through ranked matchmaking, the waiting room and the race, and checks what each
 * result does to their EXP and win streak. Some tests call the race manager directly to check the
 * sums, while others move bikes by hand between the start and finish areas of the plain strip.
 * Each game judges the race in its own scene, so two players can see different outcomes. Queue,
 * Connect and As also switch the current player, so their order decides which game the next script
 * line runs in.
 */
#include "catalogue/keys.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/text.h"
#include "modes/online/race_yard.h"
#include "modes/online/ranked/matchmaking_manager.h"
#include "modes/online/ranked/rank.h"
#include "modes/online/ranked/ranked_manager.h"
#include "modes/online/ranked/room_temporary_manager.h"

namespace palun {
namespace {

using Ranked = RaceYardTest;

TEST(RankTitle, FollowsTheExpSteps) {
  // Each step is tried on both sides, along with the ends of the int range. Two classes have their
  // own GetRank, and the loop holds them to the same titles.
  const std::pair<int, const char*> cases[] = {
      {INT32_MIN, "Joki Pemula"}, {-1, "Joki Pemula"},       {0, "Joki Pemula"},
      {4999, "Joki Pemula"},      {5000, "Joki Musiman"},    {9999, "Joki Musiman"},
      {10000, "Joki Suhu"},       {14999, "Joki Suhu"},      {15000, "Joki Legend"},
      {19999, "Joki Legend"},     {20000, "Joki Immortal"},  {24999, "Joki Immortal"},
      {25000, "Joki Master"},     {INT32_MAX, "Joki Master"}};
  for (const auto& [exp, title] : cases) {
    EXPECT_EQ(RaceManagerMabar::GetRank(exp), title) << exp;
    EXPECT_EQ(RankedManager::GetRank(exp), title) << exp;
  }
}

TEST_F(Ranked, WinsAddExpAndDoubleFromTheFifthInARowWhileALossClearsTheStreak) {
  App& game = Connect("Ani");
  const std::string id = Id(game);
  // EXP is stored under a key for each player, so this entry must still be 7 after all the wins
  // and losses below.
  game.Store().SetInt("someone else_EXP", 7);
  auto& race = game.GetScene().AddObject("Race").Add<RaceManagerMabar>();
  const auto exp = [&] { return game.Store().GetInt(keys::Exp(id)); };
  const auto streak = [&] { return game.Store().GetInt(keys::WinStreak(id)); };

  race.HandleRewards(id);
  EXPECT_EQ(exp(), 200);
  // The first win is already counted, so these are wins two to six. The fifth and sixth pay
  // double, which brings the total to 1600.
  const int gains[] = {200, 200, 200, 400, 400};
  int expected = 200;
  for (int gain : gains) {
    race.HandleRewards(id);
    EXPECT_EQ(exp(), expected += gain);
  }
  EXPECT_EQ(streak(), 6);
  // Any winner other than the local player counts as a loss: the EXP stays and the streak returns
  // to zero.
  race.HandleRewards("somebody");
  EXPECT_EQ(exp(), expected);
  EXPECT_EQ(streak(), 0);
  race.HandleRewards(id);
  EXPECT_EQ(exp(), expected + 200);
  EXPECT_EQ(game.Store().GetInt("someone else_EXP"), 7);

  // A store that went below zero is mended by the next race, and a loss never takes EXP.
  game.Store().SetInt(keys::Exp(id), -500);
  race.HandleRewards("somebody");
  EXPECT_EQ(exp(), 0);
  // Nor does one at the top of the range wrap round.
  game.Store().SetInt(keys::Exp(id), INT32_MAX - 100);
  // With only 100 left below the top, even a single reward would overflow, so both the EXP and the
  // streak must stop at the maximum.
  game.Store().SetInt(keys::WinStreak(id), INT32_MAX);
  race.HandleRewards(id);
  EXPECT_EQ(exp(), INT32_MAX);
  EXPECT_EQ(streak(), INT32_MAX);
  // Clears the streak so that the next win pays the plain 200 and takes 5100 to 5300.
  game.Store().SetInt(keys::WinStreak(id), 0);

  // It is all kept, and the rank card and the player's properties say so after a restart.
  game.Store().SetInt(keys::Exp(id), 5100);
  race.HandleRewards(id);
  Play(
      "restart RankedScene\n expect text \"Joki Musiman\"\n expect text \"EXP: 5300\"\n expect shown \"Joki "
      "Musiman\"");
  Play("expect hidden \"Joki Pemula\"");
  // The game is fetched anew after the restart, and objects from before it, such as race, are no
  // longer used.
  App& again = run.Game();
  EXPECT_EQ(Id(again), id);
  EXPECT_EQ(again.Store().GetInt(keys::WinStreak(id)), 1);
  EXPECT_EQ(PropertyOr(Net(again).LocalPlayer().properties, "EXP", 0), 5300);
  EXPECT_EQ(PropertyOr<std::string>(Net(again).LocalPlayer().properties, "Rank", ""), "Joki Musiman");
}

TEST_F(Ranked, MatchmakingRefusesAThirdPlayerAndLeavesRoomsOfAnotherKind) {
  // Ani opens the ranked scene without choosing a server, so Ready finds no connection.
  Play(
      "player Ani\n start RankedScene\n tap Ready\n expect text \"Not connected to server!\"\n"
      "expect scene RankedScene");
  // These two fill the ranked room, which leaves Dedi as the third.
  Queue("Budi"), Queue("Cici");
  Connect("Dedi");
  Play(
      "tap Ready\n expect within 5 text \"Failed to join room. Please try again.\"\n"
      "expect log \"Failed to join room: \"\n expect scene RankedScene");

  // Another kind of room under that name is left at once.
  App& eko = Connect("Eko");
  // Under another application id Eko does not meet the full ranked room, so he can create one with
  // the same name.
  Net(eko).applicationId = "elsewhere";
  Net(eko).Connect();
  Wait(0.5f);
  Net(eko).CreateRoom(MatchmakingManager::kRoomName, {.properties = {{"type", std::string("race")}}});
  Play("expect within 5 log \"Joined room is not a ranked room. Leaving...\"\n expect scene RankedScene");
  Wait(0.5f);
  EXPECT_FALSE(Net(eko).InRoom());
}

TEST_F(Ranked, TheMasterStartsTheRaceOnceWhenTwoAreReady) {
  Queue("Ani");
  // A player alone is told that two are needed, but stays marked as ready.
  Play("tap Ready\n expect log \"Tidak cukup pemain untuk memulai game. Minimal 2 pemain diperlukan.\"");
  Queue("Budi");
  Play(
      "expect within 1 text \"Ani: Ready\"\n expect text \"Budi: Not Ready\"\n expect text \"Status: Not "
      "Ready\"");
  // Ready does not toggle. Ani taps it a second time here, and Budi's single tap below is still
  // enough to start the race.
  Play("player Ani\n tap Ready\n expect log \"Pemain Budi belum siap.\"\n expect scene TemporaryRoom");
  auto& waiting = *run.Game().GetScene().FindOfType<RoomTemporaryManager>();

  // The slots stand 150 apart, in the order of the room.
  const std::vector<Object*> slots = waiting.playerContainer->Children();
  // Stops the test before the slots are indexed if there are not two.
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(
      slots[1]->Get<RectTransform>()->anchoredPosition.x - slots[0]->Get<RectTransform>()->anchoredPosition.x,
      150);

  Play(
      "player Budi\n tap Ready\n expect within 3 scene InGameMabarRace\n player Ani\n"
      "expect within 3 scene InGameMabarRace");
  for (const char* name : {"Ani", "Budi"}) {
    Play(fmt::format("player {}\n expect log \"Semua pemain sudah siap. Memulai game...\"", name));
    // Exactly one start event may reach each game, the master's own included. A second would mean
    // that the race was started twice.
    EXPECT_EQ(std::ranges::count_if(
                  run.Game().GetLog().Lines(),
                  [](const auto& line) { return line.find("Event diterima") != std::string::npos; }),
              1)
        << name;
  }
}

// Counts over the whole log, so a test with several races compares running totals.
int CountLines(App& game, std::string_view text) {
  return static_cast<int>(std::ranges::count_if(
      game.GetLog().Lines(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

TEST_F(Ranked, OnlyTheMasterStartsAndOnlyOnTheRaceStrip) {
  Queue("Ani"), Queue("Budi");
  // Ani queued first and is the master, so a start event from Budi must move neither game, not
  // even his own.
  Net(As("Budi")).RaiseEvent(1, {std::string("InGameMabarRace")});
  Wait(0.5f);
  Play("expect scene TemporaryRoom\n player Ani\n expect scene TemporaryRoom");
  // From the master the event counts, but the scene it names does not: both games load the race
  // strip, while the log keeps the name that was sent.
  Net(As("Ani")).RaiseEvent(1, {std::string("GameShop")});
  Play("expect within 2 scene InGameMabarRace\n player Budi\n expect within 2 scene InGameMabarRace");
  Play("expect log \"Event diterima. Memuat scene: GameShop\"");
}

TEST_F(Ranked, APlayerWhoLeavesTheWaitingRoomStrandsNobody) {
  Queue("Ani");
  Play("tap Ready");
  Queue("Budi");
  Play("tap Garage\n expect within 3 scene GameShop");
  EXPECT_FALSE(Net(run.Game()).InRoom());
  // The reset keeps Ani's own readiness, so she need not tap again when Cici arrives.
  Play(
      "player Ani\n expect within 2 log \"Room reset as there are less than 2 players.\"\n"
      "expect within 1 text \"Ani: Ready\"\n expect not text \"Budi\"");
  // A newcomer who readies starts the race with the one who waited.
  Queue("Cici");
  Play(
      "tap Ready\n expect within 3 scene InGameMabarRace\n player Ani\n expect within 3 scene "
      "InGameMabarRace");
}

TEST_F(Ranked, TwoEntriesStartTheCountdownAndTheFirstBikeSeenAfterGoWins) {
  RaceBetween("Ani", "Budi");
  App& ani = As("Ani");
  RaceManagerMabar& race = Race(ani);
  Play(
      "expect hidden Gas\n expect hidden Rem\n expect hidden Countdown\n expect text \"Rank: Joki Pemula "
      "(EXP: 0, Win Streak: 0)\"");

  // One bike that comes in twice is two entries. Its owner's bike waits in the finish early.
  Put(ani, 0, kOnTheStart);
  Play("expect hidden Gas\n expect hidden Countdown");
  // An entry counts when a bike comes in, so it has to leave the start before it can count again.
  Put(ani, 0, kOffTheStart);
  Put(ani, 0, kOnTheStart);
  Play("expect shown Gas\n expect shown Rem\n expect text \"Race starts in: 3\"");
  // The bike now waits in the finish during the countdown. It may not win before GO!, yet must win
  // right after it without moving, so the finish has to notice bikes that are already inside.
  Put(ani, 0, kOnTheFinish);
  Play("expect within 1.1 text \"Race starts in: 2\"\n expect within 1.1 text \"Race starts in: 1\"");
  EXPECT_FALSE(race.raceFinished);
  EXPECT_EQ(CountLines(ani, "Finish"), 0);
  Play(
      "expect within 1.1 text GO!\n expect within 0.1 text \"YOU WIN!\"\n expect log \"Finish detected: "
      "Ani\"");
  Play("expect text \"Rank: Joki Pemula (EXP: 200, Win Streak: 1)\"\n expect text \"EXP: 200\"");
  Play("expect shown \"FinishPopup/Joki Pemula\"\n expect log \"Race reset. Motor count: 0\"");
  // The race is ready for new entries at once, although the result is still on the screen.
  EXPECT_FALSE(race.raceStarted || race.countdownStarted || race.raceFinished);
  EXPECT_EQ(PropertyOr(Net(ani).LocalPlayer().properties, "EXP", 0), 200);

  // The result stays, and the next race wants two new entries.
  Put(ani, 1, kOnTheFinish);
  Put(ani, 0, kOnTheStart);
  Wait(1.5f);
  Play("expect text \"YOU WIN!\"\n expect hidden Countdown");
  Put(ani, 1, kOnTheStart);
  Play("expect within 0.2 text \"Race starts in: 3\"");
  Put(ani, 1, kOnTheFinish);
  // The winner goes by the name that the players know.
  Play("expect within 3.5 text \"Budi WINS!\"\n expect text \"(EXP: 200, Win Streak: 0)\"");
  // One for each of the two races, although bikes stood in the finish at other times as well.
  EXPECT_EQ(CountLines(ani, "Finish detected"), 2);

  // Budi sees the race his own way: two bikes reach the finish in one step, and only one of them wins.
  App& budi = As("Budi");
  budi.Store().SetInt(keys::WinStreak(Id(budi)), 3);
  Put(budi, 0, kOnTheStart);
  Put(budi, 1, kOnTheStart);
  // The countdown takes three seconds from the second entry, so this ends just after GO!.
  Wait(3.05f);
  // Both bikes move with no wait between them, which Put would add, so they arrive in the same
  // step. They stand one metre apart so that their boxes do not overlap.
  Kart(budi, 0).SetPosition(kOnTheFinish);
  Kart(budi, 1).SetPosition(kOnTheFinish + kRight);
  Wait(0.5f);
  EXPECT_EQ(CountLines(budi, "Finish detected"), 1);
  // Either bike may be the one seen first, so only the sum is fixed: one result, won or lost.
  EXPECT_EQ(CountLines(budi, "You won!") + CountLines(budi, "You lost!"), 1);
}

TEST_F(Ranked, AnyoneLeftAloneInTheRaceCanFinishAndGoHome) {
  RaceBetween("Ani", "Budi");
  // As makes Budi the current player, so the scene check that follows looks at his game.
  Race(As("Budi")).ReturnToGameshop();
  Play("expect within 2 scene GameShop");
  EXPECT_FALSE(Net(run.Game()).IsConnected());
  App& ani = As("Ani");
  Wait(0.5f);
  // With Budi gone, Ani's bike makes both entries itself, as one bike coming in twice counts as
  // two.
  Put(ani, 0, kOnTheStart);
  Put(ani, 0, kOffTheStart);
  Put(ani, 0, kOnTheStart);
  Put(ani, 0, kOnTheFinish);
  Play("expect within 4 text \"YOU WIN!\"\n tap Garage\n expect within 2 scene GameShop");
  EXPECT_FALSE(Net(ani).IsConnected());
}

TEST_F(Ranked, TheFreeRideShowsTheResultForThreeSeconds) {
  Play("start InGameMabar");
  App& game = run.Game();
  RaceManagerMabar& race = Race(game);
  race.DeclareWinner(Id(game));
  // A winner already stands, so this second call must change neither the text nor the EXP.
  race.DeclareWinner("somebody");
  Play(
      "expect text \"You Win!\"\n expect hidden FinishPopup\n wait 2.9\n expect text \"You Win!\"\n wait "
      "0.2");
  Play("expect hidden FinishText");
  // Without the reset the next winner would be ignored like the one above.
  race.ResetRace();
  race.DeclareWinner("somebody");
  Play("expect text \"somebody Wins!\"\n expect log \"[DEBUG] somebody menang. Pemain lokal kalah.\"");
  EXPECT_EQ(game.Store().GetInt(keys::Exp(Id(game))), 200);
}

TEST_F(Ranked, CopiesOfTheClockShowTheOwnersTime) {
  RaceBetween("Ani", "Budi");
  auto& owners = *As("Ani").GetScene().FindOfType<ModeMalamPhoton>();
  auto& copy = *As("Budi").GetScene().FindOfType<ModeMalamPhoton>();
  owners.timeOfDay = 10;
  copy.timeOfDay = 20;
  Wait(0.3f);
  EXPECT_NEAR(copy.timeOfDay, owners.timeOfDay, 0.1f);
  // The first check shows only that the clocks agree. This one shows that the copy came to the
  // owner's 10 and the owner did not go to the copy's 20.
  EXPECT_NEAR(copy.timeOfDay, 10.1f, 0.1f);

  // Each player's clock works the lights of that player's own bike alone, the second player's too.
  for (const char* name : {"Ani", "Budi"}) {
    App& game = As(name);
    game.GetScene().FindOfType<ModeMalamPhoton>()->timeOfDay = 23;
    Wait(0.1f);
    const auto lit = [&](size_t kart) {
      // BuildKart leaves this light off, so finding it lit means that the clock switched it on.
      return Kart(game, kart).FindChild("Biled")->Get<Light>()->IsEnabled();
    };
    EXPECT_TRUE(lit(0)) << name;
    EXPECT_FALSE(lit(1)) << name;
    EXPECT_FALSE(Kart(game, 0).FindChild("Biled/LampuJauh")->IsActiveSelf()) << name;
  }

  // A time off the clock's face is not taken.
  const float before = copy.timeOfDay;
  // The clock takes times from 0 up to but not including 24. No frame runs in this loop, so the
  // time can be compared exactly afterwards.
  for (float strange : {-1.0f, 24.0f, 1e9f}) {
    NetStream stream;
    stream.Write(strange);
    copy.ReadStream(stream);
  }
  EXPECT_EQ(copy.timeOfDay, before);
}

}  // namespace
}  // namespace palun
