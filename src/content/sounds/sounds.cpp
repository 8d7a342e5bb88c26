#include "content/sounds/sounds.h"

#include <array>
#include <complex>
#include <numeric>
#include <span>

#include "engine/app.h"

namespace palun {
namespace {

constexpr int kRate = 44100;
constexpr float kPeak = 0.7f;  // of full scale: room for the overshoot of resampling

using Wave = std::vector<float>;

size_t Samples(float seconds) { return static_cast<size_t>(seconds * kRate); }

// Something that rings when struck: a pipe, a gear, a bell.
struct Resonance {
  float hertz;
  float decay;  // seconds to fall to 1/e
  float gain;
};

enum class Ending { Fades, Loops };

// The sound of `resonances` driven by `drive`. A loop's tail rings on into its start, so it has no seam.
Wave Ring(const Wave& drive, std::span<const Resonance> resonances, Ending ending) {
  constexpr float kDecaysToSilence = 12;
  constexpr float kBias = 1e-12f;  // keeps a dying ring out of the slow denormal range
  Wave sound(drive.size());
  for (const Resonance& resonance : resonances) {
    const auto turn = std::polar(std::exp(-1 / (resonance.decay * kRate)), 2 * kPi * resonance.hertz / kRate);
    std::complex<float> state;
    const auto step = [&](float push) {
      state = state * turn + (push + kBias);
      return state.imag() * resonance.gain;
    };
    if (ending == Ending::Loops) {
      const size_t tail = std::min(drive.size(), Samples(resonance.decay * kDecaysToSilence));
      for (const float push : std::span(drive).last(tail)) step(push);
    }
    for (size_t i = 0; i < drive.size(); ++i) sound[i] += step(drive[i]);
  }
  return sound;
}

void Normalize(Wave& wave) {
  const auto [low, high] = std::ranges::minmax(wave);
  const float scale = 1 / std::max(-low, high);
  for (float& sample : wave) sample *= scale;
}

// Rounds off the peaks, which makes a sound fuller and harsher.
void Saturate(Wave& wave, float amount) {
  Normalize(wave);
  for (float& sample : wave) sample = sample * amount / (1 + std::abs(sample * amount));
}

void FadeEnds(Wave& wave, float inSeconds, float outSeconds) {
  const size_t in = Samples(inSeconds), out = Samples(outSeconds);
  for (size_t i = 0; i < in; ++i) wave[i] *= SmoothStep(static_cast<float>(i) / in);
  for (size_t i = 0; i < out; ++i) wave[wave.size() - 1 - i] *= SmoothStep(static_cast<float>(i) / out);
}

void RemoveOffset(Wave& wave) {
  const float mean = std::accumulate(wave.begin(), wave.end(), 0.0f) / wave.size();
  for (float& sample : wave) sample -= mean;
}

template <class Make>
AudioClipPtr Cached(App& app, const char* name, Make make) {
  return app.Assets().Get<AudioClip>(name, [&] {
    Wave wave = make();
    Normalize(wave);
    AudioClip clip{name, kRate, std::vector<int16_t>(wave.size())};
    for (size_t i = 0; i < wave.size(); ++i)
      clip.samples[i] = static_cast<int16_t>(wave[i] * kPeak * INT16_MAX);
    return clip;
  });
}

// Engines

struct EngineVoice {
  const char* name;
  int firingsPerSecond;  // at pitch 1
  float pulseSeconds;    // how long the exhaust port takes to blow down: shorter is sharper
  float rasp;            // turbulence in the pulse
  float unevenness;      // how much one firing differs from the next
  float saturation;
  std::array<Resonance, 5> exhaust;
};

// In the order of EngineKind.
// clang-format off
constexpr std::array<EngineVoice, 3> kEngineVoices{{
    {"Two-stroke engine", 84, 0.0007f, 0.9f, 0.22f, 2.5f,
     {{{170, 0.006f, 0.5f}, {430, 0.007f, 0.8f}, {880, 0.005f, 1}, {1750, 0.003f, 1.2f}, {3100, 0.002f, 1}}}},
    {"Four-stroke engine", 44, 0.0016f, 0.7f, 0.16f, 2.2f,
     {{{92, 0.012f, 0.8f}, {205, 0.009f, 0.9f}, {410, 0.006f, 1}, {860, 0.003f, 1}, {1900, 0.002f, 0.7f}}}},
    {"Scooter engine", 58, 0.0022f, 0.5f, 0.08f, 1.3f,
     {{{120, 0.010f, 0.8f}, {290, 0.008f, 1}, {580, 0.005f, 0.9f}, {1160, 0.012f, 0.35f}, {2300, 0.002f, 0.4f}}}},
}};
// clang-format on

// Adds one cylinder's puff of gas at sample `start`, wrapping round the end.
void Fire(Wave& drive, size_t start, const EngineVoice& voice, float throttle, Random& random) {
  constexpr float kPulseLengths = 8;
  const float strength = throttle * (1 + random.Float(-voice.unevenness, voice.unevenness));
  for (size_t i = 0; i < Samples(voice.pulseSeconds * kPulseLengths); ++i) {
    const float age = i / (voice.pulseSeconds * kRate);
    const float pressure = strength * age * std::exp(-age);
    drive[(start + i) % drive.size()] += pressure * (1 + voice.rasp * random.Float(-2, 2));
  }
}

Wave Exhaust(const Wave& drive, const EngineVoice& voice, Ending ending) {
  Wave sound = Ring(drive, voice.exhaust, ending);
  RemoveOffset(sound);
  Saturate(sound, voice.saturation);
  RemoveOffset(sound);
  return sound;
}

// One second: a whole number of firings, too many for the ear to notice the repeat.
Wave EngineLoop(const EngineVoice& voice) {
  constexpr float kTimingWander = 0.12f;  // of a cycle, at an unevenness of 1
  Random random;
  Wave drive(kRate);
  for (int firing = 0; firing < voice.firingsPerSecond; ++firing) {
    const float cycle = firing + random.Float(0, voice.unevenness * kTimingWander);
    Fire(drive, Samples(cycle / voice.firingsPerSecond), voice, 1, random);
  }
  return Exhaust(drive, voice, Ending::Loops);
}

Wave Rev() {
  constexpr float kSeconds = 1.5f, kOpensAt = 0.1f, kClosesAt = 0.5f;
  constexpr float kIdle = 22, kTop = 105;  // firings per second
  const EngineVoice& voice = kEngineVoices[static_cast<size_t>(EngineKind::FourStroke)];
  Random random;
  Wave drive(Samples(kSeconds));
  for (float time = 0; time < kSeconds;) {
    const float speed = SmoothStep(InverseLerp(kOpensAt, kClosesAt, time)) *
                        (1 - SmoothStep(InverseLerp(kClosesAt, kSeconds, time)));
    Fire(drive, Samples(time), voice, Lerp(0.3f, time < kClosesAt ? 1 : 0.7f, speed), random);
    time += 1 / Lerp(kIdle, kTop, speed);
  }
  Wave sound = Exhaust(drive, voice, Ending::Fades);
  FadeEnds(sound, 0.02f, 0.3f);
  return sound;
}

// Effects

struct Strike {
  float time;
  float strength;
  float scrape;  // seconds of noise after the blow
  std::array<Resonance, 3> body;
};

Wave Strikes(float seconds, std::initializer_list<Strike> strikes) {
  Random random;
  Wave sound(Samples(seconds));
  for (const Strike& strike : strikes) {
    const size_t start = Samples(strike.time), scrape = Samples(strike.scrape);
    Wave drive(sound.size() - start);
    drive[0] = 1;
    for (size_t i = 0; i < scrape; ++i) drive[i] += random.Float(-0.3f, 0.3f) * (scrape - i) / scrape;
    Wave ring = Ring(drive, strike.body, Ending::Fades);
    Normalize(ring);
    for (size_t i = 0; i < ring.size(); ++i) sound[start + i] += ring[i] * strike.strength;
  }
  FadeEnds(sound, 0, seconds / 4);
  return sound;
}

// The lever's click, then the gears' clunk.
Wave GearShift() {
  return Strikes(0.22f,
                 {{0, 0.5f, 0.004f, {{{1900, 0.006f, 1}, {3300, 0.004f, 0.8f}, {5200, 0.003f, 0.5f}}}},
                  {0.05f, 1, 0.012f, {{{150, 0.025f, 1}, {520, 0.014f, 0.7f}, {2400, 0.008f, 0.4f}}}}});
}

// A till: the drawer, then two bells a fourth apart.
Wave Purchase() {
  return Strikes(0.9f, {{0, 0.5f, 0.04f, {{{700, 0.004f, 1}, {2600, 0.002f, 1}, {4700, 0.002f, 0.7f}}}},
                        {0.07f, 0.8f, 0, {{{1568, 0.1f, 1}, {3136, 0.06f, 0.3f}, {4330, 0.04f, 0.2f}}}},
                        {0.17f, 1, 0, {{{2093, 0.2f, 1}, {4186, 0.12f, 0.3f}, {5780, 0.07f, 0.2f}}}}});
}

// Rubber squealing over the rumble of the road.
Wave Skid() {
  constexpr std::array<Resonance, 5> kTyre{{{210, 0.002f, 0.6f},
                                            {940, 0.03f, 1},
                                            {1130, 0.02f, 0.6f},
                                            {1900, 0.015f, 0.5f},
                                            {2850, 0.004f, 0.4f}}};
  Random random;
  Wave drive(kRate);
  for (float& push : drive) push = random.Float(-1, 1);
  Wave sound = Ring(drive, kTyre, Ending::Loops);
  Saturate(sound, 2);
  return sound;
}

}  // namespace

AudioClipPtr EngineSound(App& app, EngineKind kind) {
  const EngineVoice& voice = kEngineVoices[static_cast<size_t>(kind)];
  return Cached(app, voice.name, [&] { return EngineLoop(voice); });
}

AudioClipPtr GearShiftSound(App& app) { return Cached(app, "Gear shift", GearShift); }
AudioClipPtr SkidSound(App& app) { return Cached(app, "Skid", Skid); }
AudioClipPtr RevSound(App& app) { return Cached(app, "Rev", Rev); }
AudioClipPtr PurchaseSound(App& app) { return Cached(app, "Purchase", Purchase); }

}  // namespace palun
