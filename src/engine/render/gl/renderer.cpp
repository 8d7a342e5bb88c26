#include "engine/render/gl/renderer.h"

#include <glm/gtc/type_ptr.hpp>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/app.h"
#include "engine/render/camera.h"
#include "engine/render/effect_meshes.h"
#include "engine/render/gl/part_timer.h"
#include "engine/render/gl/passes.h"

namespace palun {
namespace {

struct QualityLevel {
  int shadowMapSize;
  int samples;
  uint32_t shadowFeatures;
};

constexpr std::array kQualityLevels{
    QualityLevel{0, 0, 0},
    QualityLevel{1024, 0, kShadowed},
    QualityLevel{2048, 4, kShadowed | kSoftShadows},
};

// A software driver transforms and bins triangles on this thread, and its drawing threads start on
// them only once they are flushed. A pass's first batch goes early, so that they start at once, and
// each batch after it is twice as large, up to a size that costs little to hand over.
constexpr size_t kFirstTrianglesPerFlush = 2000;
constexpr size_t kTrianglesPerFlush = 16000;
// Every shadowed solid waits for the whole shadow map, so it goes in small batches all through: its
// depths are filled nearly as soon as they are sent.
constexpr size_t kShadowTrianglesPerFlush = 3000;
constexpr size_t kFreedCopiesToTrim = 16;
// What may be flushed and not yet filled at once: two of the largest batches.
constexpr size_t kMostTrianglesWaiting = 32000;
constexpr GLuint64 kLongestWaitForFill = 1'000'000'000;  // nanoseconds
constexpr GLuint kFirstInstanceAttribute = 6;
constexpr GLuint kInstanceAttributes = 4;

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }
void SetUniform(GLint location, Vec4 value) { glUniform4fv(location, 1, glm::value_ptr(value)); }
// GL takes an offset into the bound index buffer in the guise of a pointer.
const void* IndexOffset(uint32_t first) {
  return reinterpret_cast<const void*>(first * sizeof(uint32_t));  // NOLINT(performance-no-int-to-ptr)
}

void ReturnFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

bool DriverSays(GLenum property, std::string_view word) {
  const auto* text = reinterpret_cast<const char*>(glGetString(property));
  return text && std::string_view(text).find(word) != std::string_view::npos;
}

void SetLamps(const Program& program, const DrawItem& item, int slots) {
  std::array<Vec4, kLightsPerDraw * 3> data{};
  for (int i = 0; i < item.lightCount; ++i) {
    const Light& lamp = *item.lights[i];
    // The cone is clamp(offset + cosine to the axis × sharpness): full in its inner half, none outside.
    const bool spot = lamp.kind == Light::Kind::Spot;
    const float outer = CosDeg(lamp.spotAngle / 2);
    const float sharpness = spot ? 1 / std::max(CosDeg(lamp.spotAngle / 4) - outer, 1e-4f) : 0;
    data[i * 3] = {lamp.Self().Position(), 1 / (lamp.range * lamp.range)};
    data[i * 3 + 1] = {ToLinear(lamp.color) * lamp.intensity, spot ? -outer * sharpness : 1};
    data[i * 3 + 2] = {lamp.Self().Forward() * sharpness, 0};
  }
  glUniform4fv(program.lamps, slots * 3, glm::value_ptr(data[0]));
}

}  // namespace

Renderer::Renderer()
    : isSoftware_(DriverSays(GL_RENDERER, "llvmpipe") || DriverSays(GL_RENDERER, "softpipe")),
      resources_(!isSoftware_ && DriverSays(GL_EXTENSIONS, "texture_filter_anisotropic")),
      clouds_(MakeCloudTexture()) {
  for (GLuint* buffer : {&frameBuffer_, &instanceBuffer_, &overlayVertices_, &overlayIndices_}) {
    glGenBuffers(1, buffer);
  }
  glGenVertexArrays(1, &skyVertexArray_);
  glGenVertexArrays(1, &overlayVertexArray_);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

FrameStats Renderer::Draw(App& app, const std::function<void()>& showLast) {
  log_ = &app.GetLog();
  stats_ = {};
  trianglesAtFlush_ = 0;
  size_ = glm::max(glm::ivec2(app.screenSize), 1);
  // A scene left behind frees much at once: giving the pages back keeps the holes it leaves from
  // adding to the next scene's memory.
  if (resources_.FreeUnused() > kFreedCopiesToTrim) ReturnFreeMemory();
  auto& settings = app.Service<GraphicsSettings>();
  settings.automatic = isSoftware_ ? Quality::Medium : Quality::High;

  const Camera* camera = Camera::Current(app.GetScene());
  const QualityLevel& level = kQualityLevels[static_cast<size_t>(settings.Current())];
  if (camera) PrepareScene(app, *camera, settings.Current());
  // Painted while the drawing threads fill the shadow map, which every shadowed solid waits for.
  auto* source = app.FindService<OverlaySource>();
  overlay_.Clear();
  if (source) {
    const PartTimer timer(stats_, stats_.gathering);
    source->Paint(overlay_);
  }
  if (showLast) showLast();
  if (camera) {
    const PartTimer timer(stats_, stats_.scene);
    DrawScene(level.samples);
  } else {
    picture_.BindColor(size_, 0);
    glClearColor(0.05f, 0.06f, 0.08f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  if (source) {
    const PartTimer timer(stats_, stats_.overlay);
    DrawOverlay(overlay_);
  }
  view_.FinishCopies();
  return stats_;
}

void Renderer::PrepareScene(App& app, const Camera& camera, Quality quality) {
  const QualityLevel& level = kQualityLevels[static_cast<size_t>(quality)];
  shadowFeatures_ = level.shadowFeatures;
  {
    const PartTimer timer(stats_, stats_.gathering);
    view_.Gather(app.GetScene(), camera, quality, level.shadowMapSize);
    UploadFrame(app, camera, level.shadowMapSize);
  }
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  const PartTimer timer(stats_, stats_.shadowMap);
  if (view_.hasShadows) DrawShadowMap(level.shadowMapSize);
}

void Renderer::DrawScene(int samples) {
  samples_ = samples;
  (samples > 0 ? multisampled_ : picture_).BindColor(size_, samples);
  const Color backdrop = view_.environment->sky.horizon;
  glClearColor(backdrop.r, backdrop.g, backdrop.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  StartPass(kTrianglesPerFlush);
  for (const DrawItem& item : view_.opaque) {
    DrawSurface(item, DrawPass::Solid);
    FlushSome();
  }
  for (const DrawItem& item : view_.outlines) DrawOutline(item);
  glDepthMask(GL_FALSE);
  if (!view_.environment->indoors) DrawSky(kSky | (view_.environment->sky.stars > 0 ? kStars : 0u));
  glEnable(GL_BLEND);
  for (const DrawItem& item : view_.blended) {
    glBlendFunc(GL_SRC_ALPHA, item.material->blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    DrawSurface(item, DrawPass::Blended);
  }
  glDepthMask(GL_TRUE);

  if (samples > 0) {
    picture_.BindColor(size_, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_.Framebuffer());
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  // The drawing threads fill the last of the scene while this one sends the overlay.
  if (isSoftware_) Flush();
}

void Renderer::StartPass(size_t trianglesPerFlush) {
  flushedAt_ = stats_.triangles;
  largestBatch_ = trianglesPerFlush;
  batch_ = std::min(kFirstTrianglesPerFlush, largestBatch_);
}

void Renderer::FlushSome() {
  if (!isSoftware_ || stats_.triangles - flushedAt_ < batch_) return;
  Flush();
  flushedAt_ = stats_.triangles;
  batch_ = std::min(batch_ * 2, largestBatch_);
}

// The software driver keeps, for good, the memory its batches ever needed at once, and a batch's
// lists of what each tile draws grow with its triangles: sent faster than its threads fill them, all of
// a frame's batches, and the last frame's tail, would wait together. So once more than
// kMostTrianglesWaiting are waiting, this waits for the oldest batches to be filled. A bound in
// batches rather than triangles held the small first batches of a pass back: with four, the race's
// frames took 5 ms more, its threads waiting for the next batch whenever one was filled quicker.
void Renderer::Flush() {
  const size_t triangles = stats_.triangles - std::exchange(trianglesAtFlush_, stats_.triangles);
  flushes_.push_back({glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0), triangles});  // flushes too
  trianglesWaiting_ += triangles;
  while (flushes_.size() > 1 && trianglesWaiting_ > kMostTrianglesWaiting) {
    glClientWaitSync(flushes_.front().fence, 0, kLongestWaitForFill);
    glDeleteSync(flushes_.front().fence);
    trianglesWaiting_ -= flushes_.front().triangles;
    flushes_.pop_front();
  }
}

void Renderer::UploadFrame(App& app, const Camera& camera, int shadowMapSize) {
  const Environment& air = *view_.environment;
  const Mat4 projection = camera.ProjectionMatrix();
  const Vec3 lens{1 / projection[0].x, 1 / projection[1].y, 1};
  Mat4 screenToView = Compose(kZero, kIdentity, lens);
  screenToView[2] = Vec4(Vec3(-camera.lensShift, 1) * lens, 0);
  const FrameUniforms frame{
      .viewProjection = view_.viewProjection,
      .toShadowMap = Compose(Vec3(0.5f), kIdentity, Vec3(0.5f)) * view_.shadowProjection,
      .screenToWorld = Compose(kZero, camera.Self().Rotation()) * screenToView,
      .eye = {view_.eye, 1 / air.fogDistance},
      .towardsSun = {view_.towardsSun, view_.shadowTexel},
      .sunLight = {view_.sunLight, air.exposure},
      .skyLight = {view_.skyLight, air.indoors ? 1 : 0},
      .groundLight = {view_.groundLight, 1.0f / static_cast<float>(std::max(shadowMapSize, 1))},
      .zenith = {Rgb(air.sky.zenith), air.sky.stars},
      .horizon = {Rgb(air.sky.horizon), app.GetClock().time},
      .ground = {Rgb(air.sky.ground), app.screenSize.x / app.screenSize.y},
      .clouds = {Rgb(air.sky.clouds), air.sky.clouds.a},
  };
  glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, frameBuffer_);
  glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
  Upload(GL_ARRAY_BUFFER, instanceBuffer_, view_.instances, GL_STREAM_DRAW);
}

void Renderer::DrawShadowMap(int size) {
  BindToShadowUnit(0);
  shadowMap_.BindShadowMap(size);
  glClear(GL_DEPTH_BUFFER_BIT);
  SetDepthOffset(DrawPass::ShadowMap, 0);
  StartPass(kShadowTrianglesPerFlush);
  for (const DrawItem& item : view_.casters) {
    const bool cutout = item.material->blend == Blend::Cutout && item.material->texture;
    Prepare(item, kDepthOnly | (cutout ? kTextured | kCutout : 0), DrawPass::ShadowMap);
    Submit(item);
    FlushSome();
  }
  if (isSoftware_) Flush();
  BindToShadowUnit(shadowMap_.DepthTexture());
}

void Renderer::DrawSurface(const DrawItem& item, DrawPass pass) {
  const Material& material = *item.material;
  uint32_t features = material.texture ? kTextured : 0u;
  if (material.texture && material.blend == Blend::Cutout) features |= kCutout;
  if (material.blend == Blend::Additive) features |= kAdditive;
  if (material.unlit) {
    features |= kUnlit;
  } else {
    if (material.smoothness > 0 || material.metallic > 0 || material.clearCoat > 0) features |= kShiny;
    if (material.twoSided) features |= kTwoSided;
    if (item.shadowed) features |= shadowFeatures_;
    if (item.lightCount > 0) features |= item.lightCount > 2 ? kFourLamps : kTwoLamps;
  }
  const Program& program = Prepare(item, features, pass);

  const float glow = material.glowsAtNight ? view_.environment->nightGlow : 1;
  // A see-through thing that glows at night is a pool or halo of light: by day it is not there.
  const float alpha = material.color.a * (material.blend == Blend::Additive ? glow : 1);
  SetUniform(program.color, {material.unlit ? Rgb(material.color) : ToLinear(material.color), alpha});
  SetUniform(program.emission, {ToLinear(material.emission) * glow * 1.25f, material.fog ? 1 : 0});
  SetUniform(program.surface, {material.smoothness, material.metallic, material.clearCoat, 0});
  if (features & (kTwoLamps | kFourLamps)) SetLamps(program, item, features & kFourLamps ? 4 : 2);
  SetDepthOffset(pass, material.decalLayer);
  Submit(item);
}

void Renderer::DrawOutline(const DrawItem& item) {
  // The back faces of a slightly swollen copy show only around the rim.
  const Program& program = Prepare(item, kOutline | kUnlit, DrawPass::Solid);
  SetUniform(program.color, {Rgb(item.outline->color), 1});
  SetUniform(program.emission, Vec4(0));
  SetUniform(program.surface, {0, 0, 0, item.outline->width / 360});
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  Submit(item);
  glCullFace(GL_BACK);
}

const Program& Renderer::Prepare(const DrawItem& item, uint32_t features, DrawPass pass) {
  if (item.boneCount > 0) features |= kSkinned;
  if (item.instanceCount > 0) features |= kInstanced;
  const Material& material = *item.material;
  const bool offset = (pass == DrawPass::Solid || pass == DrawPass::Blended) && !(features & kOutline);
  Meet({.pass = pass,
        .features = features,
        .sampling = features & kTextured ? SamplingOf(*material.texture) : TextureSampling{},
        .decalLayer = offset ? material.decalLayer : 0});
  const Program& program = shaders_.Use(features, *log_);
  const Mat4& matrices = item.boneCount > 0 ? view_.bones[item.firstBone] : item.matrix;
  glUniformMatrix4fv(program.matrices, GLsizei(std::max(item.boneCount, 1u)), GL_FALSE,
                     glm::value_ptr(matrices));
  if (features & kTextured) {
    resources_.Bind(item.material->texture);
    SetUniform(program.uvTransform, {item.material->uvScale, item.material->uvOffset});
  }
  SetCapability(GL_CULL_FACE, !item.material->twoSided);
  // In a left-handed world front faces wind clockwise, unless the object is mirrored.
  glFrontFace(glm::determinant(Mat3(item.matrix)) < 0 ? GL_CCW : GL_CW);
  return program;
}

void Renderer::Submit(const DrawItem& item) {
  resources_.Bind(*item.mesh);
  const auto count = static_cast<GLsizei>(item.section.count);
  ++stats_.drawCalls;
  stats_.triangles += size_t{item.section.count} / 3 * std::max(item.instanceCount, 1u);
  if (item.instanceCount == 0) {
    return glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, IndexOffset(item.section.first));
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  for (GLuint i = 0; i < kInstanceAttributes; ++i) {
    const bool isTint = i == kInstanceAttributes - 1;
    SetAttribute(kFirstInstanceAttribute + i, 4, isTint ? GL_UNSIGNED_BYTE : GL_FLOAT, sizeof(InstanceData),
                 item.firstInstance * sizeof(InstanceData) + i * sizeof(Vec4), isTint);
    glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
  }
  glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, IndexOffset(item.section.first),
                          static_cast<GLsizei>(item.instanceCount));
}

void Renderer::DrawSky(uint32_t features) {
  Meet({.pass = DrawPass::Sky, .features = features});
  shaders_.Use(features, *log_);
  resources_.Bind(clouds_);
  glDisable(GL_CULL_FACE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindVertexArray(skyVertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_.drawCalls;
}

void Renderer::DrawOverlay(const Overlay& overlay) {
  glBindVertexArray(overlayVertexArray_);
  Upload(GL_ARRAY_BUFFER, overlayVertices_, overlay.vertices, GL_STREAM_DRAW);
  Upload(GL_ELEMENT_ARRAY_BUFFER, overlayIndices_, overlay.indices, GL_STREAM_DRAW);
  using Corner = Overlay::Vertex;
  SetAttribute(0, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
  SetAttribute(2, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
  SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color), true);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  for (const Overlay::Batch& batch : overlay.batches) {
    const uint32_t features = kOverlay | (batch.texture ? kTextured : 0u);
    Meet({.pass = DrawPass::Overlay,
          .features = features,
          .sampling = batch.texture ? SamplingOf(*batch.texture) : TextureSampling{}});
    const Program& program = shaders_.Use(features, *log_);
    SetUniform(program.uvTransform, {2.0f / Vec2(size_), -1, -1});
    if (batch.texture) resources_.Bind(batch.texture);
    const Vec2 low = glm::clamp(glm::floor(batch.clipMin), Vec2(0), Vec2(size_));
    const glm::ivec2 extent(glm::clamp(glm::ceil(batch.clipMax), low, Vec2(size_)) - low);
    glScissor(GLint(low.x), GLint(low.y), extent.x, extent.y);
    glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT, IndexOffset(batch.firstIndex));
    ++stats_.drawCalls;
    stats_.triangles += batch.indexCount / 3;
  }
  glDisable(GL_SCISSOR_TEST);
}

void Renderer::Meet(const DrawState& state) {
  if (met_.insert(StateKey(state)).second) stats_.firstDrawnWith.push_back(state);
}

void Renderer::CopyToWindow() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_.Framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image Renderer::ReadPixels() const {
  Image image(size_.x, size_.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_.Framebuffer());
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  for (int y = 0; y < size_.y / 2; ++y) {
    std::swap_ranges(&image.At(0, y), &image.At(0, y) + size_.x, &image.At(0, size_.y - 1 - y));
  }
  for (Color32& pixel : image.pixels) pixel.a = 255;
  return image;
}

}  // namespace palun
