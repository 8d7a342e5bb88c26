#pragma once

#include <deque>
#include <span>
#include <unordered_set>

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

  // Draws into a framebuffer of its own, at the App's screen size. `showLast`, if given, is called
  // once this frame's shadow map and overlay are on their way and before its picture is begun: the
  // last frame's picture can be shown there while the drawing threads finish it.
  FrameStats Draw(App& app, const std::function<void()>& showLast = nullptr);
  FrameStats LastFrame() const { return stats_; }
  // Whether pixels are filled by threads on the CPU rather than by a graphics card.
  bool IsSoftware() const { return isSoftware_; }
  void CopyToWindow() const;
  Image ReadPixels() const;
  // Draws a triangle out of sight in each of `states` not drawn with before, so that the driver makes
  // its code for them now rather than in the middle of a frame. Touches nothing of any App's.
  void WarmUp(std::span<const DrawState> states, Log& log);
  bool NeedsWarmUp(std::span<const DrawState> states) const;

 private:
  // Gathers what the camera sees and sends the shadow map.
  void PrepareScene(App& app, const Camera& camera, Quality quality);
  void DrawScene(int samples);
  void UploadFrame(App& app, const Camera& camera, int shadowMapSize);
  void DrawShadowMap(int size);
  void DrawSurface(const DrawItem& item, DrawPass pass);
  void DrawOutline(const DrawItem& item);
  void DrawSky(uint32_t features);
  void DrawOverlay(const Overlay& overlay);
  // A software driver's drawing threads start on what is flushed: these send a pass in batches.
  void StartPass(size_t trianglesPerFlush);
  void FlushSome();
  const Program& Prepare(const DrawItem& item, uint32_t features, DrawPass pass);
  void Submit(const DrawItem& item);
  void Flush();
  void Meet(const DrawState& state);
  void WarmUp(const DrawState& state);
  const TexturePtr& WarmUpTexture(const TextureSampling& sampling);

  bool isSoftware_;
  ShaderLibrary shaders_;
  GpuResources resources_;
  RenderTarget picture_, multisampled_, shadowMap_;
  GLuint frameBuffer_ = 0, instanceBuffer_ = 0, skyVertexArray_ = 0;
  GLuint overlayVertexArray_ = 0, overlayVertices_ = 0, overlayIndices_ = 0;
  struct Flushed {
    GLsync fence;
    size_t triangles;
  };
  std::deque<Flushed> flushes_;  // batches sent, oldest first, that may not yet be filled
  size_t trianglesWaiting_ = 0;  // in them
  size_t trianglesAtFlush_ = 0;  // stats_.triangles when last flushed
  TexturePtr clouds_;
  int samples_ = 0;  // of the picture

  // Every state drawn with in this context.
  std::unordered_set<uint64_t> met_;
  // What the warm-up draws with and into.
  RenderTarget warmUpPicture_, warmUpShadowMap_;
  std::array<MeshPtr, 2> warmUpMeshes_;  // plain, skinned
  std::unordered_map<uint64_t, TexturePtr> warmUpTextures_;

  // Of the frame being drawn.
  FrameView view_;
  Overlay overlay_;
  glm::ivec2 size_{0};
  uint32_t shadowFeatures_ = 0;
  FrameStats stats_;
  size_t flushedAt_ = 0;                 // stats_.triangles when last flushed
  size_t batch_ = 0, largestBatch_ = 0;  // triangles
  Log* log_ = nullptr;
};

}  // namespace palun
