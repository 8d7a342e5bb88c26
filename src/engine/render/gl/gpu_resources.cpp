/*
 * Keeps the driver's copies of meshes and textures in step with their assets, and makes the
 * framebuffers that frames and shadow maps are drawn into. Each GpuResources::Bind finds the copy
 * by the asset's address, makes its GL objects at first use and binds them, then uploads only when
 * NeedsUpload reports a change. After the upload the asset's own data may be dropped to save
 * memory. The copies hold weak pointers, so they don't keep assets alive, and FreeUnused deletes
 * those whose asset is gone. RenderTarget likewise remakes its storage only when the size or
 * sample count differs from the last call.
 */
#include "engine/render/gl/gpu_resources.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace palun {
namespace {

constexpr GLenum kMaxAnisotropy = 0x84FE;  // from EXT_texture_filter_anisotropic
constexpr std::array<GLenum, 4> kSwizzles{GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B,
                                          GL_TEXTURE_SWIZZLE_A};

// The mesh's vertex array must already be bound: it records the attribute layout and the index
// buffer set here.
void UploadMesh(const Mesh& mesh, const std::array<GLuint, 3>& buffers) {
  const GLenum usage = mesh.revision > 0 ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  Upload(GL_ARRAY_BUFFER, buffers[0], mesh.vertices, usage);
  SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  SetAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color), true);
  Upload(GL_ELEMENT_ARRAY_BUFFER, buffers[1], mesh.indices, usage);
  if (mesh.skin.empty()) return;
  // Binding another array buffer leaves attributes 0 to 3 alone, as each kept its buffer when it
  // was set.
  Upload(GL_ARRAY_BUFFER, buffers[2], mesh.skin, usage);
  // Not normalized, unlike the colour: bone 7 reaches the shader as 7, while a colour byte of 255
  // arrives as 1.
  SetAttribute(4, 4, GL_UNSIGNED_BYTE, sizeof(SkinWeights), offsetof(SkinWeights, bones));
  SetAttribute(5, 4, GL_FLOAT, sizeof(SkinWeights), offsetof(SkinWeights, weights));
}

void SetSampling(GLint minFilter, GLint magFilter, GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void UploadTexture(const Texture& texture) {
  // Indexed by the value of TextureFilter, so the order here has to follow the enum.
  constexpr std::array kMinFilters{GL_NEAREST, GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
  const Image& image = texture.image;
  if (texture.whiteWithAlpha) {
    // A quarter of the memory in the driver: one channel, read as white with it for alpha.
    std::vector<uint8_t> alpha(image.pixels.size());
    std::ranges::transform(image.pixels, alpha.begin(), &Color32::a);
    // By default GL takes rows as padded to four bytes: a row 5 pixels wide would be read as 8
    // bytes, slanting the image and running past its end. The setting outlives this call, so it is
    // put back below.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, image.width, image.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 alpha.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    const std::array<GLint, 4> swizzle{GL_ONE, GL_ONE, GL_ONE, GL_RED};
    for (size_t i = 0; i < swizzle.size(); ++i) glTexParameteri(GL_TEXTURE_2D, kSwizzles[i], swizzle[i]);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
  }
  if (texture.filter >= TextureFilter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
  SetSampling(kMinFilters[static_cast<size_t>(texture.filter)],
              texture.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR,
              texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

// What is drawn is then told by the sections alone.
void LetDataGo(Mesh& mesh) {
  // Must come before the indices go, since their count is read here: 36 indices without sections
  // become the one section {0, 36}.
  if (mesh.sections.empty()) mesh.sections.push_back({0, uint32_t(mesh.indices.size())});
  // Swapping with an empty vector frees the memory, where clear() would keep the capacity.
  std::vector<Vertex>().swap(mesh.vertices);
  std::vector<uint32_t>().swap(mesh.indices);
  std::vector<SkinWeights>().swap(mesh.skin);
}

// Whether the copy is out of date; afterwards it counts as current. An expired source is a new
// asset at the address of an old one.
template <class Copy, class Asset>
bool NeedsUpload(Copy& copy, const std::shared_ptr<Asset>& asset) {
  // A new copy's empty source counts as expired, so the first upload happens even though both
  // revisions may be 0.
  if (!copy.source.expired() && copy.revision == asset->revision) return false;
  copy.source = asset;
  copy.revision = asset->revision;
  return true;
}

}  // namespace

void SetAttribute(GLuint location, GLint size, GLenum type, GLsizei stride, size_t offset, bool normalized) {
  glEnableVertexAttribArray(location);
  // GL takes the offset into the bound buffer in the guise of a pointer.
  glVertexAttribPointer(location, size, type, normalized, stride,
                        reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

void GpuResources::Bind(const MeshPtr& mesh) {
  GpuMesh& copy = meshes_[mesh.get()];
  if (!copy.vertexArray) {
    glGenVertexArrays(1, &copy.vertexArray);
    glGenBuffers(GLsizei(copy.buffers.size()), copy.buffers.data());
  }
  glBindVertexArray(copy.vertexArray);
  // Data let go cannot be uploaded again: the copy stays as it was.
  if (!mesh->keepData && mesh->vertices.empty()) return;
  // Asked only after the return above, so a revision raised while the data is gone is not recorded
  // as uploaded.
  if (!NeedsUpload(copy, mesh)) return;
  UploadMesh(*mesh, copy.buffers);
  if (!mesh->keepData) LetDataGo(*mesh);
}

void GpuResources::Bind(const TexturePtr& texture) {
  GpuTexture& copy = textures_[texture.get()];
  if (!copy.id) glGenTextures(1, &copy.id);
  glBindTexture(GL_TEXTURE_2D, copy.id);
  Image& image = texture->image;
  // Pixels let go cannot be uploaded again: the copy stays as it was.
  if (image.pixels.size() != size_t(image.width) * size_t(image.height)) return;
  if (!NeedsUpload(copy, texture)) return;
  UploadTexture(*texture);
  // Filter, wrap and anisotropy are set only along with an upload, so changing them on a texture
  // takes effect once its revision changes too.
  if (allowAnisotropy_) glTexParameteri(GL_TEXTURE_2D, kMaxAnisotropy, texture->anisotropy);
  if (!texture->keepPixels) std::vector<Color32>().swap(image.pixels);
}

size_t GpuResources::FreeUnused() {
  const size_t freed = std::erase_if(meshes_, [](const auto& entry) {
    const GpuMesh& copy = entry.second;
    // A copy that was bound but never uploaded has an empty source, and goes as well.
    if (!copy.source.expired()) return false;
    glDeleteVertexArrays(1, &copy.vertexArray);
    glDeleteBuffers(GLsizei(copy.buffers.size()), copy.buffers.data());
    return true;
  });
  return freed + std::erase_if(textures_, [](const auto& entry) {
           if (!entry.second.source.expired()) return false;
           glDeleteTextures(1, &entry.second.id);
           return true;
         });
}

bool RenderTarget::Bind(glm::ivec2 size, int samples) {
  if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
  // This sets the target for both reading and drawing, so a caller that copies between targets has
  // to set its read framebuffer afterwards, as Renderer::DrawScene does.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size.x, size.y);
  const glm::ivec3 format(size, samples);
  // Stores the new format and compares the old: 1280 by 720 with 4 samples asked for twice gives
  // true, then false.
  return std::exchange(format_, format) != format;
}

void RenderTarget::BindColor(glm::ivec2 size, int samples) {
  if (!Bind(size, samples)) return;
  if (!renderbuffers_[0]) glGenRenderbuffers(2, renderbuffers_.data());
  const auto attach = [&](GLuint renderbuffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    // Replaces the storage under the same name, and the old picture is lost. Zero samples gives
    // plain storage; colour and depth must have equal counts for the framebuffer to be complete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
  };
  attach(renderbuffers_[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(renderbuffers_[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void RenderTarget::BindShadowMap(int size) {
  if (!Bind({size, size}, 0)) return;
  if (!depthTexture_) glGenTextures(1, &depthTexture_);
  glBindTexture(GL_TEXTURE_2D, depthTexture_);
  // Sixteen bits part depths a few millimetres apart over the map's reach, finer than its texels by far,
  // in half the memory of floats.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
               nullptr);
  SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
  // Lookups then return the outcome of a depth comparison instead of the depth, and linear
  // filtering can soften the edge between lit and shadowed.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture_, 0);
  // Leaves the map off the active texture unit, as it must not be sampled while it is drawn into.
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace palun
