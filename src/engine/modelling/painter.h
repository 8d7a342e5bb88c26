#pragma once

#include <functional>

#include "engine/modelling/paths.h"
#include "engine/render/image.h"

namespace palun {

// Draws on an image with smooth edges, blending over what is there. Coordinates are pixels from the
// top left corner; whatever falls outside is left out.
class Painter {
 public:
  explicit Painter(Image& image) : image_(image) {}

  Painter& Rect(Vec2 topLeft, Vec2 size, Color color, float cornerRadius = 0);
  Painter& Circle(Vec2 centre, float radius, Color color);
  Painter& Ring(Vec2 centre, float radius, float width, Color color);
  // With round ends.
  Painter& Line(Vec2 from, Vec2 to, float width, Color color);
  Painter& Polygon(const Path2& outline, Color color);
  // Covers the image, changing from one colour at `from` to the other at `to`.
  Painter& Gradient(Vec2 from, Color fromColor, Vec2 to, Color toColor);
  Painter& Blit(const Image& source, int left, int top, Color tint = kWhite);
  // Replaces every pixel by what the function makes of its centre and its present colour.
  Painter& EachPixel(const std::function<Color(Vec2 pixel, Color present)>& shade);

 private:
  // Colours the pixels in a box for which `distance`, to the figure's edge, is negative.
  template <class Distance>
  Painter& Cover(Vec2 min, Vec2 max, Color color, Distance distance);
  void BlendPixel(int x, int y, Color color);

  Image& image_;
};

}  // namespace palun
