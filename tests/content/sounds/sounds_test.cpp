/*
 * Builds the engine, skid and effect clips through a test app and checks their raw 16-bit samples
 * without playing them. Looping clips are searched for a bend at the joint, effects for a last
 * sample of zero, and both must be loud yet well short of full scale.
 */
#include "content/sounds/sounds.h"

#include "support/test_app.h"

namespace palun {
namespace {

void ExpectLoudButUnclipped(const AudioClip& clip) {
  const auto [low, high] = std::ranges::minmax(clip.samples);
  EXPECT_THAT(std::max<int>(-low, high), testing::AllOf(testing::Gt(16000), testing::Lt(26000))) << clip.name;
}

TEST(Sounds, LoopsHaveNoSeam) {
  const auto app = MakeTestApp();
  for (const auto& clip :
       {EngineSound(*app, EngineKind::TwoStroke), EngineSound(*app, EngineKind::FourStroke),
        EngineSound(*app, EngineKind::Scooter), SkidSound(*app)}) {
    ExpectLoudButUnclipped(*clip);
    // A click is a sharp bend in the wave; the joint may bend no more than the rest commonly does.
    const std::vector<int16_t>& wave = clip->samples;
    std::vector<int> bends;
    for (size_t i = 0; i < wave.size(); ++i) {
      bends.push_back(std::abs(wave[i] - 2 * wave[(i + 1) % wave.size()] + wave[(i + 2) % wave.size()]));
    }
    // The last two bends reach over the joint, so they must be picked out before sorting loses
    // their places.
    const int joint = std::max(bends.end()[-1], bends.end()[-2]);
    std::ranges::sort(bends);
    EXPECT_LE(joint, bends[bends.size() * 99 / 100]) << clip->name;
  }
}

TEST(Sounds, EffectsDieAway) {
  const auto app = MakeTestApp();
  for (const auto& clip : {GearShiftSound(*app), RevSound(*app), PurchaseSound(*app)}) {
    ExpectLoudButUnclipped(*clip);
    EXPECT_EQ(clip->samples.back(), 0) << clip->name;
  }
}

}  // namespace
}  // namespace palun
