#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/result.h"

namespace palun {

// Mono samples.
struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<int16_t> samples;

  float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

// WAV, Ogg, FLAC or MP3, mixed down to mono. Fails on a sound longer than maxSeconds.
// A file that stops early gives what it holds, unless that is nothing or its decoder reports damage.
Result<AudioClipPtr> LoadAudioClip(const std::filesystem::path& file, float maxSeconds = 600);

}  // namespace palun
