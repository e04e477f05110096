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

AppError RunOnThisThread(std::size_t count, const ProducePiece& produce, const ConsumePiece& consume,
                         TextChunk& text) {
  for (std::size_t index = 0; index < count; ++index) {
    text.Clear();
    if (AppError e = produce(index, text); e.Failed()) return e;
    if (AppError e = consume(index, text); e.Failed()) return e;
  }
  return {};
}

}  // namespace

// The workers wait between runs; a run hands them its pieces, and ends only once no worker is making one.
class OrderedWork::Threads {
 public:
  explicit Threads(unsigned jobs) : window_(2 * std::size_t{jobs}), slots_(window_) {
    const InterruptsHeld held;  // the new threads take no interrupt signals
    workers_.reserve(jobs);
    try {
      for (unsigned j = 0; j < jobs; ++j) workers_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
      // A thread that cannot start (no memory for its stack): the ones started do the work.
    }
  }

  ~Threads() {
    {
      std::lock_guard lock(mutex_);
      closing_ = true;
    }
    roomFreed_.notify_all();
    workers_.clear();  // joins them
  }

  bool Started() const { return !workers_.empty(); }

  AppError Run(std::size_t count, const ProducePiece& produce, const ConsumePiece& consume) {
    {
      std::lock_guard lock(mutex_);
      for (Slot& slot : slots_) {
        slot.error = {};
        slot.thrown = nullptr;
        slot.ready = false;
      }
      count_ = count;
      produce_ = &produce;
      next_ = 0;
      consumed_ = 0;
      stop_ = false;
    }
    roomFreed_.notify_all();
    try {
      const AppError result = Consume(consume);
      Finish();
      return result;
    } catch (...) {
      Finish();  // no worker may still be making a piece of this run once it is left
      throw;
    }
  }

 private:
  void Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      roomFreed_.wait(lock, [this] { return closing_ || (!stop_ && next_ < count_ && next_ < consumed_ + window_); });
      if (closing_) return;
      const std::size_t index = next_++;
      Slot& slot = slots_[index % window_];
      ++busy_;
      lock.unlock();
      Produce(index, slot);
      lock.lock();
      slot.ready = true;
      --busy_;
      pieceReady_.notify_all();
    }
  }

  void Produce(std::size_t index, Slot& slot) {
    slot.text.Clear();
    try {
      slot.error = (*produce_)(index, slot.text);
    } catch (...) {
      slot.thrown = std::current_exception();
    }
  }

  AppError Consume(const ConsumePiece& consume) {
    AppError result;
    for (std::size_t index = 0; index < count_ && !result.Failed(); ++index) {
      Slot& slot = slots_[index % window_];
      {
        std::unique_lock lock(mutex_);
        if (next_ == index) {
          // No worker has taken the piece in turn (all busy, or not given a core): this thread makes it
          // rather than wait.
          ++next_;
          lock.unlock();
          Produce(index, slot);
        } else {
          pieceReady_.wait(lock, [&slot] { return slot.ready; });
        }
      }
      if (slot.thrown) std::rethrow_exception(slot.thrown);
      result = slot.error.Failed() ? slot.error : consume(index, slot.text);
      std::lock_guard lock(mutex_);
      slot.ready = false;
      ++consumed_;
      roomFreed_.notify_all();
    }
    return result;
  }

  // Takes no more pieces of the run and waits for those being made.
  void Finish() {
    std::unique_lock lock(mutex_);
    stop_ = true;
    pieceReady_.wait(lock, [this] { return busy_ == 0; });
  }

  const std::size_t window_;
  std::vector<Slot> slots_;
  std::mutex mutex_;
  std::condition_variable roomFreed_;
  std::condition_variable pieceReady_;
  std::size_t count_ = 0;
  const ProducePiece* produce_ = nullptr;
  std::size_t next_ = 0;
  std::size_t consumed_ = 0;
  std::size_t busy_ = 0;  // workers making a piece now
  bool stop_ = false;
  bool closing_ = false;
  std::vector<std::jthread> workers_;  // last: they stop before the state they use goes
};

OrderedWork::OrderedWork(unsigned jobs) {
  if (jobs <= 1) return;
  // The calling thread makes the pieces no worker has taken: with it, `jobs` threads make pieces.
  threads_ = std::make_unique<Threads>(jobs - 1);
  if (!threads_->Started()) threads_.reset();
}

OrderedWork::~OrderedWork() = default;

AppError OrderedWork::Run(std::size_t count, const ProducePiece& produce, const ConsumePiece& consume) {
  if (!threads_ || count <= 1) return RunOnThisThread(count, produce, consume, own_);
  return threads_->Run(count, produce, consume);
}

AppError RunInOrder(std::size_t count, unsigned jobs, const ProducePiece& produce, const ConsumePiece& consume) {
  return OrderedWork(count > 1 ? jobs : 1).Run(count, produce, consume);
}

}  // namespace vxhost
