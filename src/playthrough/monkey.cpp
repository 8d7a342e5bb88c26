#include "playthrough/monkey.h"

#include <time.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <deque>
#include <thread>

#include <fmt/ranges.h>

#include "engine/math/random.h"
#include "engine/ui/text_field.h"
#include "playthrough/playthrough.h"
#include "playthrough/screen_probe.h"
#include "services/file_picker.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PALUN_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(PALUN_ADDRESS_SANITIZER)
#define PALUN_SANITIZED 1
#include <sanitizer/common_interface_defs.h>
#endif

namespace palun {
namespace {

constexpr int kActionsKept = 24;
// A frame, or a scene load, that has taken this much of the processor without ending has hung; one that
// has waited this long on the wall clock has too, even on a busy machine.
constexpr auto kStuckAfterWorking = std::chrono::seconds(60);
constexpr auto kStuckAfterWaiting = std::chrono::minutes(10);

std::chrono::nanoseconds ProcessorTime() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

constexpr const char* kKeys[] = {"W",    "A",  "S",    "D",     "Space",  "C",        "Escape",
                                 "Left", "Up", "Down", "Right", "Return", "Backspace"};
// Errors that the game logs by design, in situations a player can bring about. A line that holds one
// of these is no fault.
constexpr std::string_view kExpectedErrors[] = {
    "No AppID available for connection.",  // a room's scene opened with no server chosen
    // A riding scene opened cold, out of a room, that has no bike of the player's.
    "Objek dengan tag 'PlayerMotor' tidak ditemukan!",
    "No bike object tagged 'PlayerMotor' was found.",
    "Motor tidak ditemukan!",
    "Tidak ada objek dengan tag PlayerMotor.",
    // The server list names why the line dropped; the network and restarts drop it.
    "ByClient",
    "Unreachable",
    "TimedOut",
    "ConnectionLost",
    "Not connected to Photon. Cannot search for a ranked room.",
    // A file the player picked or typed that is not a sound or a picture, and a seat saved before any
    // picture.
    "Error load audio: ",
    "Cannot play ",
    "Cannot show ",
    "SaveJokTexture: Cannot save - no texture uploaded or loaded!",
    "UploadImage Jok: Failed to load texture from selected path!",
    "CleanupUnusedJokTextures: Cannot determine active motor. Aborting.",
    // The engine tuning's check of a fitted part against the one its bike needs.
    " tidak sesuai! (ID Aktif: ",
};

constexpr const char* kTypings[] = {
    "", "7", "-1", "abc", "999999999999", "😀 x", "\"", "Palun Rider 123456789"};

// What a crash prints, kept ready so that a signal handler only writes it.
std::atomic<const char*> gLastWords{nullptr};

void SayLastWords(int = 0) {
  const char* words = gLastWords.load();
  if (words && write(STDERR_FILENO, words, strlen(words)) < 0) return;
}

void OnFatalSignal(int signal) {
  SayLastWords();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

class Monkey {
 public:
  Monkey(Playthrough& play, uint64_t seed) : play_(play), seed_(seed), random_(seed) {}

  void Play(double seconds) {
    const uint64_t until = play_.Frames() + static_cast<uint64_t>(seconds * 60);
    std::atomic<bool> done = false;
    std::thread watchdog([&] { Watch(done); });
    const auto stop = [&] { done = true, watchdog.join(); };
    try {
      while (play_.Frames() < until) Act();
    } catch (...) {
      stop();
      throw;
    }
    stop();
  }

 private:
  void Act() {
    if (!play_.GameRunning()) return Do(Choose({"start", "start GameShop", "start InGameOffline"}));
    if (play_.Game().Service<FilePicker>().IsBusy())
      return Do(random_.Chance(0.7f) ? "pick cancel" : PickFile());
    const int roll = random_.Int(0, 1000);
    if (roll < 420) return TapSomething();
    if (roll < 560) return Hold();
    if (roll < 690) return PressKey();
    if (roll < 790)
      return Do(fmt::format("drag {:.3f} {:.3f} {:.3f} {:.3f} {:.2f}", F(), F(), F(), F(),
                            random_.Float(0.05f, 1)));
    if (roll < 820) return Do(fmt::format("pinch {} {} 0.3", random_.Int(20, 600), random_.Int(20, 600)));
    if (roll < 900) return Do(fmt::format("wait {:.2f}", random_.Float(0.1f, 3)));
    if (roll < 930) return Do(random_.Chance(0.5f) ? "network off" : "network on");
    if (roll < 955) return Do("restart");
    if (roll < 970) {
      Do("kill");
      return Do("start");
    }
    Do("restart " + Choose(play_.Game().SceneNames()));
  }

  void TapSomething() {
    const std::vector<Object*> controls = ReachableControls(play_.Game());
    if (controls.empty()) return Do("wait 0.5");
    Object& control = *controls[random_.Int(0, static_cast<int>(controls.size()))];
    const std::string name = Query(control);
    if (control.Get<TextField>() && random_.Chance(0.8f)) {
      return Do(fmt::format("type \"{}\" \"{}\"", name, kTypings[random_.Int(0, std::size(kTypings))]));
    }
    Do(fmt::format("tap \"{}\"", name));
  }

  void Hold() {
    const std::vector<Object*> controls = ReachableControls(play_.Game());
    if (controls.empty()) return;
    const std::string name = Query(*controls[random_.Int(0, static_cast<int>(controls.size()))]);
    if (!Try(fmt::format("press \"{}\"", name))) return;
    Do(fmt::format("wait {:.2f}", random_.Float(0.1f, 2.5f)));
    Do(fmt::format("release \"{}\"", name));
  }

  void PressKey() {
    const std::string key = kKeys[random_.Int(0, std::size(kKeys))];
    Do(fmt::format("key {} down", key));
    Do(fmt::format("wait {:.2f}", random_.Float(0, 2)));
    Do(fmt::format("key {} up", key));
  }

  std::string PickFile() {
    std::vector<std::string> files;
    std::error_code ignored;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(play_.ScriptFolder() / "files", ignored))
      if (entry.is_regular_file()) files.push_back(entry.path().string());
    return files.empty() ? "pick cancel" : fmt::format("pick \"{}\"", Choose(files));
  }

  // Plays one line. A line that does not hold, such as a tap on a control that a dialog now covers, is no
  // fault of the game's; an error in its log is.
  void Do(const std::string& line) { Try(line); }
  bool Try(const std::string& line) {
    Remember(line);
    const bool held = static_cast<bool>(play_.Run(line));
    if (play_.GameRunning()) CheckLog(play_.Game().GetLog());
    return held;
  }

  void CheckLog(Log& log) {
    std::vector<std::string> errors = log.Lines(LogLevel::Error);
    log.ForgetLines();
    std::erase_if(errors, [](const std::string& error) {
      return std::ranges::any_of(kExpectedErrors, [&](std::string_view expected) {
        return error.find(expected) != std::string::npos;
      });
    });
    if (!errors.empty()) Fail("the game logged: " + errors.front());
  }

  void Watch(const std::atomic<bool>& done) {
    uint64_t frames = play_.Frames();
    auto since = std::chrono::steady_clock::now();
    auto worked = ProcessorTime();
    while (!done) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      const auto now = std::chrono::steady_clock::now();
      if (play_.Frames() != frames) frames = play_.Frames(), since = now, worked = ProcessorTime();
      if (now - since < kStuckAfterWaiting && ProcessorTime() - worked < kStuckAfterWorking) continue;
      fmt::print(stderr, "A frame has not ended after {} s of work or {} s of waiting.\n",
                 kStuckAfterWorking.count(), std::chrono::seconds(kStuckAfterWaiting).count());
      SayLastWords();
      _exit(1);
    }
  }

  void Remember(const std::string& line) {
    actions_.push_back(line);
    if (actions_.size() > kActionsKept) actions_.pop_front();
    lastWords_ =
        fmt::format("The random player with seed {} played last:\n{}\n", seed_, fmt::join(actions_, "\n"));
    gLastWords = lastWords_.c_str();
  }

  [[noreturn]] void Fail(const std::string& why) { throw PlayError(fmt::format("{}\n{}", why, lastWords_)); }

  static std::string Query(const Object& control) {
    return control.Parent() ? control.Parent()->Name() + "/" + control.Name() : control.Name();
  }
  std::string Choose(const std::vector<std::string>& from) { return from[random_.Int(0, std::ssize(from))]; }
  float F() { return random_.Float(0.02f, 0.98f); }

  Playthrough& play_;
  uint64_t seed_;
  Random random_;
  std::deque<std::string> actions_;
  std::string lastWords_;
};

}  // namespace

void PlayAtRandom(Playthrough& play, double seconds, uint64_t seed) {
  for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, OnFatalSignal);
#if defined(PALUN_SANITIZED)
  __sanitizer_set_death_callback([] { SayLastWords(); });
#endif
  Monkey monkey(play, seed);
  monkey.Play(seconds);
  gLastWords = nullptr;
}

}  // namespace palun
