#include "ordered_work.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "interrupt_cleanup.h"

namespace vxhost {
namespace {

struct Slot {
  TextChunk text;
  AppError error;
  std::exception_ptr thrown;  // an allocation failure while producing, handed on to the calling thread
  bool ready = false;
};

class OrderedRun {
 public:
  OrderedRun(std::size_t count, unsigned jobs, const ProducePiece& produce)
      : count_(count), window_(2 * std::size_t{jobs}), produce_(produce), slots_(window_) {}

  void Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      roomFreed_.wait(lock, [this] { return stop_ || next_ >= count_ || next_ < consumed_ + window_; });
      if (stop_ || next_ >= count_) return;
      const std::size_t index = next_++;
      Slot& slot = slots_[index % window_];
      lock.unlock();
      slot.text.Clear();
      try {
        slot.error = produce_(index, slot.text);
      } catch (...) {
        slot.thrown = std::current_exception();
      }
      lock.lock();
      slot.ready = true;
      pieceReady_.notify_all();
    }
  }

  AppError Consume(const ConsumePiece& consume) {
    AppError result;
    for (std::size_t index = 0; index < count_ && !result.Failed(); ++index) {
      Slot& slot = slots_[index % window_];
      {
        std::unique_lock lock(mutex_);
        pieceReady_.wait(lock, [&slot] { return slot.ready; });
      }
      if (slot.thrown) std::rethrow_exception(slot.thrown);
      result = slot.error.Failed() ? slot.error : consume(index, slot.text);
      std::lock_guard lock(mutex_);
      slot.ready = false;
      ++consumed_;
      roomFreed_.notify_all();
    }
    Stop();
    return result;
  }

  void Stop() {
    std::lock_guard lock(mutex_);
    stop_ = true;
    roomFreed_.notify_all();
  }

 private:
  const std::size_t count_;
  const std::size_t window_;
  const ProducePiece& produce_;
  std::vector<Slot> slots_;
  std::mutex mutex_;
  std::condition_variable roomFreed_;
  std::condition_variable pieceReady_;
  std::size_t next_ = 0;
  std::size_t consumed_ = 0;
  bool stop_ = false;
};

AppError RunOnThisThread(std::size_t count, const ProducePiece& produce, const ConsumePiece& consume) {
  TextChunk text;
  for (std::size_t index = 0; index < count; ++index) {
    text.Clear();
    if (AppError e = produce(index, text); e.Failed()) return e;
    if (AppError e = consume(index, text); e.Failed()) return e;
  }
  return {};
}

}  // namespace

AppError RunInOrder(std::size_t count, unsigned jobs, const ProducePiece& produce, const ConsumePiece& consume) {
  if (jobs <= 1 || count <= 1) return RunOnThisThread(count, produce, consume);
  OrderedRun run(count, jobs, produce);
  std::vector<std::jthread> workers;
  workers.reserve(jobs);
  {
    const InterruptsHeld held;  // the new threads take no interrupt signals
    try {
      for (unsigned j = 0; j < jobs; ++j) workers.emplace_back([&run] { run.Work(); });
    } catch (const std::system_error&) {
      // A thread that cannot start (no memory for its stack): the ones started do the work.
    }
  }
  if (workers.empty()) return RunOnThisThread(count, produce, consume);
  try {
    return run.Consume(consume);
  } catch (...) {
    run.Stop();  // the workers must not wait for room that is never freed: they are joined next
    throw;
  }
}

}  // namespace vxhost
