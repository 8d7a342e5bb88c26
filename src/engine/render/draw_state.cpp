/*
 * Turns a draw's state into a compact key for sets and into text that reads as code. Both cover
 * the pass, features, sampling and decal layer, so a field added to DrawState has to be added to
 * each.
 */
#include "engine/render/draw_state.h"

#include <fmt/format.h>

#include <array>
#include <bit>

namespace palun {
namespace {

// Bits beyond the names are left out, so a new feature needs its name at the matching position. No
// features at all gives "0".
std::string DescribeFeatures(uint32_t features) {
  // In the order of ShaderFeature's bits.
  constexpr std::array kNames{"kSkinned",   "kInstanced", "kTextured",    "kCutout",   "kUnlit",
                              "kShiny",     "kShadowed",  "kSoftShadows", "kTwoSided", "kAdditive",
                              "kDepthOnly", "kOutline",   "kStars",       "kTwoLamps", "kFourLamps",
                              "kSky",       "kOverlay"};
  std::string text;
  for (size_t bit = 0; bit < kNames.size(); ++bit) {
    if (features >> bit & 1) text += fmt::format("{}{}", text.empty() ? "" : " | ", kNames[bit]);
  }
  return text.empty() ? "0" : text;
}

}  // namespace

TextureSampling SamplingOf(const Texture& texture) {
  return {.filter = texture.filter,
          .repeat = texture.repeat,
          .powerOfTwoWide = std::has_single_bit(unsigned(texture.image.width)),
          .powerOfTwoHigh = std::has_single_bit(unsigned(texture.image.height)),
          .whiteWithAlpha = texture.whiteWithAlpha};
}

uint64_t StateKey(const DrawState& state) {
  const TextureSampling& sampling = state.sampling;
  // Six bits: the filter in 0 and 1, so its values must stay below 4, then one flag each in 2 to
  // 5.
  const uint64_t samplingBits = static_cast<uint64_t>(sampling.filter) | uint64_t{sampling.repeat} << 2 |
                                uint64_t{sampling.powerOfTwoWide} << 3 |
                                uint64_t{sampling.powerOfTwoHigh} << 4 |
                                uint64_t{sampling.whiteWithAlpha} << 5;
  // Features fill bits 0 to 31, sampling starts at 32, the pass at 40, the decal layer at 48. The
  // cast to uint8_t keeps a negative layer's sign out of the higher bits: -1 becomes 255.
  return uint64_t{state.features} | samplingBits << 32 | static_cast<uint64_t>(state.pass) << 40 |
         uint64_t(uint8_t(state.decalLayer)) << 48;
}

std::string Describe(const DrawState& state) {
  constexpr std::array kPasses{"ShadowMap", "Solid", "Sky", "Blended", "Overlay"};
  constexpr std::array kFilters{"Nearest", "Linear", "Mipmapped", "Trilinear"};
  const TextureSampling& sampling = state.sampling;
  std::string text = fmt::format("{{DrawPass::{}, {}", kPasses[static_cast<size_t>(state.pass)],
                                 DescribeFeatures(state.features));
  if (state.features & kTextured) {
    text +=
        fmt::format(", {{TextureFilter::{}, {}, {}, {}{}}}", kFilters[static_cast<size_t>(sampling.filter)],
                    sampling.repeat, sampling.powerOfTwoWide, sampling.powerOfTwoHigh,
                    sampling.whiteWithAlpha ? ", true" : "");
  } else if (state.decalLayer != 0) {
    // Holds the place of the sampling, so that the layer lands in the fourth field.
    text += ", {}";
  }
  if (state.decalLayer != 0) text += fmt::format(", {}", state.decalLayer);
  return text + "}";
}

}  // namespace palun
