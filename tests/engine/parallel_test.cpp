/*
 * Runs ForEachTogether with one thread and with four, checking that each piece runs once and that
 * an exception reaches the caller.
 */
#include <atomic>
#include <stdexcept>
#include <vector>

#include "engine/core/parallel.h"

namespace palun {
namespace {

class ForEachTogetherTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override { SetBakingThreads(GetParam()); }
  void TearDown() override { SetBakingThreads(threads_); }

 private:
  // Read while the fixture is constructed, before SetUp changes the setting, so TearDown can
  // restore it.
  int threads_ = BakingThreads();
};

TEST_P(ForEachTogetherTest, DoesEveryPieceOnceAndReturnsWhenAllAreDone) {
  // Includes no work at all and fewer pieces than four threads.
  for (const size_t count : {0u, 1u, 3u, 200u}) {
    std::vector<std::atomic<int>> done(count);
    ForEachTogether(count, [&](size_t i) { ++done[i]; });
    for (size_t i = 0; i < count; ++i) EXPECT_EQ(done[i], 1) << i << " of " << count;
  }
}

TEST_P(ForEachTogetherTest, AFailureComesBackToTheCallerOnceTheRestAreDone) {
  std::atomic<int> done = 0;
  EXPECT_THROW(ForEachTogether(50,
                               [&](size_t i) {
                                 if (i == 7) throw std::runtime_error("bad piece");
                                 ++done;
                               }),
               std::runtime_error);
  // Piece 7 throws before it counts; the other 49 must still finish.
  EXPECT_EQ(done, 49);
}

INSTANTIATE_TEST_SUITE_P(Threads, ForEachTogetherTest, testing::Values(1, 4));

}  // namespace
}  // namespace palun
