/*
 * Converts between PNG or JPEG bytes and RGBA pixels, and shrinks pictures. Both decoding routes
 * first read the declared size straight from the header and refuse large pictures, then either
 * decode whole through SDL_image or hand over to a decoder that shrinks while it reads. Failures
 * come back as a Result with a reason.
 */
#include "engine/render/image.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>

namespace palun {
namespace {

constexpr uint64_t kMostPixels = 50'000'000;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Bytes beyond the end are left out rather than read, so a short input gives a smaller number or
// 0. The bytes 01 90 give 400.
uint64_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  uint64_t value = 0;
  for (char byte : bytes.substr(std::min(at, bytes.size()), count)) value = value << 8 | uint8_t(byte);
  return value;
}

Result<uint64_t> JpegPixels(std::string_view bytes) {
  constexpr uint8_t kFill = 0xFF, kHuffmanTable = 0xC4, kReserved = 0xC8, kArithmeticTable = 0xCC;
  // Starts after the two-byte start marker and hops from segment to segment. The bound keeps the
  // height and width fields, at + 5 to at + 8, within the data.
  for (size_t at = 2; at + 9 < bytes.size() && uint8_t(bytes[at]) == kFill;) {
    const auto marker = uint8_t(bytes[at + 1]);
    // Markers C0 to CF start a frame, except for these three.
    const bool startsFrame = (marker & 0xF0) == 0xC0 && marker != kHuffmanTable && marker != kReserved &&
                             marker != kArithmeticTable;
    if (startsFrame) {
      // The decoder would pad a cut-off file with grey and call it a success.
      if (bytes.find("\xFF\xD9", at) == std::string_view::npos) break;
      return BigEndian(bytes, at + 5, 2) * BigEndian(bytes, at + 7, 2);
    }
    // Extra FF bytes may pad a marker and are skipped singly. Otherwise the length counts its own
    // two bytes but not the marker: a length of 16 moves 18 on. Every step goes forward, so the
    // loop ends.
    at += marker == kFill ? 1 : 2 + BigEndian(bytes, at + 2, 2);
  }
  return Failure{"the JPEG data is damaged"};
}

// The size that the header declares, read before the decoder allocates for it.
Result<uint64_t> DeclaredPixels(std::string_view bytes) {
  // The width follows 8 bytes of signature, 4 of length and 4 of chunk type. Two 32-bit sides
  // cannot overflow the 64-bit product.
  if (bytes.starts_with("\x89PNG")) return BigEndian(bytes, 16, 4) * BigEndian(bytes, 20, 4);
  if (bytes.starts_with("\xFF\xD8")) return JpegPixels(bytes);
  return Failure{"not a PNG or JPEG picture"};
}

}  // namespace

Result<Image> DecodeImage(std::string_view bytes) {
  const Result<uint64_t> pixels = DeclaredPixels(bytes);
  if (!pixels) return Failure{pixels.Error()};
  if (*pixels > kMostPixels) return Failure{"the picture is too large"};

  const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1), SDL_FreeSurface);
  if (!decoded) return Failure{fmt::format("the picture is damaged ({})", IMG_GetError())};
  Image image(decoded->w, decoded->h);
  // This surface borrows the image's own pixels, so the blit below converts any source format
  // straight into the result.
  const Surface target(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                          image.width * 4, SDL_PIXELFORMAT_RGBA32),
                       SDL_FreeSurface);
  // With blending on, translucent pixels would be mixed with the clear target instead of copied
  // with their alpha.
  SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(decoded.get(), nullptr, target.get(), nullptr) != 0) return Failure{SDL_GetError()};
  return image;
}

Result<std::string> EncodePng(const Image& image) {
  if (image.pixels.empty()) return Failure{"the picture is empty"};
  const Surface source(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(image.pixels.data()), image.width, image.height,
                                         32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  // Room for pixels that do not compress at all, with every row's and chunk's overhead.
  std::string bytes(image.pixels.size() * 5 + 4096, '\0');
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), int(bytes.size()));
  // The 0 leaves the stream open, because its position afterwards is the length of the PNG.
  const bool saved = IMG_SavePNG_RW(source.get(), stream, 0) == 0;
  bytes.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  if (!saved) return Failure{IMG_GetError()};
  return bytes;
}

Result<Image> DecodeImageToFit(std::string_view bytes, int maxSide) {
  const Result<uint64_t> pixels = DeclaredPixels(bytes);
  if (!pixels) return Failure{pixels.Error()};
  if (*pixels > kMostPixels) return Failure{"the picture is too large"};
  // DeclaredPixels has refused everything else, so what is not PNG here is JPEG.
  return bytes.starts_with("\x89PNG") ? DecodePngToFit(bytes, maxSide) : DecodeJpegToFit(bytes, maxSide);
}

Image ShrinkToFit(const Image& image, int maxSide) {
  const int64_t longest = std::max(image.width, image.height);
  if (longest <= maxSide) return image;
  // 4000 by 3000 with a maxSide of 1000 becomes 1000 by 750. A very thin side would round down to
  // 0, so it is held at 1. 64-bit sides keep the product from overflowing.
  const auto shrunk = [&](int64_t side) { return std::max(1, int(side * maxSide / longest)); };
  Image result(shrunk(image.width), shrunk(image.height));
  for (int y = 0; y < result.height; ++y) {
    // Each block ends where the next begins, so every source pixel counts exactly once: 10 rows
    // into 4 split at 0, 2, 5, 7 and 10. No block is empty, since the result is never larger than
    // the source.
    const int top = int(int64_t{y} * image.height / result.height);
    const int bottom = int(int64_t{y + 1} * image.height / result.height);
    for (int x = 0; x < result.width; ++x) {
      const int left = int(int64_t{x} * image.width / result.width);
      const int right = int(int64_t{x + 1} * image.width / result.width);
      Vec4 sum(0);
      for (int v = top; v < bottom; ++v) {
        for (int u = left; u < right; ++u) {
          const Color32 pixel = image.At(u, v);
          sum += Vec4(pixel.r, pixel.g, pixel.b, pixel.a);
        }
      }
      // Divides by the block's pixel count and by 255 together, giving channels from 0 to 1.
      sum /= 255.0f * float((bottom - top) * (right - left));
      result.At(x, y) = Color{sum.r, sum.g, sum.b, sum.a};
    }
  }
  return result;
}

}  // namespace palun
