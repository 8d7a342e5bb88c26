#pragma once

#include <memory>

#include "engine/core/result.h"
#include "engine/render/draw_state.h"
#include "engine/render/image.h"

namespace palun {

class App;

struct DisplayOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool offscreen = false;  // no window: for screenshots and benchmarks
  std::string title;
};

struct FrameStats {
  // What one part of a frame cost the game's thread: its processor time, the driver's work on it
  // included, and the triangles it sent.
  struct Part {
    double threadMs = 0;
    size_t triangles = 0;
  };

  int drawCalls = 0;  // the shadow pass and the overlay included
  size_t triangles = 0;
  Part gathering;  // what to draw, from the scene, and the overlay's painting
  Part shadowMap, scene, overlay;
  // The states drawn with for the first time in this graphics context, each of which the driver made
  // code for in the middle of the frame.
  std::vector<DrawState> firstDrawnWith;
};

// The window, its graphics context and the renderer. One per process; it can draw any App.
class Display {
 public:
  // Fails with a line that tells the player what to do.
  static Result<std::unique_ptr<Display>> Open(const DisplayOptions& options);
  ~Display();

  // Runs the App in real time until it or the player asks to quit.
  void Run(App& app);

  // Draws the App's scene and overlay at its screenSize. Call it from RunFrame's `draw`.
  FrameStats Draw(App& app);
  // Draws the next frame as the game's own loop does: the frame before it is shown once this one's
  // shadow map and overlay are on their way, so that the drawing threads finish the last picture
  // while this one is simulated and gathered. Without a window, showing is waiting for it.
  FrameStats DrawNext(App& app);
  FrameStats LastFrame() const;
  // Waits until the drawing is finished.
  void Finish();
  // Draws, and returns the picture.
  Image Capture(App& app);

 private:
  Display();

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace palun
