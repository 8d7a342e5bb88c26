#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <unordered_map>

namespace palun {

class Log;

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

inline constexpr GLuint kFrameBinding = 0;
inline constexpr GLint kTextureUnit = 0;
inline constexpr GLint kShadowUnit = 1;

struct Program {
  GLuint id = 0;
  GLint matrices, color, uvTransform, surface, emission, lamps;
};

// Compiles variants on first use. They go with the graphics context.
class ShaderLibrary {
 public:
  const Program& Use(uint32_t features, Log& log);

 private:
  std::unordered_map<uint32_t, Program> programs_;
  GLuint current_ = 0;
};

}  // namespace palun
