// What the renderer's passes and its warm-up share of the driver's state.
#pragma once

#include "engine/render/gl/shader_library.h"

namespace palun {

// Matches the Frame block in shader_sources.h.
struct FrameUniforms {
  Mat4 viewProjection, toShadowMap, screenToWorld;
  Vec4 eye, towardsSun, sunLight, skyLight, groundLight, zenith, horizon, ground, clouds;
};

inline void SetCapability(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

inline void BindToShadowUnit(GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, texture);
  glActiveTexture(GL_TEXTURE0 + kTextureUnit);
}

// The shadow map's depths lie a little behind, against shadows on the surfaces that cast them; a decal
// wins against the surfaces of the layers below it.
inline void SetDepthOffset(DrawPass pass, int decalLayer) {
  SetCapability(GL_POLYGON_OFFSET_FILL, pass == DrawPass::ShadowMap || decalLayer > 0);
  if (pass == DrawPass::ShadowMap) return glPolygonOffset(1.2f, 2);
  glPolygonOffset(-0.5f * float(decalLayer), -3.0f * float(decalLayer));
}

}  // namespace palun
