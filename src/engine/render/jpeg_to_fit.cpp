// JPEG pictures decoded at the smallest of the scales the format can reduce to while decoding that is
// still at least the size asked for, a row at a time, and averaged down the rest of the way as they come.
#include <jpeglib.h>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared before it

#include <csetjmp>

#include "engine/render/image.h"
#include "engine/render/row_shrinker.h"

namespace palun {
namespace {

struct Failing {
  jpeg_error_mgr manager{};
  std::jmp_buf jump{};
  std::string why;
};

[[noreturn]] void Complain(j_common_ptr decoder) {
  auto& failing = *static_cast<Failing*>(decoder->client_data);
  char message[JMSG_LENGTH_MAX] = {};
  decoder->err->format_message(decoder, message);
  failing.why = message;
  std::longjmp(failing.jump, 1);
}

[[noreturn]] void Fail(Failing& failing, const char* why) {
  failing.why = why;
  std::longjmp(failing.jump, 1);
}

void Ignore(j_common_ptr, int) {}

// The largest reduction, of 1/8, 1/4, 1/2 and none, that keeps the longest side at least maxSide.
unsigned Reduction(unsigned width, unsigned height, int maxSide) {
  const unsigned longest = std::max(width, height);
  for (const unsigned denominator : {8u, 4u, 2u}) {
    if ((longest + denominator - 1) / denominator >= unsigned(maxSide)) return denominator;
  }
  return 1;
}

// Four-channel Adobe files store their inks inverted, which is the only kind the library writes.
void InksToRgba(std::span<uint8_t> row) {
  for (size_t at = 0; at + 3 < row.size(); at += 4) {
    const unsigned key = row[at + 3];
    for (size_t channel = 0; channel < 3; ++channel)
      row[at + channel] = uint8_t(row[at + channel] * key / 255);
    row[at + 3] = 0xFF;
  }
}

// Plain C within, for the library leaves by a long jump: everything that holds memory lives in `work`.
bool ReadShrunk(jpeg_decompress_struct& decoder, Failing& failing, int maxSide, RowShrinker& work) {
  if (setjmp(failing.jump)) return false;
  jpeg_read_header(&decoder, TRUE);
  const bool inks = decoder.jpeg_color_space == JCS_CMYK || decoder.jpeg_color_space == JCS_YCCK;
  decoder.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
  decoder.scale_num = 1;
  decoder.scale_denom = Reduction(decoder.image_width, decoder.image_height, maxSide);
  jpeg_start_decompress(&decoder);
  if (decoder.output_components != 4) Fail(failing, "an unexpected pixel format");
  work.Start(int(decoder.output_width), int(decoder.output_height), maxSide);
  while (!work.Done()) {
    JSAMPROW row = work.Row().data();
    if (jpeg_read_scanlines(&decoder, &row, 1) != 1) Fail(failing, "the picture is cut short");
    if (inks) InksToRgba(work.Row());
    work.AddRow();
  }
  jpeg_abort_decompress(&decoder);  // what follows the last row does not matter
  return true;
}

}  // namespace

Result<Image> DecodeJpegToFit(std::string_view bytes, int maxSide) {
  jpeg_decompress_struct decoder{};
  Failing failing;
  decoder.err = jpeg_std_error(&failing.manager);
  decoder.client_data = &failing;
  failing.manager.error_exit = Complain;
  failing.manager.emit_message = Ignore;
  jpeg_create_decompress(&decoder);
  jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  RowShrinker work;
  const bool read = ReadShrunk(decoder, failing, maxSide, work);
  jpeg_destroy_decompress(&decoder);
  if (!read) return Failure{"the picture is damaged (" + failing.why + ")"};
  return std::move(work.Result());
}

}  // namespace palun
