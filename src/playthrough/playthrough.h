#pragma once

#include <atomic>
#include <map>

#include "engine/app.h"
#include "engine/storage/files.h"
#include "playthrough/script_line.h"
#include "playthrough/shared_relay.h"

namespace palun {

class Display;

struct PlaythroughOptions {
  std::filesystem::path dataFolder;  // empty: a temporary one
  std::filesystem::path outFolder = ".";
  std::filesystem::path scriptFolder = ".";  // its folder "files" is the player's home
  uint64_t seed = 1;
  glm::ivec2 screenSize{1280, 720};
  std::function<void(App&)> prepare;  // called for each game that starts
  // Relays outside this process, in place of its own. They keep real time, so the games then do too.
  std::vector<NetAddress> servers;
};

// Plays real games from a script, on a virtual clock. The language is in docs/playthroughs.md.
class Playthrough {
 public:
  explicit Playthrough(PlaythroughOptions options = {});
  ~Playthrough();

  // Stops at the first line that does not hold. May be called again to play on.
  Result<> Run(std::string_view script);
  // The current player's game, which must be running.
  App& Game();
  std::filesystem::path DataFolder() const;
  bool GameRunning() { return Current().game != nullptr; }
  std::filesystem::path ScriptFolder() const { return options_.scriptFolder; }
  // Frames played so far. Another thread may watch it.
  uint64_t Frames() const { return frames_; }

  std::string clipboard;  // of `copy` and `paste`, shared by the players

 private:
  struct Device;
  struct Player {
    std::unique_ptr<App> game;
    std::shared_ptr<Device> device;
    std::map<std::string, Touch> held;  // by control
    uint64_t launches = 0;
  };

  void Execute(ScriptLine& line);
  Player& Current();
  void Advance(int frames);
  Object& FindObject(const std::string& query);
  Touch PutFingerOn(const std::string& control);
  void FillIn(const std::string& control, const std::string& text);
  void Lift(const Touch& finger);
  void Swipe(const std::vector<std::pair<Vec2, Vec2>>& paths, float seconds);

  // The commands.
  void Start(ScriptLine& line);
  void Restart(ScriptLine& line);
  void Kill(ScriptLine& line);
  void SwitchPlayer(ScriptLine& line);
  void Set(ScriptLine& line);
  void Delete(ScriptLine& line);
  void Pick(ScriptLine& line);
  void Tap(ScriptLine& line);
  void Press(ScriptLine& line);
  void Release(ScriptLine& line);
  void Slide(ScriptLine& line);
  void Type(ScriptLine& line);
  void Copy(ScriptLine& line);
  void Paste(ScriptLine& line);
  void PressKey(ScriptLine& line);
  void Drag(ScriptLine& line);
  void Pinch(ScriptLine& line);
  void Network(ScriptLine& line);
  void ControlRelay(ScriptLine& line);
  void Lag(ScriptLine& line);
  void Place(ScriptLine& line);
  void Resize(ScriptLine& line);
  void WaitFor(ScriptLine& line);
  void Expect(ScriptLine& line);
  void ListControls(ScriptLine& line);
  void Shot(ScriptLine& line);
  void Monkey(ScriptLine& line);

  PlaythroughOptions options_;
  TemporaryFolder temporary_;
  std::unique_ptr<Display> display_;
  SharedRelay relay_;
  std::map<std::string, Player> players_;
  std::string current_;
  Clock::WallTime wallTime_ = AppOptions().wallTime;
  int nextFinger_ = 0;
  std::atomic<uint64_t> frames_ = 0;
};

}  // namespace palun
