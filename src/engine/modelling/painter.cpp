/*
 * Paints figures by turning the distance from a pixel's centre to an edge into opacity. Rect,
 * Ring, Line and Polygon give Cover a box and a signed distance, negative inside; Cover clips the
 * box to the image and passes its pixels to BlendPixel. Gradient and Blit call BlendPixel
 * directly, while EachPixel overwrites.
 */
#include "engine/modelling/painter.h"

namespace palun {
namespace {

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 run = b - a;
  // Circle passes a line with a == b; the floor on the divisor then makes 0 / 0 into 0, which
  // leaves the distance to the point itself.
  return Distance(p, Lerp(a, b, glm::dot(p - a, run) / std::max(glm::dot(run, run), 1e-12f)));
}

}  // namespace

void Painter::BlendPixel(int x, int y, Color color) {
  if (color.a <= 0) return;
  const Color below = image_.At(x, y).ToColor();
  const float alpha = color.a + below.a * (1 - color.a);
  image_.At(x, y) = Lerp(below, color, color.a / alpha).WithAlpha(alpha);
}

template <class Distance>
Painter& Painter::Cover(Vec2 min, Vec2 max, Color color, Distance distance) {
  const Vec2 size(image_.width, image_.height);
  const glm::ivec2 first = glm::clamp(min - 1.0f, Vec2(0), size), end = glm::clamp(max + 2.0f, Vec2(0), size);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      // Opacity falls from full half a pixel inside the edge to none half a pixel outside, so a
      // centre right on the edge gets half.
      BlendPixel(x, y, color.WithAlpha(color.a * Clamp01(0.5f - distance(Vec2(x, y) + 0.5f))));
    }
  }
  return *this;
}

Painter& Painter::Rect(Vec2 topLeft, Vec2 size, Color color, float cornerRadius) {
  const Vec2 half = size / 2.0f;
  return Cover(topLeft, topLeft + size, color, [&](Vec2 p) {
    // Measured from the centre of the corner's arc. In a 10 by 10 square with radius 2, the corner
    // pixel has (1.5, 1.5) here, so its distance is 2.12 - 2 = 0.12 and its opacity 0.38.
    const Vec2 beyond = glm::abs(p - topLeft - half) - half + cornerRadius;
    return Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - cornerRadius;
  });
}

Painter& Painter::Circle(Vec2 centre, float radius, Color color) {
  return Line(centre, centre, 2 * radius, color);
}

Painter& Painter::Ring(Vec2 centre, float radius, float width, Color color) {
  return Cover(centre - radius - width, centre + radius + width, color,
               [&](Vec2 p) { return std::abs(Distance(p, centre) - radius) - width / 2; });
}

Painter& Painter::Line(Vec2 from, Vec2 to, float width, Color color) {
  return Cover(glm::min(from, to) - width / 2, glm::max(from, to) + width / 2, color,
               [&](Vec2 p) { return DistanceToSegment(p, from, to) - width / 2; });
}

Painter& Painter::Polygon(const Path2& outline, Color color) {
  if (outline.size() < 3) return *this;
  Vec2 min = outline[0], max = outline[0];
  for (const Vec2& point : outline) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Cover(min, max, color, [&](Vec2 p) {
    float nearest = 1e30f;
    bool inside = false;
    Vec2 a = outline.back();
    for (const Vec2& b : outline) {
      nearest = std::min(nearest, DistanceToSegment(p, a, b));
      // Flips at each edge that a ray towards +x crosses. The first test skips level edges, so b.y
      // - a.y is not zero in the division.
      if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
      a = b;
    }
    return inside ? -nearest : nearest;
  });
}

Painter& Painter::Gradient(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
  const Vec2 slope = (to - from) / std::max(glm::dot(to - from, to - from), 1e-12f);
  for (int y = 0; y < image_.height; ++y) {
    for (int x = 0; x < image_.width; ++x) {
      BlendPixel(x, y, Lerp(fromColor, toColor, glm::dot(Vec2(x, y) + 0.5f - from, slope)));
    }
  }
  return *this;
}

Painter& Painter::Blit(const Image& source, int left, int top, Color tint) {
  for (int y = std::max(top, 0); y < std::min(top + source.height, image_.height); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + source.width, image_.width); ++x) {
      BlendPixel(x, y, source.At(x - left, y - top).ToColor() * tint);
    }
  }
  return *this;
}

Painter& Painter::EachPixel(const std::function<Color(Vec2, Color)>& shade) {
  for (int y = 0; y < image_.height; ++y) {
    for (int x = 0; x < image_.width; ++x)
      image_.At(x, y) = shade(Vec2(x, y) + 0.5f, image_.At(x, y).ToColor());
  }
  return *this;
}

}  // namespace palun
