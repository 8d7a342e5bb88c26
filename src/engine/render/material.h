#pragma once

#include <memory>
#include <string>

#include "engine/render/image.h"

namespace palun {

enum class Blend { Opaque, Cutout, Alpha, Additive };

// How a surface looks: colour × vertex colour × texture, lit. Changes show in the next frame.
struct Material {
  std::string name;
  Color color = kWhite;
  TexturePtr texture;
  Vec2 uvScale{1};
  Vec2 uvOffset{0};

  // With all three at 0 the surface is matte, which is far cheaper: keep scenery so.
  float smoothness = 0;  // sharpness of highlights and reflections
  float metallic = 0;    // how much of the colour comes as tinted reflection
  float clearCoat = 0;   // a white, mirror-sharp layer on top

  Color emission = kBlack;    // added light, multiplied by vertex colour and texture
  bool glowsAtNight = false;  // scales the emission by Environment::nightGlow
  bool unlit = false;         // shown as it is; fog still applies
  bool fog = true;
  Blend blend = Blend::Opaque;
  bool twoSided = false;
  int decalLayer = 0;  // 1, 2, ...: wins against coplanar surfaces of a lower layer
};

using MaterialPtr = std::shared_ptr<Material>;

namespace materials {

inline Material Matte(Color color = kWhite) { return {.name = "Matte", .color = color}; }
inline Material Paint(Color color) {
  return {.name = "Paint", .color = color, .smoothness = 0.55f, .metallic = 0.15f, .clearCoat = 1};
}
inline Material Chrome(Color tint = Color::Hex(0xF2F4F7)) {
  return {.name = "Chrome", .color = tint, .smoothness = 1, .metallic = 1};
}
inline Material BrushedMetal(Color tint = Color::Hex(0xB9BDC4)) {
  return {.name = "BrushedMetal", .color = tint, .smoothness = 0.5f, .metallic = 0.75f};
}
inline Material Rubber(Color color = Color::Hex(0x26272A)) {
  return {.name = "Rubber", .color = color, .smoothness = 0.18f};
}
inline Material Vinyl(Color color) { return {.name = "Vinyl", .color = color, .smoothness = 0.42f}; }
inline Material Glass(Color tint = Color::Hex(0x9FC3D6, 0.3f)) {
  return {.name = "Glass", .color = tint, .smoothness = 1, .clearCoat = 1, .blend = Blend::Alpha};
}
inline Material Emissive(Color color) {
  return {.name = "Emissive", .color = color.Shaded(0.5f), .emission = color};
}

}  // namespace materials
}  // namespace palun
