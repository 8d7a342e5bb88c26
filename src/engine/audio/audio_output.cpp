/*
 * Mirrors the scene's playing AudioSources as OpenAL voices, on a sound device or into memory. At
 * the end of each frame OnPresent has the Mixer compare its voices with the sources: outdated
 * voices are dropped, missing ones started and the others adjusted. Nothing is written back to the
 * sources, which keep their own time. Voices and buffers belong to the Mixer's context, so that
 * must be selected before they are touched, and they are all released when a scene unloads.
 */
#include "engine/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/app.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"

namespace palun {
namespace {

// The system's sound drivers complain on stderr while they are probed, and have no common off switch.
class QuietStderr {
 public:
  // Redirects the whole process, so it should live only briefly. If stderr cannot be duplicated it
  // is left alone, since there would be no way to restore it.
  QuietStderr() : saved_(dup(STDERR_FILENO)) {
    const int sink = open("/dev/null", O_WRONLY);
    if (sink < 0) return;
    if (saved_ >= 0) dup2(sink, STDERR_FILENO);
    close(sink);
  }
  // A copy would restore and close the same descriptor twice.
  QuietStderr(const QuietStderr&) = delete;
  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

// Where a source is for a listener at the origin. OpenAL is right-handed: it looks along -z.
Vec3 HeardFrom(const Camera* camera, const AudioSource& source) {
  // At the origin a source is at no distance from the listener, so it plays centred and does not
  // fade.
  if (!camera || !source.spatial) return kZero;
  // A source at (1, 0, 3) in the camera's space is passed on as (1, 0, -3), ahead and to the
  // right.
  const Vec3 place = camera->Self().ToLocalDirection(source.Self().Position() - camera->Self().Position());
  return IsFinite(place) ? Vec3{place.x, place.y, -place.z} : kZero;
}

// Unlike std::clamp, this turns a NaN into `low`, because the comparison is then false.
float Bounded(float value, float low, float high) { return value > low ? std::min(value, high) : low; }

}  // namespace

// One OpenAL device and context. Every entry selects the context first, so Apps never meet.
class AudioOutput::Mixer {
 public:
  explicit Mixer(bool loopback) : loopback_(loopback) {
    // clang-format off
    constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                          ALC_FREQUENCY, kLoopbackRate, 0};
    // clang-format on
    const QuietStderr quiet;
    device_ = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (device_) context_ = alcCreateContext(device_, loopback ? kLoopbackFormat : nullptr);
  }
  Mixer(const Mixer&) = delete;
  ~Mixer() {
    // Voices and buffers need the context, and the context needs the device, so they go in that
    // order. The context is deselected before it is destroyed.
    if (context_) {
      Silence();
      alcSetThreadContext(nullptr);
      alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
  }

  bool IsOpen() const { return context_ != nullptr; }

  void Follow(Scene& scene) {
    alcSetThreadContext(context_);
    // Outdated voices go first, so that a restarted source is not found below and gets a new
    // voice.
    DropVoices([](const Voice& voice) { return !voice.IsCurrent(); });
    const Camera* camera = Camera::Current(scene);
    scene.ForEachLive<AudioSource>([&](AudioSource& source) {
      if (!source.IsPlaying() || !source.clip || source.clip->samples.empty()) return;
      const auto voice = std::ranges::find(voices_, &source, [](const Voice& v) { return v.source.Get(); });
      if (voice == voices_.end()) {
        Start(source, camera);
      } else {
        Adjust(voice->id, source, camera);
      }
    });
    DropUnusedBuffers();
  }

  void Silence() {
    alcSetThreadContext(context_);
    // Voices go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses.
    DropVoices([](const Voice&) { return true; });
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    buffers_.clear();
  }

  Mix Render(int frames) {
    if (!loopback_ || frames <= 0) return {};
    std::vector<Vec2> pairs(frames);
    // Stereo floats arrive interleaved, left then right, which relies on Vec2 being two packed
    // floats.
    alcRenderSamplesSOFT(device_, pairs.data(), frames);
    Mix mix;
    for (const Vec2& pair : pairs) {
      mix.left.push_back(pair.x);
      mix.right.push_back(pair.y);
    }
    return mix;
  }

 private:
  // One playing of one clip by one source.
  struct Voice {
    Handle<AudioSource> source;
    AudioClipPtr clip;
    int take = 0;
    ALuint id = 0;

    bool IsCurrent() const {
      // The take tells a restart from a continued playing: a source played again between two
      // frames is still playing the same clip.
      return source && source->IsPlaying() && source->clip == clip && source->Takes() == take;
    }
  };

  void Start(AudioSource& source, const Camera* camera) {
    ALuint id = 0;
    alGenSources(1, &id);
    if (id == 0) return;  // every voice is busy: it joins in when one is free
    alSourcei(id, AL_BUFFER, static_cast<ALint>(BufferOf(source.clip)));
    Adjust(id, source, camera);
    // A source has usually run for a frame by now; skipping that would cut off the attack.
    const float frame = source.GetClock().realFrameTime * source.pitch;
    // At 60 frames per second and pitch 1, a source that has run for one frame is at 0.0167 s and
    // starts at 0. One that waited for a voice joins in near its current position.
    alSourcef(id, AL_SEC_OFFSET, std::max(0.0f, source.Position() - frame));
    alSourcePlay(id);
    voices_.push_back({&source, source.clip, source.Takes(), id});
  }

  static void Adjust(ALuint id, const AudioSource& source, const Camera* camera) {
    constexpr float kMaxPitch = 16, kNearest = 0.01f, kFarthest = 1e6f;
    const Vec3 place = HeardFrom(camera, source);
    alSource3f(id, AL_POSITION, place.x, place.y, place.z);
    // `nearest` is also the lower bound for the maximum distance, so the range cannot be inverted.
    // The default infinite fadesUntil becomes kFarthest.
    const float nearest = Bounded(source.fullVolumeWithin, kNearest, kFarthest);
    alSourcef(id, AL_REFERENCE_DISTANCE, nearest);
    alSourcef(id, AL_MAX_DISTANCE, Bounded(source.fadesUntil, nearest, kFarthest));
    alSourcef(id, AL_GAIN, source.mute || source.pitch <= 0 ? 0 : Bounded(source.volume, 0, 1));
    alSourcef(id, AL_PITCH, Bounded(source.pitch, 0, kMaxPitch));
    alSourcei(id, AL_LOOPING, source.loop);
  }

  ALuint BufferOf(const AudioClipPtr& clip) {
    // A new entry starts as 0, which means not uploaded yet. Later voices of the same clip share
    // the buffer, so changes to its samples after that are not heard.
    ALuint& buffer = buffers_[clip];
    if (buffer == 0) {
      alGenBuffers(1, &buffer);
      const auto bytes = static_cast<ALsizei>(clip->samples.size() * sizeof(int16_t));
      alBufferData(buffer, AL_FORMAT_MONO16, clip->samples.data(), bytes, clip->sampleRate);
    }
    return buffer;
  }

  template <class Condition>
  void DropVoices(Condition condition) {
    std::erase_if(voices_, [&](const Voice& voice) {
      if (!condition(voice)) return false;
      alDeleteSources(1, &voice.id);
      return true;
    });
  }

  // Those whose clip nobody else holds any more.
  void DropUnusedBuffers() {
    std::erase_if(buffers_, [](const auto& entry) {
      // The key itself is one owner. A voice holds its clip too, so a buffer in use is not deleted
      // here.
      if (entry.first.use_count() > 1) return false;
      alDeleteBuffers(1, &entry.second);
      return true;
    });
  }

  bool loopback_;
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  std::vector<Voice> voices_;
  // Owning the clips keeps a freed clip's address from being reused and matched to the wrong
  // buffer.
  std::map<AudioClipPtr, ALuint> buffers_;
};

AudioOutput::AudioOutput(App& app, std::unique_ptr<Mixer> mixer) : System(app), mixer_(std::move(mixer)) {}
AudioOutput::~AudioOutput() = default;

AudioOutput* AudioOutput::AttachDevice(App& app) { return Attach(app, false); }
AudioOutput* AudioOutput::AttachLoopback(App& app) { return Attach(app, true); }

AudioOutput* AudioOutput::Attach(App& app, bool loopback) {
  auto mixer = std::make_unique<Mixer>(loopback);
  // Checked before anything is provided, so a failed start leaves no system behind in the App.
  if (!mixer->IsOpen()) {
    app.GetLog().Info("No sound device: the game will be silent");
    return nullptr;
  }
  return &app.Provide(std::shared_ptr<AudioOutput>(new AudioOutput(app, std::move(mixer))));
}

AudioOutput::Mix AudioOutput::Listen(float seconds) {
  // Half a second gives 22050 frames.
  return mixer_->Render(static_cast<int>(std::lround(seconds * kLoopbackRate)));
}

void AudioOutput::OnPresent() { mixer_->Follow(GetApp().GetScene()); }
void AudioOutput::OnSceneUnloading() { mixer_->Silence(); }

}  // namespace palun
