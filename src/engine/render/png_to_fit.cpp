// PNG pictures read a row at a time and averaged down as they come. An interlaced one is read only as
// far as the passes that hold a grid of its pixels as fine as the result needs.
#include <png.h>

#include <csetjmp>
#include <cstring>

#include "engine/render/image.h"
#include "engine/render/row_shrinker.h"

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

// What the reading needs, made before it so that a jump out of libpng leaves nothing unfreed.
struct Reading {
  RowShrinker shrinker;
  Image grid;  // of an interlaced picture: every step-th pixel each way
  std::vector<png_byte> row;
};

// The seven passes of an interlaced picture, in order, hold between them the pixels of grids of these
// steps: the first alone every eighth pixel each way, the first three every fourth, the first five every
// second, and all seven all of them.
constexpr int kPassesForStep[] = {0, 7, 5, 0, 3, 0, 0, 0, 1};

// Every pixel of a picture that is at most four results big, so that it is averaged down exactly;
// otherwise the coarsest grid that still has at least maxSide pixels along the longest side.
int GridStep(int width, int height, int maxSide) {
  if (int64_t{width} * height <= 4 * int64_t{maxSide} * maxSide) return 1;
  const int longest = std::max(width, height);
  for (const int step : {8, 4, 2}) {
    if ((longest + step - 1) / step >= maxSide) return step;
  }
  return 1;
}

// Plain C within, for libpng leaves by a long jump: everything that holds memory lives in `work`.
void ReadInterlaced(png_structp png, int width, int height, int maxSide, Reading& work) {
  const int step = GridStep(width, height, maxSide);
  work.grid = Image((width + step - 1) / step, (height + step - 1) / step);
  work.row.assign(size_t(width) * 4, 0);
  for (int pass = 0; pass < kPassesForStep[step]; ++pass) {
    const int columns = int(PNG_PASS_COLS(png_uint_32(width), pass));
    const int rows = columns == 0 ? 0 : int(PNG_PASS_ROWS(png_uint_32(height), pass));
    for (int r = 0; r < rows; ++r) {
      png_read_row(png, work.row.data(), nullptr);
      const int y = int(PNG_ROW_FROM_PASS_ROW(png_uint_32(r), pass));
      for (int c = 0; c < columns; ++c) {
        const int x = int(PNG_COL_FROM_PASS_COL(png_uint_32(c), pass));
        const png_byte* pixel = &work.row[size_t(c) * 4];
        work.grid.At(x / step, y / step) = {pixel[0], pixel[1], pixel[2], pixel[3]};
      }
    }
  }
}

bool ReadShrunk(png_structp png, png_infop info, int maxSide, Reading& work) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  const auto width = int(png_get_image_width(png, info)), height = int(png_get_image_height(png, info));
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != size_t(width) * 4) png_error(png, "an unexpected pixel format");

  if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
    ReadInterlaced(png, width, height, maxSide, work);
    return true;
  }
  RowShrinker& shrinker = work.shrinker;
  shrinker.Start(width, height, maxSide);
  while (!shrinker.Done()) {
    png_read_row(png, shrinker.Row().data(), nullptr);
    shrinker.AddRow();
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
  Reading work;
  const bool read = ReadShrunk(png, info, maxSide, work);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!read) return Failure{"the picture is damaged (" + why + ")"};
  if (!work.grid.pixels.empty()) return ShrinkToFit(work.grid, maxSide);
  return std::move(work.shrinker.Result());
}

}  // namespace palun
