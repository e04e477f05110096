// Text made on several threads and used in order: memory running out while a piece is made, or while one
// is used, reaches the calling thread in order and leaves no thread waiting.
#include "ordered_work.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <utility>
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

// The threads and storage kept from one run to the next: a run that threw or failed leaves nothing that
// reaches the next one, which uses every piece in order.
TEST(OrderedWork, EveryRunOfKeptThreadsStartsAfresh) {
  for (const unsigned jobs : {1u, 4u}) {
    OrderedWork work(jobs);
    const auto run = [&work](std::size_t count, std::size_t throwing, std::size_t failing) {
      std::string used;
      const ProducePiece produce = [&](std::size_t index, TextChunk& out) {
        if (index == throwing) throw std::bad_alloc();
        out.Append(std::to_string(index) + ",");
        return index == failing ? Fail(kExitRuntime, "piece " + std::to_string(index)) : AppError{};
      };
      const AppError error = work.Run(count, produce, [&used](std::size_t, const TextChunk& text) {
        used += text.View();
        return AppError{};
      });
      return std::pair(error.message, used);
    };
    constexpr std::size_t kNone = 1000;
    EXPECT_EQ(run(12, kNone, kNone), (std::pair<std::string, std::string>{"", "0,1,2,3,4,5,6,7,8,9,10,11,"}));
    EXPECT_THROW(run(40, 5, kNone), std::bad_alloc) << jobs << " jobs";
    EXPECT_EQ(run(40, kNone, 9), (std::pair<std::string, std::string>{"piece 9", "0,1,2,3,4,5,6,7,8,"}))
        << jobs << " jobs";
    EXPECT_EQ(run(3, kNone, kNone), (std::pair<std::string, std::string>{"", "0,1,2,"})) << jobs << " jobs";
    EXPECT_EQ(run(0, kNone, kNone), (std::pair<std::string, std::string>{"", ""})) << jobs << " jobs";
  }
}

}  // namespace
}  // namespace vxhost
