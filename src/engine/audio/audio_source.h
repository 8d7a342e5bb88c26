#pragma once

#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace palun {

// Plays a clip at its object. It keeps time by itself, so it starts and ends the same with or without a
// sound device; an output, if the App has one, follows it. Every field may be changed while it plays.
class AudioSource : public Component {
 public:
  // From the beginning. Does nothing without a clip or while hidden.
  void Play() {
    playing_ = clip && IsLive();
    position_ = 0;
    ++takes_;
  }
  // From where it was stopped, or from the beginning once it has ended.
  void Resume() {
    const float from = clip && position_ < clip->Seconds() ? position_ : 0;
    Play();
    position_ = from;
  }
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  // Seconds into the clip.
  float Position() const { return position_; }
  // Counts the calls of Play, so that an output notices a restart.
  int Takes() const { return takes_; }

  void OnEnable() override {
    if (playOnEnable) Play();
  }
  void OnDisable() override { Stop(); }
  void OnUpdate(float dt) override;

  AudioClipPtr clip;
  bool loop = false;
  bool playOnEnable = false;
  bool mute = false;
  float volume = 1;
  float pitch = 1;
  bool spatial = false;        // heard from its place, by the current camera
  float fullVolumeWithin = 5;  // metres
  // Metres. The volume falls as fullVolumeWithin over the distance (logarithmic on a decibel scale) out
  // to here, and holds beyond.
  float fadesUntil = std::numeric_limits<float>::infinity();

 private:
  bool playing_ = false;
  float position_ = 0;
  int takes_ = 0;
};

}  // namespace palun
