// Rows of a picture averaged down as they come, so that a huge picture costs the size of its result
// rather than its own. The cells are laid out as ShrinkToFit lays them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/image.h"

namespace palun {

class RowShrinker {
 public:
  // Made before a decoder's long jump can leave its scope, and started once the size is known.
  void Start(int width, int height, int maxSide);
  // RGBA bytes of the next row of the source, to be filled and then added.
  std::span<uint8_t> Row() { return row_; }
  void AddRow();
  bool Done() const { return source_ == height_; }
  Image& Result() { return result_; }

 private:
  void FinishRow();

  int width_ = 0, height_ = 0;
  int source_ = 0;         // rows added
  int top_ = 0, out_ = 0;  // the first source row of the result row being summed, and that result row
  Image result_;
  std::vector<uint8_t> row_;
  std::vector<uint64_t> sums_;  // red, green, blue and alpha of each pixel of the result row
  std::vector<int> columns_;    // the result column of each source column
};

}  // namespace palun
