/*
 * Turns a set of feature bits into a linked GL program, built when the set is first asked for and
 * kept in a map. On a miss Use calls Link, which picks a pair of sources and compiles both behind
 * the same Preamble, so the two stages agree on their switches. The id last made current is
 * remembered to skip needless glUseProgram calls, so binding a program elsewhere would leave that
 * record wrong.
 */
#include "engine/render/gl/shader_library.h"

#include "engine/core/log.h"
#include "engine/render/gl/shader_sources.h"
#include "engine/render/renderers.h"

namespace palun {
namespace {

// GLSL ES wants the #version line first. Features 0b1100, bits 2 and 3, add TEXTURED and CUTOUT.
std::string Preamble(uint32_t features) {
  // In the order of ShaderFeature's bits.
  constexpr std::array kNames{"SKINNED", "INSTANCED", "TEXTURED",     "CUTOUT",    "UNLIT",
                              "SHINY",   "SHADOWED",  "SOFT_SHADOWS", "TWO_SIDED", "ADDITIVE",
                              "DEPTH",   "OUTLINE",   "STARS"};
  // Four lamps win if both bits are set. LAMPS is defined even when it is 0, since the shaders
  // test it with #if.
  const int lamps = features & kFourLamps ? 4 : features & kTwoLamps ? 2 : 0;
  std::string text = fmt::format("#version 300 es\n#define LAMPS {}\n#define MAX_BONES {}\n", lamps,
                                 SkinnedMeshRenderer::kMaxBones);
  for (size_t bit = 0; bit < kNames.size(); ++bit) {
    if (features >> bit & 1) text += fmt::format("#define {}\n", kNames[bit]);
  }
  return text + glsl::kCommon;
}

void AttachShader(GLuint program, GLenum stage, const std::string& source, Log& log) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char message[1024];
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    log.Error("A shader did not compile: {}", message);
  }
  glAttachShader(program, shader);
  // This only marks the shader for deletion: it lives on while it is attached to the program.
  glDeleteShader(shader);
}

Program Link(uint32_t features, Log& log) {
  const auto [vertex, fragment] = features & kSky ? std::pair(glsl::kSkyVertex, glsl::kSkyFragment)
                                  : features & kOverlay
                                      ? std::pair(glsl::kOverlayVertex, glsl::kOverlayFragment)
                                      : std::pair(glsl::kSurfaceVertex, glsl::kSurfaceFragment);
  const GLuint id = glCreateProgram();
  AttachShader(id, GL_VERTEX_SHADER, Preamble(features) + vertex, log);
  AttachShader(id, GL_FRAGMENT_SHADER, Preamble(features) + fragment, log);
  glLinkProgram(id);
  GLint linked = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &linked);
  if (!linked) {
    char message[1024];
    glGetProgramInfoLog(id, sizeof message, nullptr, message);
    log.Error("Shader variant {:#x} did not link: {}", features, message);
  }

  const auto location = [id](const char* name) { return glGetUniformLocation(id, name); };
  // glUniform1i writes to the current program, which keeps the values, so setting the sampler
  // units once is enough.
  glUseProgram(id);
  glUniform1i(location("uTexture"), kTextureUnit);
  glUniform1i(location("uShadowMap"), kShadowUnit);
  const GLuint block = glGetUniformBlockIndex(id, "Frame");
  if (block != GL_INVALID_INDEX) glUniformBlockBinding(id, block, kFrameBinding);
  // A uniform that the variant lacks has location -1, which glUniform calls ignore.
  return {id,
          location("uMatrices"),
          location("uColor"),
          location("uUvTransform"),
          location("uSurface"),
          location("uEmission"),
          location("uLamps")};
}

}  // namespace

const Program& ShaderLibrary::Use(uint32_t features, Log& log) {
  // A new entry has id 0, meaning not built yet. References to entries stay valid when the map
  // grows.
  Program& program = programs_[features];
  if (!program.id) program = Link(features, log);
  if (std::exchange(current_, program.id) != program.id) glUseProgram(program.id);
  return program;
}

}  // namespace palun
