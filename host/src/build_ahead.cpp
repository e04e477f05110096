/*
 * Builds queued items on worker threads that are started on demand. Queue hands an item to a
 * waiting worker or starts another up to the limit, Work builds outside the lock, and Wait blocks
 * until the item's done flag is set. One mutex and one condition variable serve both directions.
 */
#include "build_ahead.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "quiet_thread_start.h"

namespace host {

BuildAhead::BuildAhead(std::size_t items, unsigned threads, Build build)
    : build_(std::move(build)), maxThreads_(threads), done_(items, 0), failures_(items) {
  threads_.reserve(threads);
}

BuildAhead::~BuildAhead() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  changed_.notify_all();
  // The lock is released by now, because workers need it to finish and see stopping_.
  threads_.clear();  // joins
}

bool BuildAhead::Queue(std::size_t item) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Woken workers count as idle until they run, so queued items are set against them: two idle
    // and one queued leaves one free.
    if (idle_ > queue_.size() || threads_.size() >= maxThreads_) {
      queue_.push_back(item);
      changed_.notify_one();
      return true;
    }
  }
  try {
    const QuietThreadStart quiet;
    threads_.emplace_back([this] { Work(); });
  } catch (const std::system_error&) {
    // No thread could start (no memory for its stack): those running take the item, or the caller does.
    if (threads_.empty()) return false;
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(item);
  }
  changed_.notify_one();
  return true;
}

void BuildAhead::Wait(std::size_t item) {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [&] { return done_[item] != 0; });
  if (failures_[item]) std::rethrow_exception(failures_[item]);
}

void BuildAhead::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    ++idle_;
    changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    --idle_;
    if (stopping_) return;
    const auto earliest = std::min_element(queue_.begin(), queue_.end());
    const std::size_t item = *earliest;
    queue_.erase(earliest);
    lock.unlock();
    std::exception_ptr failure;
    try {
      build_(item);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    // Stored before the flag is set, so a waiter that sees the item done also sees its failure.
    failures_[item] = failure;
    done_[item] = 1;
    changed_.notify_all();
  }
}

}  // namespace host
