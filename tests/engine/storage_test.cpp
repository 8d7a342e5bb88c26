/*
 * Tests that saved data survives reopening, damaged files, a full disk and sudden death of the
 * process. The fixture gives each test its own temporary folder, and Open turns a failed opening
 * into an exception. A forked process does the saving in the kill test, reporting each finished
 * save through a pipe so that the parent knows what must be on disk. The last tests cover the data
 * folder and the log file.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/files.h"
#include "support/full_disk.h"
#include "support/test_app.h"

namespace palun {
namespace {

using testing::HasSubstr;

class Storage : public testing::Test {
 protected:
  std::unique_ptr<SettingsStore> Open() {
    auto store = SettingsStore::Open(file, log);
    if (!store) throw std::runtime_error(store.Error());
    return std::move(*store);
  }

  TemporaryFolder folder;
  std::filesystem::path file = folder.Path() / "settings.db";
  Log log;
};

TEST_F(Storage, KeepsSavedValuesWithTheirTypesAndNothingUnsaved) {
  auto store = Open();
  store->SetInt("int", -7);
  store->SetFloat("float", 12);
  // A whole number saved as a float must stay a float: below, reading it as an int gives the
  // fallback instead of 12.
  store->SetString("'; DROP TABLE settings", "12");
  store->SetInt("deleted", 1);
  store->Save();
  store->DeleteKey("deleted");
  store->Save();
  store->SetInt("unsaved", 1);

  store = Open();
  EXPECT_THAT(store->Keys(), testing::SizeIs(3));
  EXPECT_EQ(store->GetInt("int"), -7);
  EXPECT_EQ(store->GetFloat("float"), 12);
  EXPECT_EQ(store->GetString("'; DROP TABLE settings"), "12");
  EXPECT_EQ(store->GetInt("float", 5), 5);
  EXPECT_EQ(store->GetString("int", "none"), "none");
}

TEST_F(Storage, MovesEveryDamagedFileAside) {
  // Two different contents show that the second damaged file does not replace the first one set
  // aside.
  for (char noise : {'a', 'b'}) {
    ASSERT_TRUE(WriteFile(file, std::string(5000, noise)));
    EXPECT_TRUE(Open()->Keys().empty());
  }
  EXPECT_EQ(*ReadFile(file.string() + ".damaged-1"), std::string(5000, 'a'));
  EXPECT_EQ(*ReadFile(file.string() + ".damaged-2"), std::string(5000, 'b'));
}

TEST_F(Storage, AFullDiskLosesNothing) {
  const std::filesystem::path note = folder.Path() / "note";
  ASSERT_TRUE(WriteFile(note, "old"));
  auto store = Open();
  store->SetInt("Money", 900);
  {
    const FullDisk full(100);
    EXPECT_FALSE(store->Save());
    EXPECT_FALSE(WriteFile(note, std::string(200, 'x')));
  }
  EXPECT_TRUE(log.Contains("could not be saved"));
  EXPECT_EQ(*ReadFile(note), "old");
  // Nothing is set again before this call, so the failed save must have kept the value pending.
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(Open()->GetInt("Money"), 900);
}

TEST_F(Storage, SurvivesBeingKilledWhileSaving) {
  constexpr int kKeys = 40;
  Random random;
  int acknowledged = 0;
  for (int round = 0; round < 200; ++round) {
    int acks[2];
    ASSERT_EQ(pipe(acks), 0);
    const pid_t saver = fork();
    if (saver == 0) {
      auto store = Open();
      // Continues from the last stored number, so the numbers keep rising from round to round. The
      // loop ends only by the kill or a failure.
      for (int save = store->GetInt("0") + 1;; ++save) {
        for (int key = 0; key < kKeys; ++key) store->SetInt(std::to_string(key), save);
        store->SetString("padding", std::string(9000, char('a' + save % 26)));  // spans several pages
        // Reported only after Save succeeds, so every number the parent reads must be found on
        // disk.
        if (!store->Save() || write(acks[1], &save, sizeof save) < 0) _exit(1);
      }
    }
    // The parent's copy of the writing end has to go, or the draining loop below would never see
    // the end of the pipe.
    close(acks[1]);
    if (round % 2 == 0) {  // half of the kills are certain to come among saves
      ASSERT_GT(read(acks[0], &acknowledged, sizeof acknowledged), 0);
    }
    usleep(random.Int(0, 8000));
    kill(saver, SIGKILL);
    // The saver must be gone before the file is opened again.
    waitpid(saver, nullptr, 0);
    while (read(acks[0], &acknowledged, sizeof acknowledged) > 0) continue;
    close(acks[0]);

    const auto store = Open();
    // The stored number may be higher, as the kill can fall between a save and its report.
    ASSERT_GE(store->GetInt("0"), acknowledged);
    // All keys were set to one number before each save, so a mixture would reveal a save that was
    // only partly applied.
    for (int key = 1; key < kKeys; ++key) ASSERT_EQ(store->GetInt(std::to_string(key)), store->GetInt("0"));
  }
  EXPECT_FALSE(log.Contains("damaged"));
}

TEST_F(Storage, AnUnusableDataFolderIsRefusedWithAdvice) {
  auto first = MakeTestApp({.dataFolder = folder.Path()});
  // The first app still holds the folder, so a second one is refused until the first is gone.
  EXPECT_THAT(App::Create({.dataFolder = folder.Path()}).Error(), HasSubstr("--data-dir"));
  EXPECT_THAT(App::Create({.dataFolder = file / "below-a-file"}).Error(), HasSubstr("--data-dir"));
  first.reset();
  EXPECT_TRUE(App::Create({.dataFolder = folder.Path()}));
}

TEST_F(Storage, TheLogFileCollapsesRepeats) {
  {
    Log written(folder.Path() / "log");
    for (int frame = 0; frame < 500; ++frame) {
      written.Info("tick");
      written.Warning("tock");
    }
    EXPECT_EQ(written.Count("tick"), 500);
  }
  const std::string text = *ReadFile(folder.Path() / "log");
  // Each message is written once in full and once more with its count of repeats, 1 + 499 = 500.
  // The two alternate, so comparing only with the previous message would collapse nothing.
  EXPECT_EQ(std::ranges::count(text, '\n'), 4);
  EXPECT_THAT(text, HasSubstr("tock (x499)"));
}

}  // namespace
}  // namespace palun
