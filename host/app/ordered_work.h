// Text made on several threads and used in order: the pieces of a file are formatted in parallel and
// written one after the other, so the file does not depend on the number of threads.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "app_error.h"
#include "text_chunk.h"

namespace vxhost {

using ProducePiece = std::function<AppError(std::size_t index, TextChunk& out)>;
using ConsumePiece = std::function<AppError(std::size_t index, const TextChunk& text)>;

// Threads and text storage kept from one run of pieces to the next, for a caller that makes many runs (a
// file written object by object): no thread is started and no storage taken again for each run. Runs may
// also be queued one behind the other, so that the threads go on to the pieces of the next run while the
// calling thread still uses those of the one before.
class OrderedWork {
 public:
  // Up to `jobs` workers make the pieces, and the calling thread only uses them, so that writing a file
  // waits for no formatting; the workers take no interrupt signals: those reach the calling thread. The
  // workers start with the first run of more than one piece, so work that never has two pieces to share
  // stays on one thread (a process of one thread also allocates without locking). With one job, or when
  // no worker can be started, everything runs on the calling thread.
  explicit OrderedWork(unsigned jobs);
  ~OrderedWork();
  OrderedWork(const OrderedWork&) = delete;
  OrderedWork& operator=(const OrderedWork&) = delete;

  // Calls `produce` for every index below `count` on the threads (at most 2 * jobs pieces are held at a
  // time) and `consume` for each piece on the calling thread, in index order, after every run queued
  // before. Stops at the first failure in index order and answers it; an exception thrown by `produce`
  // (memory running out) is thrown again on the calling thread in its piece's turn. A failure or exception
  // drops the runs queued before too. Every piece of every run is done with when it returns or throws.
  AppError Run(std::size_t count, const ProducePiece& produce, const ConsumePiece& consume);

  // Queues a run of `count` pieces behind those queued before, to be made and used as Run does; the
  // threads start on them at once, and the calling thread uses them in Drain. No more pieces are held
  // than for a run alone: the threads go on into the next run while the calling thread writes the last
  // pieces of one, and holding twice as many kept them no busier, only more text out of the cache and in
  // memory. `produce` and `consume` (and what they read) must stay until the run is drained.
  void Queue(std::size_t count, ProducePiece produce, ConsumePiece consume);
  // Uses the pieces of the queued runs in order until no more than `runsLeft` of them are left, the
  // newest; answers and throws as Run does (a failure or exception drops every queued run).
  AppError Drain(std::size_t runsLeft);
  // The runs queued and not yet drained.
  std::size_t Queued() const;

 private:
  class Threads;
  class OnThisThread;

  // Starts the workers the first time; false when there are none to start.
  bool HaveThreads();

  unsigned workersToStart_;           // 0 once started, or tried
  std::unique_ptr<Threads> threads_;  // nullptr: everything on the calling thread
  std::unique_ptr<OnThisThread> own_;
};

// One run of an OrderedWork of `jobs` threads.
AppError RunInOrder(std::size_t count, unsigned jobs, const ProducePiece& produce, const ConsumePiece& consume);

}  // namespace vxhost
