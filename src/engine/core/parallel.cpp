/*
 * Shares out indices through one atomic counter, so a thread that finishes early simply takes the
 * next piece. An exception does not stop the other pieces; the first one caught is rethrown on the
 * calling thread after the helpers have joined.
 */
#include "engine/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace palun {
namespace {

constexpr int kBakingThreads = 4;
std::atomic<int> bakingThreads{kBakingThreads};

}  // namespace

int BakingThreads() { return bakingThreads; }
void SetBakingThreads(int threads) { bakingThreads = std::max(threads, 1); }

void ForEachTogether(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  const auto take = [&] {
    for (size_t i; (i = next++) < count;) {
      try {
        work(i);
      } catch (...) {
        const std::scoped_lock lock(failureLock);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  {
    // The caller works too, hence the minus one; a count of zero is raised to one so that it
    // cannot wrap.
    const size_t helpers = std::min(size_t(BakingThreads()), std::max(count, size_t{1})) - 1;
    std::vector<std::jthread> threads;
    threads.reserve(helpers);
    for (size_t i = 0; i < helpers; ++i) threads.emplace_back(take);
    take();
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace palun
