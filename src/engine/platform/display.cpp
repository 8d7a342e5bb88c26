#include "engine/platform/display.h"

#include <SDL.h>
#include <malloc.h>

#include <thread>

#include "engine/app.h"
#include "engine/render/gl/renderer.h"

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

namespace palun {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kSmallestWidth = 640, kSmallestHeight = 360;

// A software driver allocates and frees megabytes every frame. By default the allocator hands them
// back to the kernel each time, which more than doubles the frame time.
void KeepFreedMemory() {
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_TOP_PAD, 64 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

// The graphics driver keeps some tables in globals for good. Once it is unloaded they would look like
// leaks, so under the sanitizer it stays.
void PinDriverForLeakCheck() {
#ifdef __SANITIZE_ADDRESS__
  std::vector<std::string> libraries;
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
      },
      &libraries);
  for (const std::string& name : libraries) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

Result<> StartVideo(bool offscreen) {
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Without a window there is no event loop to turn a signal into a request to quit.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // SDL falls back to drawing nowhere without a word.
  const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
  if (!started || (!offscreen && (driver == "offscreen" || driver == "dummy"))) {
    return Failure{"There is no display. Start the game from a desktop, or set DISPLAY or WAYLAND_DISPLAY."};
  }
  return {};
}

struct Area {
  glm::ivec2 corner, size;
};

// The first display's, in the desktop's coordinates.
Area ScreenArea() {
  SDL_Rect bounds{0, 0, 1280, 720};
  SDL_GetDisplayBounds(0, &bounds);
  return {{bounds.x, bounds.y}, {bounds.w, bounds.h}};
}

void ReportPointer(const SDL_Event& event, App& app, Vec2 pixelsPerPoint) {
  Input& input = app.GetInput();
  const auto mouseAt = [&](int x, int y) {
    return Vec2(float(x) * pixelsPerPoint.x, app.screenSize.y - float(y) * pixelsPerPoint.y);
  };
  const auto fingerAt = [&] { return Vec2(event.tfinger.x, 1 - event.tfinger.y) * app.screenSize; };
  const auto finger = [&] { return static_cast<int>(event.tfinger.fingerId & 0xFFFFFF); };
  const bool leftButton = event.button.button == SDL_BUTTON_LEFT;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      input.ReportMouse(mouseAt(event.motion.x, event.motion.y));
      return input.ReportTouchMove(Input::kMouseId, mouseAt(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
      if (leftButton) input.ReportTouchDown(Input::kMouseId, mouseAt(event.button.x, event.button.y));
      if (event.button.button == SDL_BUTTON_RIGHT) input.ReportRightButton(true);
      return;
    case SDL_MOUSEBUTTONUP:
      if (leftButton) input.ReportTouchUp(Input::kMouseId, mouseAt(event.button.x, event.button.y));
      if (event.button.button == SDL_BUTTON_RIGHT) input.ReportRightButton(false);
      return;
    case SDL_MOUSEWHEEL: return input.ReportWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN: return input.ReportTouchDown(finger(), fingerAt());
    case SDL_FINGERMOTION: return input.ReportTouchMove(finger(), fingerAt());
    case SDL_FINGERUP: return input.ReportTouchUp(finger(), fingerAt());
    default: return;
  }
}

void ReportWindow(const SDL_WindowEvent& event, App& app) {
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) app.GetInput().ReleaseAll();
  if (event.event == SDL_WINDOWEVENT_MINIMIZED) app.SetPaused(true);
  if (event.event == SDL_WINDOWEVENT_RESTORED) app.SetPaused(false);
}

void PollEvents(SDL_Window* window, App& app) {
  glm::ivec2 pixels, points;
  SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
  SDL_GetWindowSize(window, &points.x, &points.y);
  app.screenSize = glm::max(pixels, 1);
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: app.quitRequested = true; break;
      case SDL_WINDOWEVENT: ReportWindow(event.window, app); break;
      case SDL_TEXTINPUT: app.GetInput().ReportText(event.text.text); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        app.GetInput().ReportKey(static_cast<Key>(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        break;
      default: ReportPointer(event, app, app.screenSize / Vec2(glm::max(points, 1)));
    }
  }
}

}  // namespace

struct Display::State {
  ~State() {
    EndWarmUp();
    for (const std::weak_ptr<WarmUpFor>& app : warmUps) {
      if (const auto alive = app.lock()) alive->display = nullptr;
    }
    renderer.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // While the game thread builds a scene, a thread of its own draws with the states the scene will
  // draw with, so that the driver makes its code for them then rather than in the scene's first
  // frame. The graphics context goes over to that thread until the display next draws.
  void BeginWarmUp(std::span<const DrawState> drawsWith, Log& log) {
    EndWarmUp();
    if (!renderer->NeedsWarmUp(drawsWith)) return;
    warmUpStates.assign(drawsWith.begin(), drawsWith.end());
    warmUpLog = &log;
    SDL_GL_MakeCurrent(window, nullptr);
    // A thread of SDL's own: SDL keeps the current context in memory of the thread's, which only its
    // own threads give back when they end.
    warmUp = SDL_CreateThread(
        [](void* display) {
          auto& state = *static_cast<State*>(display);
          if (SDL_GL_MakeCurrent(state.window, state.context) != 0) return 0;
          state.renderer->WarmUp(state.warmUpStates, state.warmUpThreadLog);
          SDL_GL_MakeCurrent(state.window, nullptr);
          return 0;
        },
        "warm-up", this);
    if (!warmUp)
      warmUpThreadLog.Write(LogLevel::Warning, fmt::format("No warm-up thread: {}", SDL_GetError()));
  }
  void EndWarmUp() {
    if (!warmUpLog) return;
    if (warmUp) SDL_WaitThread(std::exchange(warmUp, nullptr), nullptr);
    SDL_GL_MakeCurrent(window, context);
    for (const std::string& line : warmUpThreadLog.Lines(LogLevel::Warning))
      warmUpLog->Write(LogLevel::Error, line);
    warmUpThreadLog.ForgetLines();
    warmUpLog = nullptr;
  }

  // Before drawing the App: the context comes back from any warm-up, and the App learns to tell the
  // display of the scenes it builds.
  void TakeBack(App& app) {
    EndWarmUp();
    if (app.FindService<SceneWarmUp>()) return;
    std::erase_if(warmUps, [](const auto& warmUp) { return warmUp.expired(); });
    auto warmUp = std::make_shared<WarmUpFor>(*this, app.GetLog());
    app.Provide<SceneWarmUp>(warmUp);
    warmUps.emplace_back(warmUp);
  }

  // What an App tells the display as it builds a scene.
  struct WarmUpFor final : SceneWarmUp {
    WarmUpFor(State& display, Log& log) : display(&display), log(log) {}
    ~WarmUpFor() override {
      if (display && display->warmUpLog == &log) display->EndWarmUp();
    }
    void Begin(std::span<const DrawState> drawsWith) override {
      if (display) display->BeginWarmUp(drawsWith, log);
    }
    State* display;
    Log& log;
  };

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::optional<Renderer> renderer;
  bool offscreen = false;
  bool pictureUnshown = false;                    // DrawNext's last frame
  std::vector<std::weak_ptr<WarmUpFor>> warmUps;  // one for each App drawn
  SDL_Thread* warmUp = nullptr;
  std::vector<DrawState> warmUpStates;
  Log warmUpThreadLog;  // the game's log belongs to the game thread
  Log* warmUpLog = nullptr;
};

Display::Display() : state_(std::make_unique<State>()) {}
Display::~Display() = default;

Result<std::unique_ptr<Display>> Display::Open(const DisplayOptions& options) {
  KeepFreedMemory();
  std::unique_ptr<Display> display(new Display());
  State& state = *display->state_;
  state.offscreen = options.offscreen;
  if (const Result<> video = StartVideo(options.offscreen); !video) return Failure{video.Error()};

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS : 0);
  // Only a window manager makes a window fill the screen when asked to; without one, the window has to be
  // as large as the screen from the start.
  const Area area = options.fullscreen ? ScreenArea()
                                       : Area{{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED},
                                              {options.width, options.height}};
  state.window =
      SDL_CreateWindow(options.title.c_str(), area.corner.x, area.corner.y, area.size.x, area.size.y, flags);
  if (state.window) state.context = SDL_GL_CreateContext(state.window);
  if (!state.context) {
    return Failure{
        fmt::format("OpenGL ES 3.0 is not available ({}). Install your graphics driver, or libgl1-mesa-dri.",
                    SDL_GetError())};
  }
  SDL_SetWindowMinimumSize(state.window, kSmallestWidth, kSmallestHeight);
  SDL_GL_SetSwapInterval(1);
  state.renderer.emplace();
  PinDriverForLeakCheck();
  return display;
}

void Display::Run(App& app) {
  const std::function<void()> draw = [&] { DrawNext(app); };
  for (auto previous = SteadyClock::now(); !app.quitRequested;) {
    const auto now = SteadyClock::now();
    PollEvents(state_->window, app);
    app.RunFrame(std::chrono::duration<float>(now - std::exchange(previous, now)).count(), draw);
    const int frameRate = std::max(app.GetClock().targetFrameRate, 1);
    std::this_thread::sleep_until(now + std::chrono::microseconds(1'000'000 / frameRate));
  }
}

FrameStats Display::Draw(App& app) {
  state_->TakeBack(app);
  state_->pictureUnshown = false;
  return state_->renderer->Draw(app);
}

FrameStats Display::DrawNext(App& app) {
  State& state = *state_;
  state.TakeBack(app);
  const auto show = [&] {
    if (!std::exchange(state.pictureUnshown, false)) return;
    if (state.offscreen) return glFinish();
    state.renderer->CopyToWindow();
    SDL_GL_SwapWindow(state.window);
  };
  // A graphics card queues frames of its own accord: there the picture is shown as soon as it is sent.
  const bool overlap = state.renderer->IsSoftware();
  FrameStats drawn = state.renderer->Draw(app, overlap ? show : std::function<void()>());
  state.pictureUnshown = true;
  if (!overlap) show();
  return drawn;
}

FrameStats Display::LastFrame() const {
  state_->EndWarmUp();
  return state_->renderer->LastFrame();
}

void Display::Finish() {
  state_->EndWarmUp();
  glFinish();
}

Image Display::Capture(App& app) {
  Draw(app);
  return state_->renderer->ReadPixels();
}

}  // namespace palun
