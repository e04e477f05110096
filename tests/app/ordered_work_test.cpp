// Text made on several threads and used in order: memory running out while a piece is made, or while one
// is used, reaches the calling thread in order and leaves no thread waiting.
#include "ordered_work.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

namespace vxhost {
namespace {

TEST(OrderedWork, AnAllocationFailureReachesTheCallerInItsPiecesTurn) {
  constexpr std::size_t kPieces = 40;
  constexpr std::size_t kFailing = 5;
  for (const bool whileUsing : {false, true}) {
    for (const unsigned jobs : {1u, 4u}) {
      std::vector<std::size_t> used;
      const ProducePiece produce = [&](std::size_t index, TextChunk& out) {
        if (!whileUsing && index == kFailing) throw std::bad_alloc();
        out.Append(std::to_string(index));
        return AppError{};
      };
      const ConsumePiece consume = [&](std::size_t index, const TextChunk&) {
        if (whileUsing && index == kFailing) throw std::bad_alloc();
        used.push_back(index);
        return AppError{};
      };
      EXPECT_THROW(RunInOrder(kPieces, jobs, produce, consume), std::bad_alloc) << jobs << " jobs";
      EXPECT_EQ(used, (std::vector<std::size_t>{0, 1, 2, 3, 4})) << jobs << " jobs";
    }
  }
}

}  // namespace
}  // namespace vxhost
