#pragma once

#include "engine/core/handle.h"

namespace palun {

class App;

// A service that takes part in every frame: the network client, the UI, the audio mixer.
class System : public Tracked {
 public:
  explicit System(App& app);
  virtual ~System() = default;

  App& GetApp() const { return app_; }

  // At the start of a frame: every system's OnReceive, then every system's OnInput.
  virtual void OnReceive() {}
  virtual void OnInput() {}
  // After the late updates, before drawing.
  virtual void OnPresent() {}
  // The old scene is still whole; the new scene's components have been created but not started.
  virtual void OnSceneUnloading() {}
  virtual void OnSceneLoaded() {}
  virtual void OnQuit() {}

 private:
  App& app_;
};

}  // namespace palun
