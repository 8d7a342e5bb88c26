/*
 * Decodes a sound file into a mono 16-bit AudioClip, or gives a Failure that says why it cannot.
 * LoadAudioClip rejects unusable paths first, then what the header declares, and only then has
 * ReadMono decode the samples under a cap taken from maxSeconds.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace palun {
namespace {

constexpr int kMinSampleRate = 1000;
constexpr int kMaxSampleRate = 192000;
constexpr int kMaxChannels = 8;
constexpr sf_count_t kBlockFrames = 4096;

// Reads until the data ends or passes `limit` samples. The length in the header is never trusted.
std::vector<int16_t> ReadMono(SNDFILE* sound, int channels, size_t limit) {
  std::vector<int16_t> samples;
  std::vector<float> block(kBlockFrames * channels);
  // May overshoot by up to a block: a count above `limit` is how the caller recognises a sound
  // that is too long.
  while (samples.size() <= limit) {
    const sf_count_t frames = sf_readf_float(sound, block.data(), kBlockFrames);
    if (frames <= 0) break;
    for (sf_count_t i = 0; i < frames; ++i) {
      const float* frame = &block[i * channels];
      const float mean = std::accumulate(frame, frame + channels, 0.0f) / channels;
      // Clamping would let a NaN through, and converting one to an integer is undefined. A stereo
      // frame of 0.5 and -0.1 has the mean 0.2 and is stored as 6553.
      samples.push_back(std::isnan(mean) ? 0
                                         : static_cast<int16_t>(std::clamp(mean, -1.0f, 1.0f) * INT16_MAX));
    }
  }
  return samples;
}

}  // namespace

Result<AudioClipPtr> LoadAudioClip(const std::filesystem::path& file, float maxSeconds) {
  const auto fail = [&](std::string_view reason) {
    return Failure{fmt::format("Cannot play {}: {}", file.filename().string(), reason)};
  };
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return fail("there is no such file");
  if (!std::filesystem::is_regular_file(file, error)) return fail("it is not a file");
  if (std::filesystem::file_size(file, error) == 0) return fail("the file is empty");

  // Opened by descriptor so that the content alone decides the format, never the extension.
  const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
  if (!stream) return fail("the file cannot be read");
  SF_INFO info{};
  // SF_FALSE leaves the descriptor to `stream`, which is declared first and so closes after the
  // decoder.
  const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sound(
      sf_open_fd(fileno(stream.get()), SFM_READ, &info, SF_FALSE), sf_close);
  if (!sound) return fail("it is damaged, or not a WAV, Ogg, FLAC or MP3 sound");
  if (info.samplerate < kMinSampleRate || info.samplerate > kMaxSampleRate) {
    return fail(fmt::format("a sample rate of {} Hz is not supported", info.samplerate));
  }
  if (info.channels > kMaxChannels) return fail(fmt::format("{} channels are too many", info.channels));

  // 600 seconds at 44100 Hz are 26460000 samples, more than a float can count exactly, hence the
  // double. A negative maxSeconds gives 0.
  const auto limit = static_cast<size_t>(std::max(0.0, double{maxSeconds} * info.samplerate));
  std::vector<int16_t> samples = ReadMono(sound.get(), info.channels, limit);
  if (samples.size() > limit) return fail(fmt::format("it is longer than {} seconds", maxSeconds));
  if (samples.empty() || sf_error(sound.get()) != SF_ERR_NO_ERROR) return fail("it is damaged or cut short");
  samples.shrink_to_fit();
  return std::make_shared<AudioClip>(AudioClip{file.stem().string(), info.samplerate, std::move(samples)});
}

}  // namespace palun
