/*
 * Encodes simple red, blue and white pictures in memory with libpng and libjpeg, and checks that
 * DecodeImageToFit shrinks them to a given longest side. The huge ones are decoded first in a
 * forked child with little memory, where that can be done, to show that they are not held whole.
 * They are then decoded again in the test itself, where the pixels can be looked at. Long, low
 * pictures check how rows are averaged, and a small one that nothing is enlarged.
 */
#include <png.h>
// clang-format off
#include <cstdio>  // before jpeglib.h, which needs FILE
#include <jpeglib.h>
// clang-format on
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/render/image.h"
#include "support/test_app.h"

namespace palun {
namespace {

// A PNG of that size, written a row at a time: left half red, right half blue, the bottom row white.
std::string WidePng(int width, int height, bool interlaced = false) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(
      png, &bytes,
      [](png_structp out, png_bytep data, size_t count) {
        static_cast<std::string*>(png_get_io_ptr(out))->append(reinterpret_cast<char*>(data), count);
      },
      nullptr);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Adam7 takes seven passes, a plain picture one. Each pass must be given all the rows again, and
  // libpng picks out the pixels that belong to it.
  const int passes = png_set_interlace_handling(png);
  std::vector<png_byte> row(size_t(width) * 3);
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool white = y == height - 1, left = x < width / 2;
        row[size_t(x) * 3] = white || left ? 255 : 0;
        row[size_t(x) * 3 + 1] = white ? 255 : 0;
        row[size_t(x) * 3 + 2] = white || !left ? 255 : 0;
      }
      png_write_row(png, row.data());
    }
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

// The same picture as a JPEG, of the given quality.
std::string WideJpeg(int width, int height, int quality = 90) {
  jpeg_compress_struct encoder{};
  jpeg_error_mgr errors{};
  encoder.err = jpeg_std_error(&errors);
  jpeg_create_compress(&encoder);
  unsigned char* out = nullptr;
  unsigned long size = 0;  // NOLINT(google-runtime-int): the library's own type
  // Given no buffer, the library allocates one and replaces it with a larger one as it fills. Both
  // out and size are final only after jpeg_finish_compress, so they are read below it, and the
  // buffer is the caller's to free.
  jpeg_mem_dest(&encoder, &out, &size);
  encoder.image_width = unsigned(width);
  encoder.image_height = unsigned(height);
  encoder.input_components = 3;
  encoder.in_color_space = JCS_RGB;
  // The defaults depend on the colour space set above, and would undo a quality set before them.
  jpeg_set_defaults(&encoder);
  jpeg_set_quality(&encoder, quality, TRUE);
  jpeg_start_compress(&encoder, TRUE);
  std::vector<JSAMPLE> row(size_t(width) * 3);
  while (encoder.next_scanline < encoder.image_height) {
    const bool white = int(encoder.next_scanline) == height - 1;
    for (int x = 0; x < width; ++x) {
      const bool left = x < width / 2;
      row[size_t(x) * 3] = white || left ? 255 : 0;
      row[size_t(x) * 3 + 1] = white ? 255 : 0;
      row[size_t(x) * 3 + 2] = white || !left ? 255 : 0;
    }
    JSAMPROW rows = row.data();
    jpeg_write_scanlines(&encoder, &rows, 1);
  }
  jpeg_finish_compress(&encoder);
  jpeg_destroy_compress(&encoder);
  std::string bytes(reinterpret_cast<const char*>(out), size);
  free(out);  // NOLINT(cppcoreguidelines-no-malloc): the library's own allocation
  return bytes;
}

TEST(Image, AHugePictureOfEveryKindIsReadDownToItsLimitAsItIsDecoded) {
  struct Case {
    const char* kind;
    std::string bytes;
  };
  const Case cases[] = {{"PNG", WidePng(7000, 3500)},
                        {"interlaced PNG", WidePng(7000, 3500, true)},
                        {"JPEG", WideJpeg(7000, 3500)}};
  for (const Case& huge : cases) {
    // Decoded, 24.5 million pixels at three bytes each take 73.5 MB. The file has to be small
    // beside that, so that the memory limit below tests the decoding and not the input.
    ASSERT_LT(huge.bytes.size(), 600'000u) << huge.kind;
#if !defined(__SANITIZE_ADDRESS__)
    // In a process that cannot hold the picture whole, which the sanitizers' own mappings would not allow.
    const pid_t child = fork();
    // The child leaves by _exit, so that it neither runs the test program's exit handlers nor
    // writes its buffered output a second time. It reports 0 for a picture of the right size, 1
    // for a failure or a wrong size, and 2 for an exception.
    if (child == 0) {
      const rlimit heap{128 << 20, 128 << 20};
      setrlimit(RLIMIT_DATA, &heap);
      try {
        const Result<Image> image = DecodeImageToFit(huge.bytes, 1024);
        _exit(image && image->width == 1024 && image->height == 512 ? 0 : 1);
      } catch (...) {
        _exit(2);  // out of memory
      }
    }
    int status = -1;
    waitpid(child, &status, 0);
    // A child killed by a signal has no exit code, so that is ruled out first.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << huge.kind << ": " << status;
#endif
    const Result<Image> image = DecodeImageToFit(huge.bytes, 1024);
    ASSERT_TRUE(image) << huge.kind << ": " << image.Error();
    EXPECT_EQ(image->width, 1024) << huge.kind;
    EXPECT_EQ(image->height, 512) << huge.kind;
    // JPEG shifts colours slightly, so a difference below 24, summed over the channels, counts as
    // the same.
    const auto near = [](Color32 seen, Color32 wanted) {
      return std::abs(seen.r - wanted.r) + std::abs(seen.g - wanted.g) + std::abs(seen.b - wanted.b) < 24;
    };
    EXPECT_TRUE(near(image->At(10, 10), Color32(255, 0, 0))) << huge.kind;
    EXPECT_TRUE(near(image->At(1000, 300), Color32(0, 0, 255))) << huge.kind;
    // Cut short before the end of what the result needs (an interlaced picture's first passes).
    EXPECT_FALSE(DecodeImageToFit(huge.bytes.substr(0, huge.bytes.size() / 50), 1024)) << huge.kind;
  }
  for (const bool interlaced : {false, true}) {
    const Result<Image> image = DecodeImageToFit(WidePng(3000, 300, interlaced), 1024);
    ASSERT_TRUE(image) << image.Error();
    EXPECT_EQ(image->width, 1024);
    // 300 * 1024 / 3000 is 102.4, which is cut to 102.
    EXPECT_EQ(image->height, 102);
    EXPECT_EQ(image->At(10, 10), Color32(255, 0, 0));
    EXPECT_EQ(image->At(1000, 10), Color32(0, 0, 255));
    // Source rows 297 to 299 make up this last row. Green is 0 in the red half, so only the white
    // row adds to it: 255 / 3 = 85.
    EXPECT_EQ(image->At(10, 101).g, 85) << "a third of the last result row is the white source row";
  }
  const Result<Image> small = DecodeImageToFit(WidePng(30, 20), 1024);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->width, 30);
  EXPECT_EQ(small->At(29, 19), Color32(255, 255, 255));
}

}  // namespace
}  // namespace palun
