// What the graphics driver prepares a draw with: the first draw in each state waits while the driver
// compiles its code for it, so a place lists the states it draws with to have them made beforehand.
#pragma once

#include <cstdint>

#include "engine/render/image.h"

namespace palun {

// The switches of a shader variant. A pixel is cheap on a software driver only when everything that
// it does not need is compiled out.
enum ShaderFeature : uint32_t {
  kSkinned = 1 << 0,
  kInstanced = 1 << 1,
  kTextured = 1 << 2,
  kCutout = 1 << 3,
  kUnlit = 1 << 4,
  kShiny = 1 << 5,
  kShadowed = 1 << 6,
  kSoftShadows = 1 << 7,
  kTwoSided = 1 << 8,
  kAdditive = 1 << 9,
  kDepthOnly = 1 << 10,
  kOutline = 1 << 11,
  kStars = 1 << 12,
  kTwoLamps = 1 << 13,
  kFourLamps = 1 << 14,
  kSky = 1 << 15,
  kOverlay = 1 << 16,
};

// Each pass draws into its own target with its own depth and blending.
enum class DrawPass : uint8_t { ShadowMap, Solid, Sky, Blended, Overlay };

// How a textured draw samples its texture: the driver's code differs with each of these.
struct TextureSampling {
  TextureFilter filter = TextureFilter::Nearest;
  bool repeat = false;
  bool powerOfTwoWide = false;
  bool powerOfTwoHigh = false;
  bool whiteWithAlpha = false;  // one channel, read as white with it for alpha

  bool operator==(const TextureSampling&) const = default;
};

struct DrawState {
  DrawPass pass = DrawPass::Solid;
  uint32_t features = 0;     // ShaderFeature bits
  TextureSampling sampling;  // when kTextured
  int decalLayer = 0;        // the depth offset of a decal

  bool operator==(const DrawState&) const = default;
};

TextureSampling SamplingOf(const Texture& texture);
// Each state to one number, and back: for sets of them.
uint64_t StateKey(const DrawState& state);
// As it would be written in a list of states in the code.
std::string Describe(const DrawState& state);

}  // namespace palun
