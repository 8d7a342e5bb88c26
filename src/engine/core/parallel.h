#pragma once

#include <cstddef>
#include <functional>

namespace palun {

// Runs work(0) to work(count - 1), on this thread and on up to BakingThreads() - 1 more, and returns
// once every one is done. Each piece of work must write only what is its own and draw no shared random
// numbers, so that the result is the same however the pieces fall among the threads. For baking, which
// is pure work on the CPU: the threads are made for the call and are gone when it returns.
void ForEachTogether(size_t count, const std::function<void(size_t)>& work);

// How many threads ForEachTogether uses at most, this one included. A few: each thread that allocates
// gets a heap of its own, which it keeps.
int BakingThreads();
// 1 runs everything in order on the calling thread.
void SetBakingThreads(int threads);

}  // namespace palun
