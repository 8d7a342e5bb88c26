#pragma once

#include <deque>

#include "engine/platform/display.h"
#include "engine/render/frame_view.h"
#include "engine/render/gl/gpu_resources.h"
#include "engine/render/gl/shader_library.h"
#include "engine/render/overlay.h"

namespace palun {

// A forward renderer on OpenGL ES 3.0: shadow map, solids, outlines, sky, blended things, overlay.
// It needs a current context, and what it creates is freed with that context.
class Renderer {
 public:
  Renderer();

  // Draws into a framebuffer of its own, at the App's screen size.
  FrameStats Draw(App& app);
  FrameStats LastFrame() const { return stats_; }
  void CopyToWindow() const;
  Image ReadPixels() const;

 private:
  void DrawScene(App& app, const Camera& camera, Quality quality);
  void UploadFrame(App& app, const Camera& camera, int shadowMapSize);
  void DrawShadowMap(int size);
  void DrawSurface(const DrawItem& item);
  void DrawOutline(const DrawItem& item);
  void DrawSky();
  void DrawOverlay(OverlaySource& source);
  const Program& Prepare(const DrawItem& item, uint32_t features);
  void Submit(const DrawItem& item);
  void Flush();

  bool isSoftware_;
  ShaderLibrary shaders_;
  GpuResources resources_;
  RenderTarget picture_, multisampled_, shadowMap_;
  GLuint frameBuffer_ = 0, instanceBuffer_ = 0, skyVertexArray_ = 0;
  GLuint overlayVertexArray_ = 0, overlayVertices_ = 0, overlayIndices_ = 0;
  std::deque<GLsync> flushes_;  // of batches sent, oldest first, that may not yet be filled
  TexturePtr clouds_;

  // Of the frame being drawn.
  FrameView view_;
  Overlay overlay_;
  glm::ivec2 size_{0};
  uint32_t shadowFeatures_ = 0;
  FrameStats stats_;
  Log* log_ = nullptr;
};

}  // namespace palun
