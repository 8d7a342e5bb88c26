#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <unordered_map>

#include "engine/render/draw_state.h"

namespace palun {

class Log;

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
