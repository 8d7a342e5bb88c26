#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/math/color.h"

namespace palun {

// Pixels in rows, the top row first. Texture coordinates follow: (0, 0) is the top left corner.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;

  Image() = default;
  Image(int w, int h, Color32 fill = kClear) : width(w), height(h), pixels(size_t(w) * h, fill) {}

  Color32& At(int x, int y) { return pixels[size_t(y) * width + x]; }
  Color32 At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// PNG or JPEG bytes. A picture that declares more than 50 megapixels is refused before it is decoded.
Result<Image> DecodeImage(std::string_view bytes);
Result<std::string> EncodePng(const Image& image);
// Averaged down, keeping its shape, until neither side is longer than maxSide.
Image ShrinkToFit(const Image& image, int maxSide);
// DecodeImage, then ShrinkToFit, but averaged down as it is read, so that however large the picture is
// it takes little more memory or time than its result: a JPEG is decoded at the smallest of its own
// reduced scales that is still at least maxSide, an interlaced PNG only from the passes it needs.
Result<Image> DecodeImageToFit(std::string_view bytes, int maxSide);
Result<Image> DecodePngToFit(std::string_view bytes, int maxSide);
Result<Image> DecodeJpegToFit(std::string_view bytes, int maxSide);

enum class TextureFilter { Nearest, Linear, Mipmapped, Trilinear };  // in rising cost

struct Texture {
  std::string name;
  Image image;
  TextureFilter filter = TextureFilter::Mipmapped;
  bool repeat = true;
  int anisotropy = 1;  // honoured on graphics hardware only: it is very slow in software
  int revision = 0;    // raise it after changing anything above
  // Off for a picture that is finished before it is first drawn: the pixels are then let go once the
  // driver has its copy, and only the size is kept.
  bool keepPixels = true;
  // On for a picture white throughout, such as glyphs: the driver is given its alpha alone.
  bool whiteWithAlpha = false;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace palun
