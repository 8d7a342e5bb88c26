#pragma once

#include <memory>
#include <vector>

#include "engine/system.h"

namespace palun {

// Makes the scene's AudioSources heard, from the place of the current camera. It only follows them: the
// game runs the same without one.
class AudioOutput : public System {
 public:
  static constexpr int kLoopbackRate = 44100;

  // Samples in -1..1.
  struct Mix {
    std::vector<float> left, right;
  };

  // Plays on the default sound device. Without one, logs a line and returns null.
  static AudioOutput* AttachDevice(App& app);
  // Plays into memory, for Listen. Null only if the mixer cannot do that.
  static AudioOutput* AttachLoopback(App& app);
  ~AudioOutput() override;

  // The next `seconds` of a loopback's mix; empty for a real device.
  Mix Listen(float seconds);

  void OnPresent() override;
  void OnSceneUnloading() override;

 private:
  class Mixer;

  AudioOutput(App& app, std::unique_ptr<Mixer> mixer);
  static AudioOutput* Attach(App& app, bool loopback);

  std::unique_ptr<Mixer> mixer_;
};

}  // namespace palun
