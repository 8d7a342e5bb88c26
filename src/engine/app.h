#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/asset_cache.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/result.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/draw_state.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings_store.h"
#include "engine/system.h"

namespace palun {

class DataFolderLock;

// A scene load under way. It climbs to 0.9 and waits there until activation is allowed.
struct SceneLoad {
  static constexpr float kReady = 0.9f;

  std::string scene;
  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
};

struct AppOptions {
  std::filesystem::path dataFolder;  // empty: nothing is kept on disk
  uint64_t seed = 1;
  Vec2 screenSize{1280, 720};
  Clock::WallTime wallTime = std::chrono::sys_days{std::chrono::year{2025} / 6 / 1};
  bool verbose = false;
};

// One whole game. It needs no window or sound, and shares nothing with other Apps in the process.
// Told as a scene starts to be built, which takes the game thread a while: the display has the driver
// make its code for what the scene will draw with meanwhile, on another thread.
class SceneWarmUp {
 public:
  virtual ~SceneWarmUp() = default;
  virtual void Begin(std::span<const DrawState> drawsWith) = 0;
};

class App {
 public:
  using SceneBuilder = std::function<void(Scene&)>;

  // Fails when the data folder cannot be written or belongs to a running game.
  static Result<std::unique_ptr<App>> Create(const AppOptions& options = {});
  // Sends no OnQuit and does not save: call Quit first for an orderly end.
  ~App();

  Scene& GetScene() const { return *scene_; }
  SettingsStore& Store() const { return *store_; }
  Log& GetLog() const { return *log_; }
  Input& GetInput() { return input_; }
  Clock& GetClock() { return clock_; }
  Random& GetRandom() { return random_; }
  AssetCache& Assets() { return assets_; }
  HandleTable& Handles() { return handles_; }
  const std::filesystem::path& DataFolder() const { return dataFolder_; }
  Vec2 screenSize;  // pixels

  // Services outlive scenes, and are destroyed in the reverse order of their making.

  // Makes `service` the answer for T, which is usually an interface.
  template <class T>
  T& Provide(std::shared_ptr<T> service) {
    if constexpr (std::is_base_of_v<System, T>) {
      systems_.push_back(service.get());
    } else if constexpr (std::is_polymorphic_v<T>) {
      if (auto* system = dynamic_cast<System*>(service.get())) systems_.push_back(system);
    }
    servicesByType_[typeid(T)] = service.get();
    services_.push_back(service);
    return *service;
  }
  // Makes a service that has been provided the answer for one of its interfaces too.
  template <class T>
  void Alias(T& service) {
    servicesByType_[typeid(T)] = &service;
  }
  template <class T>
  T* FindService() const {
    const auto found = servicesByType_.find(typeid(T));
    return found == servicesByType_.end() ? nullptr : static_cast<T*>(found->second);
  }
  // The provided T; failing that a new one, made from the App or from nothing.
  template <class T>
  T& Service() {
    if (T* found = FindService<T>()) return *found;
    if constexpr (std::is_constructible_v<T, App&> && !std::is_aggregate_v<T>) {
      return Provide(std::make_shared<T>(*this));
    } else if constexpr (std::is_default_constructible_v<T>) {
      return Provide(std::make_shared<T>());
    } else {
      FailForMissingService(typeid(T).name());
    }
  }

  // Scenes

  // `drawsWith`: the states its first frame draws with that other scenes may not have drawn with.
  void AddScene(std::string name, SceneBuilder builder, std::vector<DrawState> drawsWith = {});
  bool HasScene(std::string_view name) const { return builders_.contains(name); }
  std::vector<std::string> SceneNames() const;
  // Replaces the scene at the start of the next frame. An unknown name is logged and ignored.
  void LoadScene(std::string_view name);
  // The same over a few frames, with progress. Null for an unknown name.
  std::shared_ptr<SceneLoad> LoadSceneInBackground(std::string_view name);
  bool IsLoadingScene() const { return load_ != nullptr; }

  // Running

  // One frame, `realSeconds` after the previous one. `draw` is called when the picture is final.
  void RunFrame(float realSeconds, const std::function<void()>& draw = {});
  // The game went to the background, or came back.
  void SetPaused(bool paused);
  // Asks whoever runs the frames to call Quit and stop.
  bool quitRequested = false;
  // Tells components and systems, then saves the store.
  void Quit();

 private:
  explicit App(const AppOptions& options);

  [[noreturn]] static void FailForMissingService(const char* type);
  void AdvanceClock(float realSeconds);
  void AdvanceSceneLoad();
  void UnloadScene();
  void RunPhysics();
  void TellSystems(void (System::*call)());

  HandleTable handles_;  // first, so that it is destroyed last
  std::filesystem::path dataFolder_;
  std::unique_ptr<DataFolderLock> lock_;
  std::unique_ptr<Log> log_;
  std::unique_ptr<SettingsStore> store_;
  Input input_;
  Clock clock_;
  Random random_;
  AssetCache assets_;

  std::vector<std::shared_ptr<void>> services_;
  std::unordered_map<std::type_index, void*> servicesByType_;
  std::vector<System*> systems_;

  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::map<std::string, std::vector<DrawState>, std::less<>> drawStates_;
  std::shared_ptr<SceneLoad> load_;
  std::unique_ptr<Scene> scene_;
  double unsimulatedTime_ = 0;
};

}  // namespace palun
