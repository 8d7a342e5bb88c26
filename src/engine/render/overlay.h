#pragma once

#include <vector>

#include "engine/render/image.h"

namespace palun {

// Flat triangles blended over the finished picture, in order. The UI fills it each drawn frame.
struct Overlay {
  struct Vertex {
    Vec2 position;  // pixels from the bottom left
    Vec2 uv;
    Color32 color;  // multiplies the texture
  };
  // One draw call.
  struct Batch {
    TexturePtr texture;  // null: plain colour
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Vec2 clipMin{0};
    Vec2 clipMax{1e5f};
  };

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;

  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }
};

// Provided as a service by whoever draws on top of the scene.
class OverlaySource {
 public:
  virtual ~OverlaySource() = default;
  virtual void Paint(Overlay& overlay) = 0;
};

}  // namespace palun
