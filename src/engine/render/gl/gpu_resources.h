#pragma once

#include <GLES3/gl3.h>

#include <unordered_map>

#include "engine/render/image.h"
#include "engine/render/mesh.h"

namespace palun {

// Points vertex attribute `location` at `offset` in the bound array buffer.
void SetAttribute(GLuint location, GLint size, GLenum type, GLsizei stride, size_t offset,
                  bool normalized = false);

template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& data, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
}

// The driver's copies of meshes and textures: made when first drawn, renewed when their revision
// changes, and freed after the original is.
class GpuResources {
 public:
  explicit GpuResources(bool allowAnisotropy) : allowAnisotropy_(allowAnisotropy) {}

  void Bind(const MeshPtr& mesh);
  void Bind(const TexturePtr& texture);
  // Returns how many copies it freed.
  size_t FreeUnused();

 private:
  struct GpuMesh {
    std::weak_ptr<Mesh> source;
    int revision = 0;
    GLuint vertexArray = 0;
    std::array<GLuint, 3> buffers{};  // vertices, indices, skin
  };
  struct GpuTexture {
    std::weak_ptr<Texture> source;
    int revision = 0;
    GLuint id = 0;
  };

  bool allowAnisotropy_;
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
  std::unordered_map<const Texture*, GpuTexture> textures_;
};

// Something to draw into, remade whenever another size is asked for.
class RenderTarget {
 public:
  void BindColor(glm::ivec2 size, int samples);
  void BindShadowMap(int size);
  GLuint Framebuffer() const { return framebuffer_; }
  GLuint DepthTexture() const { return depthTexture_; }

 private:
  // Binds the framebuffer, and tells whether its storage has to be made anew.
  bool Bind(glm::ivec2 size, int samples);

  GLuint framebuffer_ = 0;
  std::array<GLuint, 2> renderbuffers_{};
  GLuint depthTexture_ = 0;
  glm::ivec3 format_{0};
};

}  // namespace palun
