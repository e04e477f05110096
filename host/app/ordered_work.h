// Text made on several threads and used in order: the pieces of a file are formatted in parallel and
// written one after the other, so the file does not depend on the number of threads.
#pragma once

#include <cstddef>
#include <functional>

#include "app_error.h"
#include "text_chunk.h"

namespace vxhost {

using ProducePiece = std::function<AppError(std::size_t index, TextChunk& out)>;
using ConsumePiece = std::function<AppError(std::size_t index, const TextChunk& text)>;

// Calls `produce` for every index below `count` on `jobs` threads (at most 2 * jobs pieces are held at
// a time) and `consume` for each piece on the calling thread, in index order. Stops at the first failure
// in index order and answers it; an exception thrown by `produce` (memory running out) is thrown again on
// the calling thread in its piece's turn. With one job everything runs on the calling thread. The worker threads
// take no interrupt signals: those reach the calling thread.
AppError RunInOrder(std::size_t count, unsigned jobs, const ProducePiece& produce, const ConsumePiece& consume);

}  // namespace vxhost
