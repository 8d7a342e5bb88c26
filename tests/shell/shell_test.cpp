/*
 * Launches the game through playthrough scripts and checks what lasts from one launch to the next:
 * saved copies, ad unlocks, the prize wheel and its timers. The Shell fixture supplies scripted
 * ads and a scripted cloud and keeps both itself, so their counters and stored bytes outlive a
 * "kill" and a test can alter them between launches. The last two tests need no playthrough: one
 * checks the stored time format, the other drives the notification service in a bare app.
 */
#include "engine/ui/text.h"
#include "shell/notifications.h"
#include "shell/rewards/ads_manager.h"
#include "shell/rewards/gacha_coin.h"
#include "shell/rewards/stored_time.h"
#include "shell/saves/play_games_manager.h"
#include "support/game_test.h"
#include "support/scripted_services.h"

namespace palun {
namespace {

using namespace std::chrono_literals;

// The text of a save whose one entry is Money, so a launch that applies it shows in a single
// number.
std::string CopyWith(int money) { return WriteSaveJson({{{"Money", money}}}); }

class Shell : public GameTest {
 protected:
  // The base class is built before `ads` and `cloud`, so the function must not run during
  // construction; it reads both members through `this` when an app is prepared.
  Shell()
      : GameTest({.prepare = [this](App& app) {
          app.Provide<Ads>(ads);
          app.Provide<GameServices>(cloud);
        }}) {}

  // One whole launch: it waits for the loading to end, reads Money while the game still runs, then
  // kills it. Two calls in a row therefore act as a restart.
  int MoneyAfterLaunch() {
    Play("start\nexpect within 1 text \"Load Complete!\"");
    const int money = Game().Store().GetInt("Money");
    Play("kill");
    return money;
  }

  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  std::shared_ptr<ScriptedGameServices> cloud = std::make_shared<ScriptedGameServices>();
};

TEST_F(Shell, ACopyIsRestoredOnceAndNeverOverNewerProgress) {
  cloud->bytes = CopyWith(700);
  EXPECT_EQ(MoneyAfterLaunch(), 700);
  // The copy in the cloud still says 700, so a second restore would undo this 50.
  Play("set Money 50");
  EXPECT_EQ(MoneyAfterLaunch(), 50) << "applied before";

  // The tap commits a copy holding 50 and Money then falls to 20. The next launch must show 20,
  // since 50 would mean that the store had taken back its own older copy.
  Play(
      "start GameShop\nexpect store Money == 50\ntap Simpan\nexpect within 2 log \"disimpan ke cloud\"\nset "
      "Money 20\nkill");
  EXPECT_THAT(cloud->description, testing::StartsWith("Last saved: "));
  EXPECT_EQ(MoneyAfterLaunch(), 20) << "written by this store";
  // These bytes did not come from the last commit, so they count as a new copy and replace the 20.
  cloud->bytes = CopyWith(9000);
  EXPECT_EQ(MoneyAfterLaunch(), 9000) << "from another machine";
}

TEST_F(Shell, ACopySetsOnlyTheKeysASaveHolds) {
  Play(R"(set NetUserId "ani123"
          set ani123_EXP 40
          set PlayerNickname "Ani")");
  // The first four entries are ones a save may hold. The other four must be ignored, or the 5
  // would replace the user id "ani123" and 99,999 the 40 in ani123_EXP.
  cloud->bytes = WriteSaveJson({{{"Money", 700},
                                 {"Kancil 110", 1},
                                 {"ItemVelg_1_2", 1},
                                 {"ItemHelm_1", 1},
                                 {"NetUserId", 5},
                                 {"ani123_EXP", 99'999},
                                 {"PlayerNickname", 1},
                                 {"modeBalap", 1}}});
  Play(R"(start
          expect within 1 text "Load Complete!"
          expect store Money == 700
          expect store "Kancil 110" == 1
          expect store ItemVelg_1_2 == 1
          expect store ItemHelm_1 == 1
          expect store NetUserId == "ani123"
          expect store ani123_EXP == 40
          expect store PlayerNickname == "Ani"
          expect store modeBalap == 0)");
}

TEST_F(Shell, TheLocalFileServesUnlessTheCloudOpensAndFailsToRead) {
  // Each launch gets a different amount, so a value left by the launch before cannot pass for the
  // one expected now.
  const auto moneyWithLocalCopy = [&](int money) {
    EXPECT_TRUE(WriteFile(play.DataFolder() / "simulated_save.json", CopyWith(money)));
    return MoneyAfterLaunch();
  };
  // The cloud opens but its read yields nothing: the local 1 stays unused and Money remains 0. The
  // two later cases fail before any read, at opening and at signing in, and there the local file
  // is applied.
  cloud->bytes = std::nullopt;
  EXPECT_EQ(moneyWithLocalCopy(1), 0);
  cloud->opens = false;
  EXPECT_EQ(moneyWithLocalCopy(2), 2);
  cloud->signsIn = false;
  EXPECT_EQ(moneyWithLocalCopy(3), 3);
}

TEST_F(Shell, AMalformedCopyAppliesNothing) {
  const std::string good = R"({"Key": "Money", "Value": 5})";
  // In the last three texts a valid Money of 5 comes before the faulty entry, so a 5 in the store
  // would reveal a copy applied in part. 4294967296 is 2^32, which a 32-bit integer cannot hold,
  // and the 50,000 brackets test very deep nesting.
  for (const std::string& bad :
       {std::string("{}"), std::string("[1"), std::string(50'000, '['), R"({"Data": [)" + good + ", 7]}",
        R"({"Data": [)" + good + R"(, {"Key": "a", "Value": 4294967296}]})",
        R"({"Data": [)" + good + R"(, {"Key": 1, "Value": 1}]})"}) {
    cloud->bytes = bad;
    // The cut keeps the message short when the text is the 50,000 brackets.
    EXPECT_EQ(MoneyAfterLaunch(), 0) << bad.substr(0, 80);
  }
  // Nor does the start-up say that one which it could not read was loaded, from either place.
  for (const bool fromCloud : {true, false}) {
    cloud->bytes = "[1";
    // When the cloud does not open, the start-up turns to the local file, which holds the same
    // broken text.
    cloud->opens = fromCloud;
    EXPECT_TRUE(WriteFile(play.DataFolder() / "simulated_save.json", "[1"));
    Play(R"(start
            expect within 1 text "Load Complete!"
            expect log "❌ Error saat memuat JSON ke PlayerPrefs"
            expect not log "dimuat dari"
            kill)");
  }
  cloud->opens = true;
  const auto app = MakeTestApp();
  for (const auto& [json, complaint] :
       {std::pair{"{}", "❌ JSON kosong atau tidak valid."},
        {"null", "❌ Gagal memparsing JSON. Data yang diterima null atau kosong."},
        {R"({"Data": 5})", "❌ Gagal memparsing JSON."},
        {R"({"Data": []})", "❌ Gagal memparsing JSON."},
        {"[1", "❌ Error saat memuat JSON ke PlayerPrefs: "}}) {
    // Two cases expect the same complaint, and it also begins the longer one for "null". Without a
    // fresh log a later case could pass on the line of an earlier one.
    app->GetLog().ForgetLines();
    PlayGamesManager::ApplyJsonToPlayerPrefs(*app, {}, json);
    EXPECT_TRUE(app->GetLog().Contains(complaint)) << json;
  }
  // The same app still takes a valid copy after five refusals.
  PlayGamesManager::ApplyJsonToPlayerPrefs(*app, {}, CopyWith(4));
  EXPECT_EQ(app->Store().GetInt("Money"), 4);
}

TEST_F(Shell, TheExportListsHeldKeysOnceInItsOrder) {
  // The keys are set in another order than the export must list them. ItemBox_0_1 and "Badai 150",
  // which holds 2 and not 1, must both be missing from it.
  Play(R"(set "Kancil 110" 1
          set "Badai 150" 2
          set ItemVelg_1_2 1
          set ItemHelm_1 1
          set ItemBox_0_1 1
          set SelectedMotor 1
          set Money 5
          start GameShop)");
  const Result<SerializationWrapper> save =
      ParseSaveJson(The<PlayerPrefsToJson>().ConvertAllPlayerPrefsToJson());
  std::vector<std::string> keys;
  for (const SerializableKeyValue& entry : save->Data) keys.push_back(entry.Key);
  // ElementsAre compares the whole list, so an extra key, a repeated one or a changed order fails.
  EXPECT_THAT(keys,
              testing::ElementsAre("Money", "SelectedMotor", "ItemHelm_1", "Kancil 110", "ItemVelg_1_2"));
}

TEST_F(Shell, ASaveIsWholeWhicheverSceneMakesIt) {
  Play("set ItemVelg_1_2 1\nset ItemBoncengan_2 1\nset ItemSepatu_1 1\nset \"Badai 150\" 1");
  std::map<std::string, std::string> copies;
  for (const char* scene : {"InGameRace", "GameShop"}) {
    Play(fmt::format("start {}", scene));
    copies[scene] = The<PlayerPrefsToJson>().ConvertAllPlayerPrefsToJson();
    Play("kill");
  }
  // Equality alone would also hold if both scenes left out the same items, hence the search for
  // each key below.
  EXPECT_EQ(copies["InGameRace"], copies["GameShop"]);
  for (const char* key : {"ItemVelg_1_2", "ItemBoncengan_2", "ItemSepatu_1", "Badai 150"})
    EXPECT_THAT(copies["InGameRace"], testing::HasSubstr(fmt::format("\"{}\"", key)));
}

TEST_F(Shell, TheSavingIndicatorGoesAwayWhenTheSaveCannotBeMade) {
  // The sign-in is refused, so the save ends early; the indicator must still appear first and then
  // be hidden within 1.5 seconds.
  cloud->signsIn = false;
  Play("start GameShop\ntap Simpan\nexpect shown Menyimpan\nexpect within 1.5 hidden Menyimpan");
}

TEST_F(Shell, TheGarageWaitsOneSecondAfterAnAdAndFiveWithoutOne) {
  for (const auto& [adReady, seconds] : {std::pair{true, 1}, {false, 5}}) {
    ads->ready = adReady;
    // Looks just before and just after the change: with an ad the scene is still Splash at 0.9
    // seconds and GameShop by 1.2, without one 4.9 and 5.2.
    Play(fmt::format(
        "start\ntap StartButton\nwait {}\nexpect scene Splash\nexpect within 0.3 scene GameShop\nkill",
        seconds - 0.1));
  }
}

TEST_F(Shell, TwoWatchedAdsUnlockForTwoMinutesAcrossRestarts) {
  Play("start GameShop\ntap Hadiah\nwait 0.5");
  // The second ad earns nothing, so it takes three showings to reach two rewards. Each round first
  // checks that the unlock has not come too soon.
  for (bool earned : {true, false, true}) {
    ads->earnsReward = earned;
    Play("expect hidden Tambang\ntap BukaTambang\ntap Tonton");
  }
  // The count is back at 0 once the unlock is given. Of its 120 seconds, 50 pass in play, 29 while
  // the game is closed and 0.5 after the tap, which leaves the "00:40" on show.
  Play(R"(expect store AdWatchCount == 0
          wait 50
          kill
          wait 29
          start GameShop
          tap Hadiah
          wait 0.5
          expect text "00:40"
          tap Tambang
          expect store Money == 50
          expect within 41 hidden Tambang
          expect shown BukaTambang)");
}

TEST_F(Shell, EveryThirtyFifthClickAsksForAnAd) {
  Play("start GameShop");
  for (int click = 1; click <= 70; ++click) {
    The<AdsManager>().Klick7xmunculiklan();
    // Integer division gives 0 up to click 34, 1 from click 35 and 2 at click 70.
    ASSERT_EQ(ads->shown, click / 35);
  }
}

TEST_F(Shell, TheWheelPaysWhatItsArrowShowsAndSavesIt) {
  // Neither stored time can be parsed, and the wheel must still let the player spin.
  Play("set LastSpinTime \"noise\"\nset TimerEndTime \"9999-99\"\nstart GameShop\ntap Hadiah\nwait 0.5");
  // With all the weight on index 2 the outcome is fixed: each spin moves the arrow two prizes on,
  // through 2, 4, 6, 0 and 2 again.
  The<GachaCoin>().rewardWeights = {0, 0, 1, 0, 0, 0, 0, 0};
  int total = 0;
  for (int spin = 1; spin <= 5; ++spin) {
    // The second tap lands while the wheel turns and must not start another spin, which would
    // upset the prize, the ad count and the total.
    Play("tap Spin\ntap Spin\nwait 3.1\nexpect tidy");
    const auto& arrow = *Find("Panah").Get<RectTransform>();
    const Object& prize = Find(fmt::format("Hadiah{}", spin * 2 % 8));
    // Compares the middle of the arrow's edge at full height with the centre of the prize, both in
    // screen coordinates.
    EXPECT_LT(Distance(arrow.ToScreen(arrow.Size() * Vec2(0.5f, 1)),
                       prize.Get<RectTransform>()->ScreenRect().Centre()),
              40);
    total += std::stoi(prize.Get<Text>()->GetText());
    // An ad comes with the third and the fifth spin: the count runs 0, 0, 1, 1, 2.
    EXPECT_EQ(ads->shown, (spin - 1) / 2);
  }
  // After the restart the store must hold the sum of the five prizes. A sixth spin is refused, and
  // the countdown is matched without its last digit, which depends on the seconds already gone. An
  // hour with the game closed brings back all five spins.
  Play(fmt::format(R"(kill
                      start GameShop
                      expect store Money == {}
                      tap Hadiah
                      wait 0.5
                      tap Spin
                      expect text "Silakan Coba Lagi Nanti"
                      expect within 3 text "Coba Lagi Dalam 00:59:5"
                      kill
                      wait 3600
                      start GameShop
                      expect store SpinsLeft == 5)",
                   total));
}

TEST(StoredTime, ReadsBothFormsAndNothingElse) {
  const Clock::WallTime time = AppOptions().wallTime + 90min + 1234567us;
  EXPECT_EQ(FormatUtcTime(time), "2025-06-01T01:30:01.2345670Z");
  // 08:30 at seven hours ahead of UTC is the same moment as 01:30 UTC.
  EXPECT_EQ(ParseStoredTime("2025-06-01T08:30:01.2345670+07:00"), time);
  EXPECT_EQ(ParseStoredTime(FormatLocalTime(time)), time);
  // Refused are an empty text, a day that February lacks, the year 9999 and a time without its
  // zone.
  for (const char* bad :
       {"", "2025-02-30T01:30:01.2345670Z", "9999-06-01T01:30:01.2345670Z", "2025-06-01T01:30:01.2345670"}) {
    EXPECT_FALSE(ParseStoredTime(bad)) << bad;
  }
}

TEST(Notifications, PopForFourSecondsAndAPopBeatsACloseInOneFrame) {
  const auto app = MakeTestApp();
  Object& popup = app->GetScene().AddObject("Popup");
  auto& service = app->GetScene().AddObject("Service").Add<Tamro_CanvasNotif>();
  service.ObjNotif = {popup};
  // Advances the app first and then looks. The full scale is required too, so a popup still
  // growing or shrinking does not count as shown.
  const auto shownAfter = [&](float seconds) {
    RunSeconds(*app, seconds);
    return popup.IsActive() && popup.LocalScale() == kOne;
  };
  // The close and the pop are asked for in the same frame, and the popup must come up.
  service.NotifCustomTutup(0);
  service.NotifCustom(0);
  EXPECT_TRUE(shownAfter(3.9f));
  EXPECT_FALSE(shownAfter(0.2f));
  // Unlike NotifCustom, this one stays up past the four seconds, until NotifCustomTutup closes it.
  service.NotifCustomNotif(0);
  EXPECT_TRUE(shownAfter(9));
  service.NotifCustomTutup(0);
  EXPECT_FALSE(shownAfter(1));
  // Each call flips the popup, which starts out closed here.
  for (bool open : {true, false, true}) {
    service.PopupCostum(0);
    EXPECT_EQ(shownAfter(1), open);
  }
  service.NotifCustom(0);
  EXPECT_TRUE(shownAfter(2));
  // The first notice is two seconds old, so its own closing would fall two seconds into this one
  // if it still took effect.
  service.NotifCustom(0);
  EXPECT_TRUE(shownAfter(3.9f)) << "a second notice shows for its own four seconds";
  EXPECT_FALSE(shownAfter(0.2f));
  // ObjNotif has one entry, so index 1 is past its end; the call must leave a line in the log.
  service.NotifCustom(1);
  EXPECT_TRUE(app->GetLog().Contains("Notifikasi 1"));
}

}  // namespace
}  // namespace palun
