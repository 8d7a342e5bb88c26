/*
 * Draws one small triangle for each state not met before, through the same Prepare, Submit,
 * DrawSky and DrawOverlay calls that the renderer has for its passes. The public WarmUp sets up
 * shared data and puts back the log, the statistics and some GL state; the private one handles a
 * single state. The bones and instances in view_ are overwritten and not restored, so this belongs
 * between frames, not inside one.
 */
#include "engine/core/log.h"
#include "engine/render/gl/passes.h"
#include "engine/render/gl/renderer.h"

namespace palun {
namespace {

constexpr glm::ivec2 kWarmUpSize{4};

// One triangle, facing the eye.
MeshPtr MakeWarmUpMesh(bool skinned) {
  auto mesh = std::make_shared<Mesh>();
  // With identity matrices these are clip coordinates. In a shadow pass they are doubled and moved
  // by -1: depth 0.5 becomes 0, and the triangle still overlaps a corner of the target.
  mesh->vertices = {{.position = {-1, -1, 0.5f}}, {.position = {0, 1, 0.5f}}, {.position = {1, -1, 0.5f}}};
  mesh->indices = {0, 1, 2};
  if (skinned) mesh->skin.resize(3);
  return mesh;
}

}  // namespace

bool Renderer::NeedsWarmUp(std::span<const DrawState> states) const {
  return std::ranges::any_of(states, [&](const DrawState& state) { return !met_.contains(StateKey(state)); });
}

void Renderer::WarmUp(std::span<const DrawState> states, Log& log) {
  Log* const frameLog = std::exchange(log_, &log);
  // Put aside so that LastFrame does not count the warm-up's triangles.
  FrameStats frame = std::exchange(stats_, {});
  if (!warmUpMeshes_[0]) warmUpMeshes_ = {MakeWarmUpMesh(false), MakeWarmUpMesh(true)};
  // What the last frame left may be gone: a plain frame, a matrix for the bones, one instance.
  glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, frameBuffer_);
  const FrameUniforms plain{.viewProjection = Mat4(1), .toShadowMap = Mat4(1)};
  glBufferData(GL_UNIFORM_BUFFER, sizeof plain, &plain, GL_STREAM_DRAW);
  view_.bones.assign(1, Mat4(1));
  view_.instances.assign(1, InstanceData{.rows = {Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0)}});
  Upload(GL_ARRAY_BUFFER, instanceBuffer_, view_.instances, GL_STREAM_DRAW);
  for (const DrawState& state : states) {
    if (!met_.contains(StateKey(state))) WarmUp(state);
  }
  // Sky and blended states leave depth writes off, and glClear obeys both the depth mask and the
  // scissor, so a later clear would otherwise miss depth or part of the target.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_POLYGON_OFFSET_FILL);
  // The unit may still hold the small warm-up map or nothing at all.
  BindToShadowUnit(shadowMap_.DepthTexture());
  glFlush();
  stats_ = std::move(frame);
  log_ = frameLog;
}

// Sets the driver's state as the pass would, and draws into a target of the picture's formats, a few
// pixels large.
void Renderer::WarmUp(const DrawState& state) {
  const TexturePtr texture = state.features & kTextured ? WarmUpTexture(state.sampling) : nullptr;
  if (state.pass == DrawPass::ShadowMap) {
    // A texture must not be bound for sampling while it is being drawn into.
    BindToShadowUnit(0);
    warmUpShadowMap_.BindShadowMap(kWarmUpSize.x);
  } else {
    // Shadowed states sample a depth texture, so one has to exist even when no shadow state came
    // first.
    if (!warmUpShadowMap_.DepthTexture()) warmUpShadowMap_.BindShadowMap(kWarmUpSize.x);
    BindToShadowUnit(warmUpShadowMap_.DepthTexture());
    warmUpPicture_.BindColor(kWarmUpSize, samples_);
  }
  glEnable(GL_DEPTH_TEST);
  glDepthMask(state.pass != DrawPass::Sky && state.pass != DrawPass::Blended);
  SetCapability(GL_BLEND, state.pass == DrawPass::Blended);
  glBlendFunc(GL_SRC_ALPHA, state.features & kAdditive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  if (state.pass == DrawPass::Sky) return DrawSky(state.features);
  if (state.pass == DrawPass::Overlay) {
    Overlay overlay;
    overlay.vertices = {{{0, 0}, {0, 0}, {}}, {{4, 0}, {1, 0}, {}}, {{0, 4}, {0, 1}, {}}};
    overlay.indices = {0, 1, 2};
    overlay.batches = {{.texture = texture, .indexCount = 3}};
    // Swapped for this one call, since the overlay's triangle is given in pixels of the 4 by 4
    // target; the frame's own size goes back afterwards.
    const glm::ivec2 size = std::exchange(size_, kWarmUpSize);
    DrawOverlay(overlay);
    size_ = size;
    return;
  }
  const Material material{
      .texture = texture, .twoSided = (state.features & kTwoSided) != 0, .decalLayer = state.decalLayer};
  const DrawItem item{.mesh = &warmUpMeshes_[state.features & kSkinned ? 1 : 0],
                      .section = {0, 3},
                      .material = &material,
                      .instanceCount = state.features & kInstanced ? 1u : 0u,
                      .boneCount = state.features & kSkinned ? 1u : 0u};
  SetDepthOffset(state.pass, state.decalLayer);
  // Outlines show only the back faces of the widened shape, so the front ones are culled. GL_BACK
  // is restored after the draw.
  if (state.features & kOutline) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
  }
  // Skinning and instancing are conveyed by the item's bone and instance counts, so their bits are
  // masked out here.
  Prepare(item, state.features & ~(kSkinned | kInstanced), state.pass);
  Submit(item);
  glCullFace(GL_BACK);
}

const TexturePtr& Renderer::WarmUpTexture(const TextureSampling& sampling) {
  // The key is built from the sampling alone, with the rest of the state at its defaults, so
  // states that sample alike share one texture.
  TexturePtr& texture = warmUpTextures_[StateKey({.sampling = sampling})];
  if (texture) return texture;
  // The driver's code differs with whether each side is a power of two.
  const int width = sampling.powerOfTwoWide ? 4 : 6, height = sampling.powerOfTwoHigh ? 4 : 6;
  texture = std::make_shared<Texture>(Texture{.name = "Warm-up",
                                              .image = Image(width, height),
                                              .filter = sampling.filter,
                                              .repeat = sampling.repeat,
                                              .whiteWithAlpha = sampling.whiteWithAlpha});
  return texture;
}

}  // namespace palun
