#include "ordered_work.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "interrupt_cleanup.h"

namespace vxhost {
namespace {

struct QueuedRun {
  std::size_t first;  // the index its first piece has among all the pieces queued
  std::size_t count;
  ProducePiece produce;
  ConsumePiece consume;
};

// Pieces made and not yet used per worker, whether one run is queued or several.
constexpr std::size_t kPiecesPerJob = 2;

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

// Queued runs made and used one after the other on the calling thread, when there are no workers.
class OrderedWork::OnThisThread {
 public:
  void Queue(std::size_t count, ProducePiece produce, ConsumePiece consume) {
    runs_.push_back({0, count, std::move(produce), std::move(consume)});
  }

  AppError Drain(std::size_t runsLeft) {
    try {
      while (runs_.size() > runsLeft) {
        const QueuedRun& run = runs_.front();
        if (AppError e = RunOnThisThread(run.count, run.produce, run.consume, text_); e.Failed()) {
          runs_.clear();
          return e;
        }
        runs_.pop_front();
      }
    } catch (...) {
      runs_.clear();
      throw;
    }
    return {};
  }

  std::size_t Queued() const { return runs_.size(); }

  AppError Run(std::size_t count, const ProducePiece& produce, const ConsumePiece& consume) {
    if (AppError e = Drain(0); e.Failed()) return e;
    return RunOnThisThread(count, produce, consume, text_);
  }

 private:
  std::deque<QueuedRun> runs_;
  TextChunk text_;
};

// The workers wait while no piece is queued; they take the pieces in the order queued, however many runs
// those belong to, as long as the calling thread has used all but the last few. A failure ends every run
// only once no worker is making a piece.
class OrderedWork::Threads {
 public:
  explicit Threads(unsigned jobs) : slots_(kPiecesPerJob * std::size_t{jobs}) {
    const InterruptsHeld held;  // the new threads take no interrupt signals
    workers_.reserve(jobs);
    try {
      for (unsigned j = 0; j < jobs; ++j) workers_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
      // A thread that cannot start (no memory for its stack): the ones started do the work.
    }
    std::lock_guard lock(mutex_);
    held_ = kPiecesPerJob * workers_.size();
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

  std::size_t Queued() const {
    std::lock_guard lock(mutex_);
    return runs_.size();
  }

  void Queue(std::size_t count, ProducePiece produce, ConsumePiece consume) {
    {
      std::lock_guard lock(mutex_);
      if (runs_.empty()) {
        // Every piece before is used: a run alone starts again at the first slot, so that a run of few
        // pieces keeps using the same few slots' storage rather than growing every slot in turn.
        queued_ = next_ = consumed_ = 0;
      }
      runs_.push_back({queued_, count, std::move(produce), std::move(consume)});
      queued_ += count;
    }
    roomFreed_.notify_all();
  }

  AppError Drain(std::size_t runsLeft) {
    try {
      for (;;) {
        const QueuedRun* run = nullptr;
        {
          std::lock_guard lock(mutex_);
          if (runs_.size() <= runsLeft) return {};
          run = &runs_.front();  // a deque keeps its elements in place as runs are queued behind
        }
        if (AppError e = Consume(*run); e.Failed()) {
          Abandon();
          return e;
        }
        std::lock_guard lock(mutex_);
        runs_.pop_front();  // every piece of it is used: no worker reads it any more
      }
    } catch (...) {
      Abandon();  // no worker may still be making a piece of a run once it is left
      throw;
    }
  }

 private:
  void Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      roomFreed_.wait(lock, [this] { return closing_ || HasRoomAhead(); });
      if (closing_) return;
      ProduceNext(lock);
      // Only the calling thread waits for pieces; woken after the unlock, it does not wait for the mutex.
      lock.unlock();
      pieceReady_.notify_one();
      lock.lock();
    }
  }

  // Whether a queued piece is untaken and has a free slot; called with the mutex held.
  bool HasRoomAhead() const { return next_ < queued_ && next_ < consumed_ + held_; }

  // Takes the first untaken piece and makes it, the mutex released meanwhile; called with it held and
  // HasRoomAhead().
  void ProduceNext(std::unique_lock<std::mutex>& lock) {
    const std::size_t index = next_++;
    const QueuedRun& run = RunOf(index);
    Slot& slot = slots_[index % held_];
    ++busy_;
    lock.unlock();
    Produce(run, index, slot);
    lock.lock();
    slot.ready = true;
    --busy_;
  }

  // The run piece `index` (among all queued) belongs to; called with the mutex held.
  const QueuedRun& RunOf(std::size_t index) const {
    for (const QueuedRun& run : runs_) {
      if (index < run.first + run.count) return run;
    }
    return runs_.back();  // not reached: the index is below queued_
  }

  static void Produce(const QueuedRun& run, std::size_t index, Slot& slot) {
    slot.text.Clear();
    try {
      slot.error = run.produce(index - run.first, slot.text);
    } catch (...) {
      slot.thrown = std::current_exception();
    }
  }

  AppError Consume(const QueuedRun& run) {
    for (std::size_t index = run.first; index < run.first + run.count; ++index) {
      Slot& slot = slots_[index % held_];
      {
        // This thread only uses the pieces: while it writes one, the workers make those after it.
        std::unique_lock lock(mutex_);
        pieceReady_.wait(lock, [&slot] { return slot.ready; });
      }
      if (slot.thrown) std::rethrow_exception(slot.thrown);
      const AppError result = slot.error.Failed() ? slot.error : run.consume(index - run.first, slot.text);
      if (result.Failed()) return result;
      {
        std::lock_guard lock(mutex_);
        slot.ready = false;
        ++consumed_;
      }
      roomFreed_.notify_one();  // room for one more piece
    }
    return {};
  }

  // Takes no more pieces, waits for those being made, and drops every queued run: the next run starts
  // afresh.
  void Abandon() {
    std::unique_lock lock(mutex_);
    queued_ = next_;  // no worker takes another piece
    pieceReady_.wait(lock, [this] { return busy_ == 0; });
    runs_.clear();
    for (Slot& slot : slots_) {
      slot.error = {};
      slot.thrown = nullptr;
      slot.ready = false;
    }
    queued_ = next_ = consumed_ = 0;
  }

  std::vector<Slot> slots_;
  std::size_t held_ = 1;  // pieces that may be made and not yet used, each in its slot
  mutable std::mutex mutex_;
  std::condition_variable roomFreed_;
  std::condition_variable pieceReady_;
  std::deque<QueuedRun> runs_;
  std::size_t queued_ = 0;    // pieces queued, over every run
  std::size_t next_ = 0;      // the first piece no thread has taken
  std::size_t consumed_ = 0;  // pieces used
  std::size_t busy_ = 0;      // workers making a piece now
  bool closing_ = false;
  std::vector<std::jthread> workers_;  // last: they stop before the state they use goes
};

OrderedWork::OrderedWork(unsigned jobs)
    : workersToStart_(jobs > 1 ? jobs : 0), own_(std::make_unique<OnThisThread>()) {}

OrderedWork::~OrderedWork() = default;

bool OrderedWork::HaveThreads() {
  if (workersToStart_ > 0) {
    threads_ = std::make_unique<Threads>(workersToStart_);
    workersToStart_ = 0;
    if (!threads_->Started()) threads_.reset();
  }
  return threads_ != nullptr;
}

AppError OrderedWork::Run(std::size_t count, const ProducePiece& produce, const ConsumePiece& consume) {
  // A run of one piece, with nothing before it, is not worth a hand-off.
  if (count <= 1 && (!threads_ || threads_->Queued() == 0)) return own_->Run(count, produce, consume);
  if (!HaveThreads()) return own_->Run(count, produce, consume);
  threads_->Queue(count, produce, consume);
  return threads_->Drain(0);
}

void OrderedWork::Queue(std::size_t count, ProducePiece produce, ConsumePiece consume) {
  if (HaveThreads()) {
    threads_->Queue(count, std::move(produce), std::move(consume));
  } else {
    own_->Queue(count, std::move(produce), std::move(consume));
  }
}

AppError OrderedWork::Drain(std::size_t runsLeft) {
  return threads_ ? threads_->Drain(runsLeft) : own_->Drain(runsLeft);
}

std::size_t OrderedWork::Queued() const { return threads_ ? threads_->Queued() : own_->Queued(); }

AppError RunInOrder(std::size_t count, unsigned jobs, const ProducePiece& produce, const ConsumePiece& consume) {
  return OrderedWork(count > 1 ? jobs : 1).Run(count, produce, consume);
}

}  // namespace vxhost
