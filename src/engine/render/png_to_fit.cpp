// PNG pictures read a row at a time and averaged down as they come, so that a huge picture costs the
// size of its result rather than its own.
#include <png.h>

#include <csetjmp>
#include <cstring>

#include "engine/render/image.h"

namespace palun {
namespace {

struct Source {
  std::string_view bytes;
  size_t at = 0;
};

void ReadBytes(png_structp png, png_bytep out, size_t count) {
  auto& source = *static_cast<Source*>(png_get_io_ptr(png));
  if (count > source.bytes.size() - source.at) png_error(png, "the picture is cut short");
  std::memcpy(out, source.bytes.data() + source.at, count);
  source.at += count;
}

void Complain(png_structp png, png_const_charp message) {
  auto* why = static_cast<std::string*>(png_get_error_ptr(png));
  *why = message;
  std::longjmp(png_jmpbuf(png), 1);
}

void Ignore(png_structp, png_const_charp) {}

constexpr const char* kInterlaced = "interlaced";

// What the reading loop needs, made before it so that a jump out of libpng leaves nothing unfreed.
struct Shrinking {
  Image result;
  std::vector<png_byte> row;
  std::vector<uint64_t> sums;  // red, green, blue and alpha of each result pixel of the result row
  std::vector<int> columns;    // the result column of each source column
};

void AddRow(Shrinking& work, int width) {
  for (int x = 0; x < width; ++x) {
    uint64_t* sum = &work.sums[size_t(work.columns[x]) * 4];
    for (int channel = 0; channel < 4; ++channel) sum[channel] += work.row[size_t(x) * 4 + channel];
  }
}

void FinishRow(Shrinking& work, int y, int width, int rows) {
  Image& result = work.result;
  for (int x = 0; x < result.width; ++x) {
    const int left = int(int64_t{x} * width / result.width),
              right = int(int64_t{x + 1} * width / result.width);
    const uint64_t count = uint64_t(right - left) * rows;
    const uint64_t* sum = &work.sums[size_t(x) * 4];
    const auto mean = [&](int channel) { return uint8_t((sum[channel] + count / 2) / count); };
    result.At(x, y) = {mean(0), mean(1), mean(2), mean(3)};
  }
  std::ranges::fill(work.sums, 0);
}

// Plain C within, for libpng leaves by a long jump: everything that holds memory lives in `work`.
bool ReadShrunk(png_structp png, png_infop info, int maxSide, Shrinking& work) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  const auto width = int(png_get_image_width(png, info)), height = int(png_get_image_height(png, info));
  if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) png_error(png, kInterlaced);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != size_t(width) * 4) png_error(png, "an unexpected pixel format");

  // As ShrinkToFit lays out its cells.
  const int64_t longest = std::max(width, height);
  const auto shrunk = [&](int64_t side) {
    return longest <= maxSide ? int(side) : std::max(1, int(side * maxSide / longest));
  };
  Image& result = work.result;
  result = Image(shrunk(width), shrunk(height));
  work.row.assign(size_t(width) * 4, 0);
  work.sums.assign(size_t(result.width) * 4, 0);
  work.columns.assign(size_t(width), 0);
  for (int x = 0; x < result.width; ++x) {
    const int left = int(int64_t{x} * width / result.width),
              right = int(int64_t{x + 1} * width / result.width);
    for (int u = left; u < right; ++u) work.columns[size_t(u)] = x;
  }
  for (int v = 0, y = 0, top = 0; v < height; ++v) {
    png_read_row(png, work.row.data(), nullptr);
    AddRow(work, width);
    const int bottom = int(int64_t{y + 1} * height / result.height);
    if (v + 1 < bottom) continue;
    FinishRow(work, y++, width, bottom - top);
    top = bottom;
  }
  return true;
}

}  // namespace

Result<Image> DecodePngToFit(std::string_view bytes, int maxSide) {
  std::string why;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &why, Complain, Ignore);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return Failure{"out of memory"};
  }
  Source source{bytes};
  png_set_read_fn(png, &source, ReadBytes);
  Shrinking work;
  const bool read = ReadShrunk(png, info, maxSide, work);
  png_destroy_read_struct(&png, &info, nullptr);
  if (read) return std::move(work.result);
  return Failure{why == kInterlaced ? std::string(kInterlacedFailure)
                                    : "the picture is damaged (" + why + ")"};
}

}  // namespace palun
