/*
 * Runs one game: sets up its log, store and services, switches scenes and drives every frame in a
 * fixed order. Create makes the parts, and RunFrame is then called with the real time that has
 * passed. A scene request just leaves a SceneLoad in load_, which the start of a later frame turns
 * into a new scene_, so no scene is replaced in the middle of its own frame. Time goes from
 * AdvanceClock into clock_, and from there to components as dt and to physics through
 * unsimulatedTime_.
 */
#include "engine/app.h"

#include "engine/physics/physics.h"
#include "engine/scene/interpolation.h"
#include "engine/scene/scheduler.h"
#include "engine/storage/files.h"

namespace palun {
namespace {

// After a longer hitch the game slows down instead of piling up physics steps.
constexpr float kLongestFrame = 0.1f;
// Scenes are built in one go when they are activated. Progress only paces the loading screen, so
// that it has been drawn by then.
constexpr float kProgressPerFrame = 0.15f;

}  // namespace

App::App(const AppOptions& options)
    : screenSize(options.screenSize), dataFolder_(options.dataFolder), random_(options.seed) {
  clock_.wallTime = options.wallTime;
  // There is an empty scene from the start, so GetScene and UnloadScene need no check for null.
  scene_ = std::make_unique<Scene>(*this, "");
}

Result<std::unique_ptr<App>> App::Create(const AppOptions& options) {
  std::unique_ptr<App> app(new App(options));
  if (options.dataFolder.empty()) {
    app->log_ = std::make_unique<Log>(std::filesystem::path(), options.verbose);
    app->store_ = std::make_unique<SettingsStore>(*app->log_);
    return app;
  }
  // The lock comes before the log and the store, so a second game on the same folder fails before
  // it opens either file.
  auto lock = DataFolderLock::Acquire(options.dataFolder);
  if (!lock) return Failure{lock.Error()};
  app->lock_ = std::move(*lock);
  app->log_ = std::make_unique<Log>(options.dataFolder / "palunsim.log", options.verbose);
  auto store = SettingsStore::Open(options.dataFolder / "settings.db", *app->log_);
  if (!store) return Failure{store.Error()};
  app->store_ = std::move(*store);
  return app;
}

App::~App() {
  // The scene goes first, while the systems that are told of its unloading still exist.
  UnloadScene();
  systems_.clear();
  while (!services_.empty()) {
    // Taken off the list first: its destructor may still use the older services.
    const std::shared_ptr<void> service = std::move(services_.back());
    services_.pop_back();
    std::erase_if(servicesByType_, [&](const auto& entry) { return entry.second == service.get(); });
  }
}

void App::FailForMissingService(const char* type) {
  fmt::print(stderr, "No service was provided for {}\n", type);
  std::abort();
}

void App::AddScene(std::string name, SceneBuilder builder, std::vector<DrawState> drawsWith) {
  drawStates_[name] = std::move(drawsWith);
  builders_[std::move(name)] = std::move(builder);
}

std::vector<std::string> App::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders_) names.push_back(name);
  return names;
}

void App::LoadScene(std::string_view name) {
  if (const auto load = LoadSceneInBackground(name)) load->progress = SceneLoad::kReady;
}

std::shared_ptr<SceneLoad> App::LoadSceneInBackground(std::string_view name) {
  if (!HasScene(name)) {
    log_->Error("There is no scene named '{}'.", name);
    return nullptr;
  }
  // A newer request replaces a pending one, whose holder then never sees isDone turn true.
  load_ = std::make_shared<SceneLoad>(SceneLoad{std::string(name)});
  return load_;
}

void App::AdvanceSceneLoad() {
  if (!load_) return;
  // From 0 the climb takes six frames of 0.15 to reach 0.9, and the seventh activates the scene if
  // that is allowed.
  if (load_->progress < SceneLoad::kReady || !load_->allowActivation) {
    load_->progress = std::min(load_->progress + kProgressPerFrame, SceneLoad::kReady);
    return;
  }
  // Cleared before the build, so that a load requested by the builder itself is kept for the next
  // frame.
  const std::shared_ptr<SceneLoad> load = std::exchange(load_, nullptr);
  if (auto* warmUp = FindService<SceneWarmUp>()) warmUp->Begin(drawStates_.at(load->scene));
  UnloadScene();
  scene_ = std::make_unique<Scene>(*this, load->scene);
  // Only a scene's own controls can lift a pause, so none carries over.
  clock_.timeScale = 1;
  unsimulatedTime_ = 0;
  scene_->Build([&] { builders_.at(load->scene)(*scene_); });
  load->progress = 1;
  load->isDone = true;
  TellSystems(&System::OnSceneLoaded);
}

void App::UnloadScene() {
  TellSystems(&System::OnSceneUnloading);
  scene_->DestroyAll();
}

void App::RunFrame(float realSeconds, const std::function<void()>& draw) {
  AdvanceClock(realSeconds);
  AdvanceSceneLoad();
  // Taken after AdvanceSceneLoad, which may have replaced the scene.
  Scene& scene = *scene_;
  Scheduler& scheduler = scene.GetScheduler();
  const float dt = clock_.frameTime;

  input_.BeginFrame();
  TellSystems(&System::OnReceive);
  TellSystems(&System::OnInput);
  scene.StartPending();
  RunPhysics();
  scene.Update(dt);
  scheduler.Resume(Scheduler::Moment::AfterUpdate);
  scheduler.AdvanceTweens(dt);
  scene.Animate(dt);
  scene.LateUpdate(dt);
  TellSystems(&System::OnPresent);
  if (draw) draw();
  scheduler.Resume(Scheduler::Moment::EndOfFrame);
  scene.DestroyDoomed();
}

void App::AdvanceClock(float realSeconds) {
  ++clock_.frame;
  // A hitch of 2.5 s at a time scale of 1 moves the game by 0.1 s, while wallTime gets the full
  // 2.5 s.
  clock_.realFrameTime = std::clamp(realSeconds, 0.0f, kLongestFrame);
  clock_.frameTime = clock_.realFrameTime * clock_.timeScale;
  clock_.realTime += clock_.realFrameTime;
  clock_.time += clock_.frameTime;
  clock_.wallTime +=
      std::chrono::round<Clock::WallTime::duration>(std::chrono::duration<double>(realSeconds));
}

void App::RunPhysics() {
  unsimulatedTime_ += clock_.frameTime;
  // With 2.4 steps' worth of time pending, two steps run and 0.4 is left, which Show gets as its
  // fraction.
  for (; unsimulatedTime_ >= kPhysicsStep; unsimulatedTime_ -= kPhysicsStep) {
    scene_->StartPending();
    scene_->ForEachLive<Interpolation>([](Interpolation& smoothed) { smoothed.BeforeStep(); });
    scene_->StepComponents(kPhysicsStep);
    if (Physics* physics = FindService<Physics>()) physics->Step(kPhysicsStep);
    scene_->GetScheduler().Resume(Scheduler::Moment::AfterPhysicsStep);
  }
  const auto fraction = static_cast<float>(unsimulatedTime_ / kPhysicsStep);
  scene_->ForEachLive<Interpolation>([&](Interpolation& smoothed) { smoothed.Show(fraction); });
}

void App::SetPaused(bool paused) {
  scene_->Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void App::Quit() {
  scene_->Broadcast([](Component& component) { component.OnQuit(); });
  TellSystems(&System::OnQuit);
  // Saved last, so that what components and systems write to the store in OnQuit is kept.
  store_->Save();
}

void App::TellSystems(void (System::*call)()) {
  // By index, since a call may provide a new system, and the growth of systems_ would invalidate
  // iterators.
  for (size_t i = 0; i < systems_.size(); ++i) (systems_[i]->*call)();
}

}  // namespace palun
