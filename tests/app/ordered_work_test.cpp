// Text made on several threads and used in order: memory running out while a piece is made, or while one
// is used, reaches the calling thread in order and leaves no thread waiting.
#include "ordered_work.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <new>
#include <string>
#include <thread>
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

// The calling thread only uses the pieces: the work's jobs are all workers, so that writing waits for no
// formatting. Here the worker that took piece 0 cannot finish it before piece 1 is made, which only the
// second worker of two jobs can do, and no piece is made on the calling thread.
TEST(OrderedWork, TheWorkersMakeEveryPieceAndTheCallingThreadOnlyUsesThem) {
  OrderedWork work(2);
  std::mutex mutex;
  std::condition_variable changed;
  bool firstTaken = false;
  bool secondMade = false;
  bool madeByTheCaller = false;
  const std::thread::id caller = std::this_thread::get_id();
  std::string used;
  work.Queue(
      8,
      [&](std::size_t index, TextChunk& out) {
        std::unique_lock lock(mutex);
        if (std::this_thread::get_id() == caller) madeByTheCaller = true;
        if (index == 0) {
          firstTaken = true;
          changed.notify_all();
          if (!changed.wait_for(lock, std::chrono::seconds(20), [&] { return secondMade; })) {
            return Fail(kExitRuntime, "piece 1 was not made while a worker made piece 0");
          }
        }
        if (index == 1) {
          secondMade = true;
          changed.notify_all();
        }
        out.Append(std::to_string(index) + ",");
        return AppError{};
      },
      [&used](std::size_t, const TextChunk& text) {
        used += text.View();
        return AppError{};
      });
  {
    // Only the workers take pieces before the calling thread drains.
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(20), [&] { return firstTaken; }));
  }
  EXPECT_EQ(work.Drain(0).message, "");
  EXPECT_EQ(used, "0,1,2,3,4,5,6,7,");
  EXPECT_FALSE(madeByTheCaller);
}

#ifdef __linux__
std::size_t ThreadsOfThisProcess() {
  const std::filesystem::directory_iterator tasks("/proc/self/task");
  return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

// Work that never has two pieces to share (a file of many small objects) starts no thread: a process of
// one thread also allocates without locking. The first run of several pieces starts them.
TEST(OrderedWork, ThreadsStartWithTheFirstRunOfSeveralPieces) {
  const std::size_t before = ThreadsOfThisProcess();
  OrderedWork work(4);
  std::string used;
  const ProducePiece produce = [](std::size_t index, TextChunk& out) {
    out.Append(std::to_string(index) + ",");
    return AppError{};
  };
  const ConsumePiece consume = [&used](std::size_t, const TextChunk& text) {
    used += text.View();
    return AppError{};
  };
  for (int run = 0; run < 100; ++run) ASSERT_FALSE(work.Run(1, produce, consume).Failed());
  EXPECT_EQ(ThreadsOfThisProcess(), before);
  ASSERT_FALSE(work.Run(3, produce, consume).Failed());
  // At least the four workers: a thread sanitizer starts a thread of its own beside the first one made.
  EXPECT_GE(ThreadsOfThisProcess(), before + 4);
  std::string expected;
  for (int run = 0; run < 100; ++run) expected += "0,";
  EXPECT_EQ(used, expected + "0,1,2,");
}
#endif

// Runs queued one behind the other are used in the order queued, each piece of a run after every piece of
// the runs before it, however far the threads have gone; a failure or an exception in an earlier run drops
// the later ones, and a run queued after that starts afresh.
TEST(OrderedWork, RunsQueuedBehindEachOtherHoldNoMorePiecesThanARunAlone) {
  // A calling thread slower than the workers: they fill every slot the work has while it uses a piece.
  constexpr unsigned kJobs = 4;
  constexpr std::size_t kHeldAtMost = 2 * kJobs;
  for (const bool queued : {false, true}) {
    OrderedWork work(kJobs);
    std::mutex mutex;
    std::size_t started = 0;
    std::size_t used = 0;
    std::size_t mostHeld = 0;
    const ProducePiece produce = [&](std::size_t index, TextChunk& out) {
      {
        std::lock_guard lock(mutex);
        ++started;
        mostHeld = std::max(mostHeld, started - used);
      }
      out.Append(std::to_string(index));
      return AppError{};
    };
    const ConsumePiece consume = [&](std::size_t, const TextChunk&) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      std::lock_guard lock(mutex);
      ++used;
      return AppError{};
    };
    if (queued) {
      for (int run = 0; run < 4; ++run) work.Queue(12, produce, consume);
      EXPECT_FALSE(work.Drain(0).Failed());
    } else {
      EXPECT_FALSE(work.Run(48, produce, consume).Failed());
    }
    EXPECT_EQ(used, 48u);
    EXPECT_LE(mostHeld, kHeldAtMost) << (queued ? "queued runs" : "a run alone");
    EXPECT_GT(mostHeld, 1u) << "the workers made no piece ahead";
  }
}

TEST(OrderedWork, QueuedRunsAreUsedInTheirOrderAndAFailureDropsThoseBehindIt) {
  constexpr std::size_t kNone = 1000;
  for (const unsigned jobs : {1u, 4u}) {
    OrderedWork work(jobs);
    std::string used;
    const auto queue = [&work, &used](const std::string& run, std::size_t count, std::size_t failing,
                                      std::size_t throwing) {
      work.Queue(
          count,
          [run, failing, throwing](std::size_t index, TextChunk& out) {
            if (index == throwing) throw std::bad_alloc();
            out.Append(run + std::to_string(index) + ",");
            return index == failing ? Fail(kExitRuntime, run + " piece " + std::to_string(index)) : AppError{};
          },
          [&used](std::size_t, const TextChunk& text) {
            used += text.View();
            return AppError{};
          });
    };
    queue("a", 30, kNone, kNone);
    queue("b", 2, kNone, kNone);
    queue("c", 1, kNone, kNone);
    EXPECT_EQ(work.Queued(), 3u);
    EXPECT_FALSE(work.Drain(1).Failed());
    EXPECT_EQ(work.Queued(), 1u);
    std::string expected;
    for (int i = 0; i < 30; ++i) expected += "a" + std::to_string(i) + ",";
    EXPECT_EQ(used, expected + "b0,b1,") << jobs << " jobs";
    queue("d", 3, kNone, kNone);
    EXPECT_FALSE(work.Drain(0).Failed());
    EXPECT_EQ(used, expected + "b0,b1,c0,d0,d1,d2,") << jobs << " jobs";

    used.clear();
    queue("e", 20, 6, kNone);
    queue("f", 20, kNone, kNone);
    const AppError failed = work.Drain(0);
    EXPECT_EQ(failed.message, "e piece 6") << jobs << " jobs";
    EXPECT_EQ(used, "e0,e1,e2,e3,e4,e5,") << jobs << " jobs";
    EXPECT_EQ(work.Queued(), 0u) << "the run behind the failure is dropped, " << jobs << " jobs";

    used.clear();
    queue("g", 20, kNone, 3);
    queue("h", 20, kNone, kNone);
    EXPECT_THROW(work.Drain(1), std::bad_alloc) << jobs << " jobs";
    EXPECT_EQ(used, "g0,g1,g2,") << jobs << " jobs";
    EXPECT_EQ(work.Queued(), 0u) << jobs << " jobs";

    used.clear();
    queue("i", 12, kNone, kNone);
    EXPECT_FALSE(work.Drain(0).Failed());
    EXPECT_EQ(used, "i0,i1,i2,i3,i4,i5,i6,i7,i8,i9,i10,i11,") << jobs << " jobs";
  }
}

}  // namespace
}  // namespace vxhost
