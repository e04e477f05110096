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
// file written object by object): no thread is started and no storage taken again for each run.
class OrderedWork {
 public:
  // The calling thread and up to `jobs` - 1 workers, which take no interrupt signals: those reach the
  // calling thread. With one job, or when no worker can be started, everything runs on the calling thread.
  explicit OrderedWork(unsigned jobs);
  ~OrderedWork();
  OrderedWork(const OrderedWork&) = delete;
  OrderedWork& operator=(const OrderedWork&) = delete;

  // Calls `produce` for every index below `count` on the threads (at most 2 * jobs pieces are held at a
  // time) and `consume` for each piece on the calling thread, in index order. Stops at the first failure
  // in index order and answers it; an exception thrown by `produce` (memory running out) is thrown again
  // on the calling thread in its piece's turn. Every piece of the run is done with when it returns or throws.
  AppError Run(std::size_t count, const ProducePiece& produce, const ConsumePiece& consume);

 private:
  class Threads;
  std::unique_ptr<Threads> threads_;  // nullptr: everything on the calling thread
  TextChunk own_;                     // the calling thread's piece when it does the work
};

// One run of an OrderedWork of `jobs` threads.
AppError RunInOrder(std::size_t count, unsigned jobs, const ProducePiece& produce, const ConsumePiece& consume);

}  // namespace vxhost
