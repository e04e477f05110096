// Items built ahead of their turn on worker threads: the caller queues items, a few threads take them,
// the earliest item queued first (an item queued in its turn goes before those queued ahead of it), and
// the caller waits for each in its own order. The threads start as items need them and end with the pool.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace host {

class BuildAhead {
 public:
  // Builds one item on a worker thread; what it throws is handed to the caller that waits for the item.
  using Build = std::function<void(std::size_t item)>;

  // Items 0 to `items` - 1, built on up to `threads` threads.
  BuildAhead(std::size_t items, unsigned threads, Build build);
  // Lets the builds running end, starts none of those still queued, and ends the threads.
  ~BuildAhead();
  BuildAhead(const BuildAhead&) = delete;
  BuildAhead& operator=(const BuildAhead&) = delete;

  // Queues `item` (each once); false when no thread is there to build it and none can be started (the
  // caller builds it itself).
  bool Queue(std::size_t item);
  // Waits until the queued `item` is built; rethrows what its build threw.
  void Wait(std::size_t item);

 private:
  void Work();

  Build build_;
  unsigned maxThreads_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::size_t> queue_;
  std::vector<char> done_;
  std::vector<std::exception_ptr> failures_;
  unsigned idle_ = 0;  // threads waiting for an item
  bool stopping_ = false;
  std::vector<std::jthread> threads_;  // last: ended first, before what they read
};

}  // namespace host
