/*
 * Plays generated tones through a loopback output and judges the mix by its peak and frequency. A
 * Stage holds one app with its output and a playing source; a test changes the source or the scene
 * and calls Hear, which moves the game and the mixer on together. Time adds up over these calls,
 * so a test that listens often needs a looping source. The file tests write small files and load
 * them back.
 */
#include <fstream>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "support/test_app.h"

namespace palun {
namespace {

constexpr float kSilent = 0.001f, kAudible = 0.1f;

AudioClipPtr Tone(float hertz, float seconds = 1) {
  auto clip = std::make_shared<AudioClip>();
  for (int i = 0; i < seconds * clip->sampleRate; ++i) {
    clip->samples.push_back(static_cast<int16_t>(16000 * SinDeg(360 * hertz * i / clip->sampleRate)));
  }
  return clip;
}

float Peak(const std::vector<float>& samples) { return std::ranges::max(samples); }

// Counts the crossings from below zero: 400 Hz over 0.2 s gives 80, and 80 / 0.2 is 400. One
// crossing more or less shifts the result by 5 Hz, which the tolerance of 10 allows for.
float Hertz(const std::vector<float>& samples) {
  float rises = 0;
  for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
  return rises * AudioOutput::kLoopbackRate / samples.size();
}

// A game that plays a one-second tone of 400 Hz.
struct Stage {
  Stage() {
    source.clip = Tone(400);
    source.Play();
  }
  // A fifth of a second, after the mixer has had a tenth to glide to the new settings.
  AudioOutput::Mix Hear() {
    // A frame has to run before the mixer can follow new settings. The sound of the glide is then
    // listened to and dropped, so each call uses up 0.3 s of sound.
    app->RunFrame(0.1f);
    output.Listen(0.1f);
    RunFrames(*app, 2, 10);
    return output.Listen(0.2f);
  }

  // The order matters: output and source are made from app, and members are initialised as
  // declared.
  std::unique_ptr<App> app = MakeTestApp();
  AudioOutput& output = *AudioOutput::AttachLoopback(*app);
  AudioSource& source = app->GetScene().AddObject("Speaker").Add<AudioSource>();
};

TEST(Audio, FollowsPitchClipVolumeAndMuteInItsOwnAppOnly) {
  Stage stage, other;
  stage.source.loop = true;
  const float full = Peak(stage.Hear().left);
  EXPECT_NEAR(Hertz(other.Hear().left), 400, 10);
  stage.source.pitch = 2;
  EXPECT_NEAR(Hertz(stage.Hear().left), 800, 10);
  // The pitch of 2 still holds, so 100 Hz is heard as 200.
  stage.source.clip = Tone(100);
  EXPECT_NEAR(Hertz(stage.Hear().left), 200, 10);
  stage.source.volume = 0.5f;
  EXPECT_NEAR(Peak(stage.Hear().left), full / 2, 0.02f);
  stage.source.mute = true;
  EXPECT_LT(Peak(stage.Hear().left), kSilent);
  stage.app.reset();
  // This tone does not loop, but two calls use only 0.6 s of its one second.
  EXPECT_NEAR(Hertz(other.Hear().left), 400, 10);
}

TEST(Audio, IsHeardFromTheCamera) {
  Stage stage;
  stage.source.loop = stage.source.spatial = true;
  Object& camera = stage.app->GetScene().AddObject("Camera", {100, 0, 0});
  camera.Add<Camera>();
  stage.source.Self().SetPosition({104, 0, 0});
  const auto onTheRight = stage.Hear();
  EXPECT_GT(Peak(onTheRight.right), 3 * Peak(onTheRight.left));

  camera.SetRotation(Euler(0, 90, 0));
  stage.source.Self().SetPosition({100, 0, 50});
  const auto farLeft = stage.Hear();
  EXPECT_GT(Peak(farLeft.left), 3 * Peak(farLeft.right));
  EXPECT_NEAR(Peak(farLeft.left), Peak(onTheRight.right) / 10, 0.01f);

  stage.source.spatial = false;
  const auto flat = stage.Hear();
  EXPECT_GT(Peak(flat.left), kAudible);
  EXPECT_NEAR(Peak(flat.left), Peak(flat.right), 0.01f);
}

TEST(Audio, FadesWithDistanceOnlyUntilItsFarthest) {
  Stage stage;
  stage.source.loop = stage.source.spatial = true;
  stage.app->GetScene().AddObject("Camera").Add<Camera>();
  stage.source.fullVolumeWithin = 2;
  stage.source.fadesUntil = 15;
  const auto heardAt = [&](float metres) {
    stage.source.Self().SetPosition({0, 0, metres});
    return Peak(stage.Hear().left);
  };
  // Loudness goes as 2 / distance: 4 m gives a half, 15 m gives 2/15. From there on it stays, so
  // 40 m sounds like 15 m and not like 2/40.
  const float atTwo = heardAt(2), atFour = heardAt(4), atFifteen = heardAt(15), atForty = heardAt(40);
  ASSERT_GT(atTwo, kAudible);
  EXPECT_NEAR(atFour, atTwo / 2, 0.02f);
  EXPECT_NEAR(atFifteen, atTwo * 2 / 15, 0.02f);
  EXPECT_NEAR(atForty, atFifteen, 0.01f);
}

TEST(Audio, FallsSilentWhenTheSourceEndsOrGoes) {
  const std::map<std::string, void (*)(Stage&)> endings{
      {"played out", [](Stage& s) { RunSeconds(*s.app, 1); }},
      {"stopped", [](Stage& s) { s.source.Stop(); }},
      {"hidden", [](Stage& s) { s.source.Self().SetActive(false); }},
      {"destroyed", [](Stage& s) { s.source.Self().Destroy(); }},
      {"scene left", [](Stage& s) { s.app->LoadScene("Empty"); }}};
  for (const auto& [name, end] : endings) {
    Stage stage;
    stage.app->AddScene("Empty", [](Scene&) {});
    // Hearing the tone first shows that the silence afterwards comes from the ending. Once the
    // object is destroyed or the scene left, source must not be used, and Hear touches only app
    // and output.
    EXPECT_GT(Peak(stage.Hear().left), kAudible) << name;
    end(stage);
    EXPECT_LT(Peak(stage.Hear().left), kSilent) << name;
  }
}

TEST(Audio, PlayingAgainStartsOver) {
  Stage stage;
  stage.source.clip->samples.resize(AudioOutput::kLoopbackRate * 3);  // two silent seconds after the tone
  // With the check below this makes 1.5 s, past the tone but inside the three-second clip, so the
  // source is still playing when Play is called again.
  for (int i = 0; i < 4; ++i) stage.Hear();
  EXPECT_LT(Peak(stage.Hear().left), kSilent);
  stage.source.Play();
  EXPECT_GT(Peak(stage.Hear().left), kAudible);
}

TEST(Audio, SourcesEndOnTimeWithoutAnOutput) {
  const auto app = MakeTestApp();
  auto& source = app->GetScene().AddObject("Speaker").Add<AudioSource>();
  source.clip = Tone(400);
  source.pitch = 2;
  source.Play();
  // Pitch 2 halves the one-second clip, so the checks at 0.45 and 0.55 s stand on either side of
  // its end.
  RunSeconds(*app, 0.45f);
  EXPECT_TRUE(source.IsPlaying());
  RunSeconds(*app, 0.1f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST(Audio, LookingForADeviceLeavesStderrClean) {
  const auto app = MakeTestApp();
  testing::internal::CaptureStderr();
  AudioOutput::AttachDevice(*app);
  RunFrames(*app, 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A 16-bit WAV whose first channel stays at 8000 and whose others are silent. It claims to hold 2 GB.
std::string Wav(uint32_t rate, uint32_t channels, int frames) {
  const auto bytes = [](uint32_t value, size_t count) {
    return std::string(reinterpret_cast<char*>(&value), count);
  };
  // Both sizes claim far more than is written, so a reader has to go by the bytes that are there.
  // The highest byte rate used here, 4,000,000,000, still fits into 32 bits.
  std::string wav = "RIFF" + bytes(INT32_MAX, 4) + "WAVEfmt " + bytes(16, 4) + bytes(1, 2) +
                    bytes(channels, 2) + bytes(rate, 4) + bytes(rate * channels * 2, 4) +
                    bytes(channels * 2, 2) + bytes(16, 2) + "data" + bytes(INT32_MAX - 36, 4);
  for (int i = 0; i < frames; ++i) wav += bytes(8000, 2) + std::string(channels * 2 - 2, '\0');
  return wav;
}

Result<AudioClipPtr> Load(const std::string& content) {
  // The name says mp3 whatever the content is, so the ending cannot decide how it is read. The
  // process id keeps test runs side by side from sharing a file.
  const std::string file = fmt::format("{}palun-{}.mp3", testing::TempDir(), getpid());
  std::ofstream(file, std::ios::binary) << content;
  auto clip = LoadAudioClip(file, 1);
  std::filesystem::remove(file);
  return clip;
}

TEST(AudioFiles, AreReadByTheirContentAndMixedToMono) {
  const auto clip = Load(Wav(8000, 2, 8000));
  ASSERT_TRUE(clip) << clip.Error();
  EXPECT_EQ((*clip)->Seconds(), 1);
  EXPECT_NEAR((*clip)->samples.back(), 4000, 1);
}

TEST(AudioFiles, BadOnesSayWhatIsWrong) {
  // The header takes 44 bytes: a cut at 30 breaks its format chunk, while no frames at all leave
  // it whole with nothing after it. At 8000 Hz, 8001 frames are one more than the second that Load
  // allows.
  const std::pair<Result<AudioClipPtr>, const char*> cases[] = {
      {LoadAudioClip("missing.wav"), "no such file"},
      {LoadAudioClip(testing::TempDir()), "not a file"},
      {Load(""), "empty"},
      {Load("These are words, and no kind of sound."), "not a WAV"},
      {Load(Wav(8000, 1, 10).substr(0, 30)), "damaged"},
      {Load(Wav(8000, 1, 0)), "cut short"},
      {Load(Wav(2'000'000'000, 1, 10)), "sample rate"},
      {Load(Wav(8000, 200, 10)), "channels"},
      {Load(Wav(8000, 1, 8001)), "longer than"}};
  for (const auto& [result, reason] : cases) EXPECT_THAT(result.Error(), testing::HasSubstr(reason));
}

}  // namespace
}  // namespace palun
