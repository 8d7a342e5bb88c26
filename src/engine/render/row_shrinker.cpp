/*
 * Sums source rows into one row of cells and writes a result row as soon as its last source row is
 * in. Start comes first, then Row is filled and AddRow called for each source row until Done.
 */
#include "engine/render/row_shrinker.h"

#include <algorithm>

namespace palun {

void RowShrinker::Start(int width, int height, int maxSide) {
  const int64_t longest = std::max(width, height);
  const auto shrunk = [&](int64_t side) {
    return longest <= maxSide ? int(side) : std::max(1, int(side * maxSide / longest));
  };
  width_ = width;
  height_ = height;
  source_ = top_ = out_ = 0;
  result_ = Image(shrunk(width), shrunk(height));
  row_.assign(size_t(width) * 4, 0);
  sums_.assign(size_t(result_.width) * 4, 0);
  columns_.assign(size_t(width), 0);
  for (int x = 0; x < result_.width; ++x) {
    // Ten columns into four give cells starting at 0, 2, 5 and 7, so cells differ by at most one
    // column and leave no gap.
    const int left = int(int64_t{x} * width / result_.width),
              right = int(int64_t{x + 1} * width / result_.width);
    for (int u = left; u < right; ++u) columns_[size_t(u)] = x;
  }
}

void RowShrinker::AddRow() {
  for (int x = 0; x < width_; ++x) {
    uint64_t* sum = &sums_[size_t(columns_[size_t(x)]) * 4];
    for (int channel = 0; channel < 4; ++channel) sum[channel] += row_[size_t(x) * 4 + channel];
  }
  ++source_;
  if (source_ == int(int64_t{out_ + 1} * height_ / result_.height)) FinishRow();
}

void RowShrinker::FinishRow() {
  const int rows = source_ - top_;
  for (int x = 0; x < result_.width; ++x) {
    const int left = int(int64_t{x} * width_ / result_.width),
              right = int(int64_t{x + 1} * width_ / result_.width);
    const uint64_t count = uint64_t(right - left) * rows;
    const uint64_t* sum = &sums_[size_t(x) * 4];
    // Half the count is added to round to the nearest: a sum of 7 over 4 pixels gives 9 / 4 = 2.
    const auto mean = [&](int channel) { return uint8_t((sum[channel] + count / 2) / count); };
    result_.At(x, out_) = {mean(0), mean(1), mean(2), mean(3)};
  }
  std::ranges::fill(sums_, 0);
  top_ = source_;
  ++out_;
}

}  // namespace palun
