/*
 * Runs a text script against real games: Run cuts it into lines, Execute finds the command for the
 * first word, and the command takes its arguments from the rest. Time passes in Advance, which
 * steps the relay and then the running games of all players by one frame, so commands that need
 * the game to react call it. Commands act on the player named by current_, whose device and launch
 * count outlast a game. A failure is thrown as a PlayError, which Run turns into a result with the
 * line's number and text.
 */
#include "playthrough/playthrough.h"

#include <thread>

#include "engine/net/net_client.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/display.h"
#include "engine/render/graphics_settings.h"
#include "launch/launch.h"
#include "launch/screen_size.h"
#include "playthrough/conditions.h"
#include "playthrough/monkey.h"
#include "playthrough/screen_probe.h"
#include "services/device.h"
#include "services/file_picker.h"

namespace palun {
namespace {

constexpr int kFramesPerSecond = 60;

template <class T>
T OrThrow(Result<T> result) {
  if (!result) throw PlayError(result.Error());
  return std::move(*result);
}

// The clamp keeps the product within an int, at most 60,000,000 frames. Rounds to the nearest
// frame: 0.5 seconds are 30 frames, 0.02 are 1 and 0.005 are none.
int FramesIn(double seconds) {
  return static_cast<int>(std::lround(std::clamp(seconds, 0.0, 1e6) * kFramesPerSecond));
}

}  // namespace

// A network that the script switches, and a browser that only leaves a line in the log.
struct Playthrough::Device : Reachability, Browser {
  bool IsReachable() override { return online; }
  bool Open(const std::string& url) override {
    log->Info("Browser: {}", url);
    return true;
  }

  // Belongs to the player and not to a game, so `network off` lasts through a restart or a kill.
  bool online = true;
  Log* log = nullptr;
};

Playthrough::Playthrough(PlaythroughOptions options) : options_(std::move(options)) {}
Playthrough::~Playthrough() = default;

Result<> Playthrough::Run(std::string_view script) {
  for (int number = 1; !script.empty(); ++number) {
    const std::string_view text = script.substr(0, script.find('\n'));
    script.remove_prefix(std::min(text.size() + 1, script.size()));
    try {
      // Splitting can throw too, on an open quotation mark. Blank lines and comments have no
      // words: they are skipped but counted.
      ScriptLine line(text);
      if (!line.AtEnd()) Execute(line);
    } catch (const PlayError& error) {
      return Failure{fmt::format("line {}: {}: {}", number, text, error.what())};
    }
  }
  return {};
}

void Playthrough::Execute(ScriptLine& line) {
  using P = Playthrough;
  constexpr std::pair<std::string_view, void (P::*)(ScriptLine&)> kCommands[] = {
      {"start", &P::Start},     {"restart", &P::Restart},
      {"kill", &P::Kill},       {"player", &P::SwitchPlayer},
      {"set", &P::Set},         {"delete", &P::Delete},
      {"tap", &P::Tap},         {"press", &P::Press},
      {"release", &P::Release}, {"slide", &P::Slide},
      {"type", &P::Type},       {"key", &P::PressKey},
      {"drag", &P::Drag},       {"pinch", &P::Pinch},
      {"network", &P::Network}, {"place", &P::Place},
      {"size", &P::Resize},     {"wait", &P::WaitFor},
      {"expect", &P::Expect},   {"controls", &P::ListControls},
      {"shot", &P::Shot},       {"relay", &P::ControlRelay},
      {"copy", &P::Copy},       {"paste", &P::Paste},
      {"pick", &P::Pick},       {"lag", &P::Lag},
      {"monkey", &P::Monkey},
  };
  // Accept takes the word only if it matches, so the command starts at its first argument.
  // Leftover words are found after the command has run, so its effects stay.
  for (const auto& [word, command] : kCommands) {
    if (!line.Accept(word)) continue;
    (this->*command)(line);
    return line.ExpectEnd();
  }
  throw PlayError("there is no such command");
}

// Makes the player and its device on first use, so `network off` works before the first `start`.
Playthrough::Player& Playthrough::Current() {
  Player& player = players_[current_];
  if (!player.device) player.device = std::make_shared<Device>();
  return player;
}

App& Playthrough::Game() {
  if (!Current().game) throw PlayError("the game is not running");
  return *Current().game;
}

// The first player, who has no name, uses the base itself; `player bob` uses players/bob below it.
std::filesystem::path Playthrough::DataFolder() const {
  const std::filesystem::path& base = options_.dataFolder.empty() ? temporary_.Path() : options_.dataFolder;
  return current_.empty() ? base : base / "players" / current_;
}

void Playthrough::Advance(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
    if (!options_.servers.empty()) std::this_thread::sleep_for(kFrame);
    wallTime_ += kFrame;
    ++frames_;
    relay_.Update(1.0 / kFramesPerSecond);
    // One frame for everyone's game, so players stay in step whoever is current. A game that asks
    // to quit is ended here, and Game() throws for it from then on.
    for (auto& [name, player] : players_) {
      if (player.game) player.game->RunFrame(1.0f / kFramesPerSecond);
      if (!player.game || !player.game->quitRequested) continue;
      player.game->Quit();
      player.game.reset();
    }
  }
}

Object& Playthrough::FindObject(const std::string& query) {
  const std::vector<Object*> found = FindObjects(Game().GetScene(), query);
  if (found.empty()) throw PlayError(fmt::format("{} has no {}", Game().GetScene().Name(), query));
  return *found.front();
}

void Playthrough::Start(ScriptLine& line) {
  Player& player = Current();
  if (player.game) throw PlayError("the game is running already");
  const auto prepare = [&](App& app) {
    player.device->log = &app.GetLog();
    app.Provide<Reachability>(player.device);
    app.Provide<Browser>(player.device);
    app.Provide<FilePicker>(std::make_shared<FileBrowser>(options_.scriptFolder / "files"));
    // relay_ is asked for its address when the game looks for it, and starts then unless it
    // already has.
    if (options_.servers.empty())
      app.Service<NetClient>().locateRelay = [this](auto) { return relay_.Address(); };
    if (options_.prepare) options_.prepare(app);
  };
  // Each player and each launch draws its own random numbers.
  const uint64_t name = current_.empty() ? 0 : std::hash<std::string>()(current_);
  // With seed 1 the unnamed player's launches get 1, 1001 and 2001.
  const uint64_t seed = options_.seed + name + 1000 * player.launches++;
  player.game = OrThrow(LaunchGame({.app = {DataFolder(), seed, options_.screenSize, wallTime_},
                                    .scene = line.AtEnd() ? "" : line.Word(),
                                    .servers = options_.servers,
                                    .prepare = prepare}));
  player.held.clear();
  Advance(1);
}

void Playthrough::Restart(ScriptLine& line) {
  Game().Quit();
  Current().game.reset();
  Start(line);
}

// Drops the game without the Quit that Restart calls first.
void Playthrough::Kill(ScriptLine&) {
  if (!std::exchange(Current().game, nullptr)) throw PlayError("the game is not running");
}

void Playthrough::SwitchPlayer(ScriptLine& line) {
  const std::string name = line.Word();
  // The name becomes a folder in DataFolder, so separators and dots are refused.
  if (!std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c); })) {
    throw PlayError("a player's name is letters and digits");
  }
  current_ = name;
}

void Playthrough::Set(ScriptLine& line) {
  // With no game running, an App is made on the same data folder just to reach its store.
  const std::unique_ptr<App> idle =
      Current().game ? nullptr : OrThrow(App::Create({.dataFolder = DataFolder()}));
  SettingsStore& store = (idle ? *idle : Game()).Store();
  const std::string key = line.Word();
  // Asked before Word, which moves on to the next word. Quotes and dots decide the type: `"5"` is
  // stored as a string, `5.0` as a float and `5` as an int.
  const bool quoted = line.NextIsQuoted();
  const std::string value = line.Word();
  if (quoted) {
    store.SetString(key, value);
  } else if (value.find('.') != std::string::npos) {
    store.SetFloat(key, static_cast<float>(ParseNumber(value)));
  } else {
    store.SetInt(key, static_cast<int>(std::clamp<double>(ParseNumber(value), INT32_MIN, INT32_MAX)));
  }
  store.Save();
}

void Playthrough::Delete(ScriptLine& line) {
  const std::filesystem::path name = line.Word();
  if (name != name.filename()) throw PlayError("only a file in the data folder itself can be deleted");
  if (std::error_code error; !std::filesystem::remove(DataFolder() / name, error))
    throw PlayError("there is no such file");
}

void Playthrough::Pick(ScriptLine& line) {
  auto& picker = Game().Service<FilePicker>();
  if (!picker.IsBusy()) throw PlayError("no picker is open");
  FilePicker::Choice choice;
  if (!line.Accept("cancel")) {
    // A file is looked for in the working folder, then beside the script, then in the game's data.
    const std::filesystem::path name = line.Word();
    std::error_code ignored;
    choice = name;
    for (const std::filesystem::path& folder : {options_.scriptFolder, DataFolder()}) {
      // The first place that has the file wins. If none has it, the choice is the path in the data
      // folder.
      if (!exists(*choice, ignored)) choice = folder / name;
    }
  }
  picker.Answer(choice);
  Advance(2);
}

void Playthrough::Network(ScriptLine& line) {
  Current().device->online = line.Either("on", "off");
  Advance(1);
}

void Playthrough::Lag(ScriptLine& line) {
  SimulatedLag lag;
  if (!line.Accept("off")) {
    // `lag 100 20 5` means 0.1 s of delay, 0.02 s of jitter and a loss of 0.05.
    lag.delay = line.Number() / 1000;
    lag.jitter = line.Number() / 1000;
    lag.loss = line.Number() / 100;
  }
  if (!Game().Service<NetClient>().SetSimulatedLag(lag)) throw PlayError("that lag cannot be set");
}

void Playthrough::ControlRelay(ScriptLine& line) {
  if (line.Accept("start")) {
    relay_.Start();
  } else if (line.Either("stop", "freeze")) {
    relay_.Stop();
  } else {
    relay_.Freeze();
  }
}

void Playthrough::Place(ScriptLine& line) {
  Object& object = FindObject(line.Word());
  // Braces evaluate from left to right, so the words are read as x, y and z; the turn comes
  // fourth.
  const Vec3 position{line.Float(), line.Float(), line.Float()};
  object.SetWorldPose({position, Euler(0, line.Float(), 0)});
  if (auto* body = object.Get<RigidBody>()) body->Stop();
  // A bike keeps its heading on a child.
  if (Object* frame = object.FindChild("Rotator")) frame->SetLocalRotation(kIdentity);
  Advance(1);
}

void Playthrough::Resize(ScriptLine& line) {
  options_.screenSize = OrThrow(ParseScreenSize(line.Word()));
  if (Current().game) Game().screenSize = options_.screenSize;
  Advance(1);
}

void Playthrough::WaitFor(ScriptLine& line) { Advance(FramesIn(line.Number())); }

void Playthrough::Expect(ScriptLine& line) {
  int frames = line.Accept("within") ? FramesIn(line.Number()) : 0;
  const Condition condition = ParseCondition(line);
  // Checks once before any frame and again after each: `within 0.5` allows 30 frames and 31
  // checks, and without `within` there is one. Game() is called anew each time, since the game may
  // quit in Advance.
  for (Finding finding = condition(Game()); !finding.holds; finding = condition(Game())) {
    if (frames-- == 0) throw PlayError("found " + finding.found);
    Advance(1);
  }
}

void Playthrough::Monkey(ScriptLine& line) {
  const double seconds = line.Number();
  PlayAtRandom(*this, seconds, line.AtEnd() ? options_.seed : static_cast<uint64_t>(line.Number()));
}

void Playthrough::Shot(ScriptLine& line) {
  const std::filesystem::path file = options_.outFolder / (line.Word() + ".png");
  if (!display_) display_ = OrThrow(Display::Open({.offscreen = true}));
  std::optional<Quality>& quality = Game().Service<GraphicsSettings>().chosen;
  // A game with no quality of its own is drawn at High; the setting is put back after the picture,
  // so that the shot does not choose one for the player.
  const std::optional<Quality> chosen = std::exchange(quality, quality.value_or(Quality::High));
  const Image picture = display_->Capture(Game());
  quality = chosen;
  std::error_code ignored;  // writing the file reports it
  std::filesystem::create_directories(options_.outFolder, ignored);
  OrThrow(WriteFile(file, OrThrow(EncodePng(picture))));
}

}  // namespace palun
