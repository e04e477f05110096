// Top-level objects handed on one at a time while others build ahead of their turn: the order and the
// results stay the serial ones, the objects queued ahead stay within the thread count and the memory
// budget, an object that links another waits for the serial moment, and a failure ahead reaches the caller.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "host/document.h"
#include "host/evaluation.h"
#include "host/messages.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "support/host_instance.h"

namespace host {
namespace {

constexpr std::int32_t kSizedId = 990201;
constexpr std::int32_t kUntoldId = 990202;
constexpr std::int32_t kPointsId = 1000;  // the points the generator tells it will make
constexpr std::int32_t kLinkId = 1001;    // a link to another object
constexpr std::int32_t kIndexId = 1002;   // the object's place in the document, for the pass records

// What the passes saw, shared by every generator of a test.
struct PassLog {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::size_t> started;  // indices, in the order the passes started
  std::atomic<std::size_t> handedOn{0};
  std::size_t mostAhead = 0;  // most passes started and not yet handed on, seen at a pass start
  // A pass of this index waits (up to a few seconds) for the pass of `awaited` to start.
  std::size_t waiting = SIZE_MAX;
  std::size_t awaited = SIZE_MAX;
  std::size_t failing = SIZE_MAX;  // the pass of this index runs out of memory

  void Start(std::size_t index) {
    std::unique_lock<std::mutex> lock(mutex);
    started.push_back(index);
    mostAhead = std::max(mostAhead, started.size() - handedOn.load());
    changed.notify_all();
    if (index == waiting) {
      changed.wait_for(lock, std::chrono::seconds(5), [&] {
        return std::find(started.begin(), started.end(), awaited) != started.end();
      });
    }
  }
  bool HasStarted(std::size_t index) {
    const std::lock_guard<std::mutex> lock(mutex);
    return std::find(started.begin(), started.end(), index) != started.end();
  }
};

PassLog* gLog = nullptr;

// Tells its size from its settings when it is a sized generator; the untold one says nothing.
class SizedGenerator : public ObjectData {
 public:
  static NodeData* Alloc() { return vxtest::AllocInHostMemory<SizedGenerator>(); }
  BaseObject* GenerateOutput(BaseObject* op, const HierarchyContext& context) override {
    const auto index = static_cast<std::size_t>(op->Data().GetInt32(kIndexId));
    if (gLog != nullptr) {
      gLog->Start(index);
      if (index == gLog->failing) throw std::bad_alloc();
    }
    auto output = std::make_unique<BaseObject>(HOST_NULL_OBJECT);
    // What the linked object holds when this one builds: its build number, or 0 before it is built.
    const BaseObject* linked = context.GetDocument()->ResolveLink(op->Data().GetLink(kLinkId));
    output->Data().SetInt32(kLinkId, linked != nullptr && linked->GetCache() != nullptr ? 1 : 0);
    output->SetName(op->GetName() + " built");
    return output.release();
  }
  bool Message(BaseObject* op, std::int32_t type, void* data) override {
    if (type != HOST_MSG_ESTIMATE_OUTPUT || op->GetType() != kSizedId) return true;
    auto& estimate = *static_cast<EstimateOutputMessage*>(data);
    estimate.answered = true;
    estimate.points = op->Data().GetFloat(kPointsId);
    return true;
  }
};

class BuildingAhead : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRegistry();
    ASSERT_TRUE(RegisterObjectPlugin(kSizedId, "Sized", HOST_OBJECT_GENERATOR, &SizedGenerator::Alloc, "oSized",
                                     nullptr, 0));
    ASSERT_TRUE(RegisterObjectPlugin(kUntoldId, "Untold", HOST_OBJECT_GENERATOR, &SizedGenerator::Alloc,
                                     "oUntold", nullptr, 0));
    gLog = &log_;
  }
  void TearDown() override {
    gLog = nullptr;
    SetEvaluationThreads(1);
    SetEvaluationMemoryBudget(UINT64_MAX);
    document_.reset();
    ResetRegistry();
  }

  // `count` sized generators of `points` each, in document order 0 to count - 1.
  std::vector<BaseObject*> Plant(std::size_t count, double points) {
    std::vector<BaseObject*> objects;
    for (std::size_t i = count; i-- > 0;) {
      auto object = AllocObject(kSizedId);
      object->SetName("G" + std::to_string(i));
      object->Data().SetInt32(kIndexId, static_cast<std::int32_t>(i));
      object->Data().SetFloat(kPointsId, points);
      document_->InsertObject(std::move(object));
    }
    for (const auto& object : document_->Objects()) objects.push_back(object.get());
    return objects;
  }

  // Evaluates object by object; answers the names of the objects handed on, each checked built.
  std::vector<std::string> HandOn() {
    std::vector<std::string> names;
    const bool evaluated = EvaluateDocumentObjectByObject(
        *document_, nullptr, [&](const std::vector<BaseObject*>& objects, std::size_t index) {
          EXPECT_NE(objects[index]->GetCache(), nullptr) << objects[index]->GetName();
          names.push_back(objects[index]->GetName());
          ++log_.handedOn;
          return true;
        });
    EXPECT_TRUE(evaluated);
    return names;
  }

  static std::vector<std::string> Names(std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i) names.push_back("G" + std::to_string(i));
    return names;
  }

  PassLog log_;
  std::unique_ptr<BaseDocument> document_ = std::make_unique<BaseDocument>();
};

// Objects build ahead only as far as the threads and the budget let them, and are handed on in their order.
TEST_F(BuildingAhead, ObjectsQueuedAheadStayWithinTheThreadsAndTheBudget) {
  constexpr double kPoints = 1000.0;
  Plant(1, kPoints);
  const std::uint64_t one = EstimatedBuildBytes(*document_->Objects().front());
  ASSERT_GT(one, 0u);
  document_ = std::make_unique<BaseDocument>();
  struct Case {
    unsigned threads;
    std::uint64_t budget;
    std::size_t mostAhead;  // passes started and not handed on, at most
  };
  const Case cases[] = {
      {1, UINT64_MAX, 1},  // in order on the calling thread
      {4, UINT64_MAX, 4},  // the thread count bounds
      {8, 3 * one, 3},     // the budget bounds
      {8, one / 2, 1},     // no two fit: one at a time, each whatever its estimate
  };
  for (const Case& c : cases) {
    document_ = std::make_unique<BaseDocument>();
    log_.started.clear();
    log_.handedOn = 0;
    log_.mostAhead = 0;
    Plant(12, kPoints);
    SetEvaluationThreads(c.threads);
    SetEvaluationMemoryBudget(c.budget);
    EXPECT_EQ(HandOn(), Names(12)) << c.threads << " threads";
    EXPECT_LE(log_.mostAhead, c.mostAhead) << c.threads << " threads, budget " << c.budget;
    EXPECT_EQ(log_.started.size(), 12u);
  }
}

// With room for them, the objects after the one in turn do build while it builds: its pass waits for the
// next one's to start, which only a pass ahead of its turn can do.
TEST_F(BuildingAhead, TheNextObjectBuildsWhileTheOneInTurnDoes) {
  Plant(4, 1000.0);
  log_.waiting = 0;
  log_.awaited = 1;
  SetEvaluationThreads(2);
  EXPECT_EQ(HandOn(), Names(4));
  ASSERT_GE(log_.started.size(), 2u);
  // The two start on two workers at once, so either may record its start first.
  EXPECT_EQ(std::min(log_.started[0], log_.started[1]), 0u);
  EXPECT_EQ(std::max(log_.started[0], log_.started[1]), 1u);
  EXPECT_GE(log_.mostAhead, 2u);
}

// An object that links another builds in its serial moment: what it links before it is built, nothing
// after it has started; the objects after it build ahead again.
TEST_F(BuildingAhead, AnObjectThatLinksAnotherBuildsInItsSerialMoment) {
  const std::vector<BaseObject*> objects = Plant(8, 1000.0);
  objects[5]->Data().SetLink(kLinkId, objects[1]->AsLink());
  bool laterStarted = true;
  SetEvaluationThreads(4);
  const bool evaluated = EvaluateDocumentObjectByObject(
      *document_, nullptr, [&](const std::vector<BaseObject*>& seen, std::size_t index) {
        if (index == 5) laterStarted = log_.HasStarted(6) || log_.HasStarted(7);
        ++log_.handedOn;
        return seen[index]->GetCache() != nullptr;
      });
  EXPECT_TRUE(evaluated);
  EXPECT_FALSE(laterStarted);
  ASSERT_NE(objects[5]->GetCache(), nullptr);
  EXPECT_EQ(objects[5]->GetCache()->Data().GetInt32(kLinkId), 1);
  EXPECT_EQ(log_.started.size(), 8u);
}

// Each object built ahead goes to `builtAhead` once, on the thread that built it, already built and before
// it is handed on; objects built in their turn on the calling thread do not.
TEST_F(BuildingAhead, AnObjectBuiltAheadIsShownToItsBuilderFirst) {
  Plant(8, 1000.0);
  log_.waiting = 0;  // the first object waits for the second to start: at least one builds ahead
  log_.awaited = 1;
  SetEvaluationThreads(4);
  const std::thread::id caller = std::this_thread::get_id();
  std::mutex mutex;
  std::vector<std::size_t> shown;
  bool shownOnCaller = false;
  bool shownUnbuilt = false;
  const bool evaluated = EvaluateDocumentObjectByObject(
      *document_, nullptr,
      [&](const std::vector<BaseObject*>&, std::size_t index) {
        const std::lock_guard<std::mutex> lock(mutex);
        shown.push_back(SIZE_MAX - index);  // handed on: marks the order beside the builds shown
        ++log_.handedOn;
        return true;
      },
      {},
      [&](const BaseObject& object, std::size_t index) {
        const std::lock_guard<std::mutex> lock(mutex);
        shown.push_back(index);
        shownOnCaller = shownOnCaller || std::this_thread::get_id() == caller;
        shownUnbuilt = shownUnbuilt || object.GetCache() == nullptr;
      });
  EXPECT_TRUE(evaluated);
  EXPECT_FALSE(shownOnCaller);
  EXPECT_FALSE(shownUnbuilt);
  std::size_t ahead = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    const auto built = std::find(shown.begin(), shown.end(), i);
    const auto handed = std::find(shown.begin(), shown.end(), SIZE_MAX - i);
    ASSERT_NE(handed, shown.end()) << i;
    if (built == shown.end()) continue;
    ++ahead;
    EXPECT_LT(built, handed) << i;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), i), 1) << i;
  }
  EXPECT_GE(ahead, 1u);
}

// Each object built in its turn goes to `beforeInTurn` first, once every object before it is handed on and
// before its pass starts, and the objects built ahead of their turn do not: between them they are every
// object once. While objects build ahead (a budget above 0), one in its turn that links none builds on
// another thread and is shown to `builtAhead` too: the object after the one that links another; with no
// budget every object builds on the calling thread. Its answer false stops the evaluation there, the
// object unbuilt.
TEST_F(BuildingAhead, AnObjectBuiltInItsTurnIsAnnouncedBeforeItsPass) {
  for (const std::uint64_t budget : {std::uint64_t{UINT64_MAX}, std::uint64_t{0}}) {
    for (const unsigned threads : {1u, 4u}) {
      for (const std::size_t stopAt : {SIZE_MAX, std::size_t{5}}) {
        SCOPED_TRACE(::testing::Message() << threads << " threads, budget " << budget << ", stop at " << stopAt);
        document_ = std::make_unique<BaseDocument>();
        log_.started.clear();
        log_.handedOn = 0;
        const std::vector<BaseObject*> objects = Plant(8, 1000.0);
        objects[5]->Data().SetLink(kLinkId, objects[1]->AsLink());  // built in its turn at any thread count
        SetEvaluationThreads(threads);
        SetEvaluationMemoryBudget(budget);
        std::mutex mutex;
        std::vector<std::size_t> inTurn;
        std::vector<std::size_t> ahead;
        bool early = false;  // announced before the objects before it were handed on, or after its pass began
        const bool evaluated = EvaluateDocumentObjectByObject(
            *document_, nullptr,
            [&](const std::vector<BaseObject*>&, std::size_t) {
              ++log_.handedOn;
              return true;
            },
            {},
            [&](const BaseObject&, std::size_t index) {
              const std::lock_guard<std::mutex> lock(mutex);
              ahead.push_back(index);
            },
            [&](std::size_t index) {
              early = early || log_.handedOn != index || log_.HasStarted(index);
              inTurn.push_back(index);
              return index != stopAt;
            });
        EXPECT_TRUE(evaluated);
        EXPECT_FALSE(early);
        EXPECT_NE(std::find(inTurn.begin(), inTurn.end(), 5), inTurn.end());
        EXPECT_EQ(std::find(ahead.begin(), ahead.end(), 5), ahead.end()) << "it links another";
        std::vector<std::size_t> all = inTurn;
        for (const std::size_t index : ahead) {
          if (std::find(inTurn.begin(), inTurn.end(), index) == inTurn.end()) all.push_back(index);
        }
        std::sort(all.begin(), all.end());
        std::sort(ahead.begin(), ahead.end());
        EXPECT_EQ(std::adjacent_find(ahead.begin(), ahead.end()), ahead.end()) << "an object built twice";
        if (stopAt == SIZE_MAX) {
          EXPECT_EQ(all, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7}));
          const bool sixOnAnotherThread = std::find(ahead.begin(), ahead.end(), 6) != ahead.end();
          EXPECT_EQ(sixOnAnotherThread, threads > 1 && budget > 0);
          if (threads == 1 || budget == 0) {
            EXPECT_TRUE(ahead.empty());
          }
        } else {
          EXPECT_EQ(log_.handedOn.load(), 5u);
          EXPECT_EQ(objects[5]->GetCache(), nullptr);
        }
      }
    }
  }
}

// Objects the caller takes out of the document once handed on are gone while others still build, and
// stopping early leaves the rest unhanded.
TEST_F(BuildingAhead, TheCallerMayTakeOutWhatItIsDoneWithOrStop) {
  Plant(10, 1000.0);
  SetEvaluationThreads(4);
  std::size_t handed = 0;
  const bool evaluated = EvaluateDocumentObjectByObject(
      *document_, nullptr, [&](const std::vector<BaseObject*>& objects, std::size_t index) {
        document_->RemoveObject(objects[index]);
        ++log_.handedOn;
        return ++handed < 7;
      });
  EXPECT_TRUE(evaluated);
  EXPECT_EQ(handed, 7u);
  EXPECT_EQ(document_->Objects().size(), 3u);
}

// Memory running out in a pass ahead of its turn reaches the caller as BuildOutOfMemory naming the
// object, once the objects before it are handed on.
TEST_F(BuildingAhead, MemoryRunningOutAheadNamesTheObjectInItsTurn) {
  Plant(6, 1000.0);
  log_.failing = 3;
  SetEvaluationThreads(4);
  std::vector<std::string> names;
  std::string failed;
  try {
    EvaluateDocumentObjectByObject(*document_, nullptr, [&](const std::vector<BaseObject*>& objects, std::size_t i) {
      names.push_back(objects[i]->GetName());
      ++log_.handedOn;
      return true;
    });
  } catch (const BuildOutOfMemory& e) {
    failed = e.ObjectName();
  }
  EXPECT_EQ(failed, "G3");
  EXPECT_EQ(names, Names(3));
}

// The estimate: a told size at the bytes of its points, an untold generator at the fixed figure, objects
// below added, and an absurd size held below overflow.
TEST_F(BuildingAhead, EstimatesAddWhatEachGeneratorTells) {
  auto sized = AllocObject(kSizedId);
  sized->Data().SetFloat(kPointsId, 1000.0);
  BaseObject& parent = *document_->InsertObject(std::move(sized));
  const std::uint64_t told = EstimatedBuildBytes(parent);
  EXPECT_GT(told, 1000u);
  parent.InsertUnderLast(AllocObject(kUntoldId));
  EXPECT_EQ(EstimatedBuildBytes(parent), told + kUntoldBuildBytes);
  parent.InsertUnderLast(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  EXPECT_EQ(EstimatedBuildBytes(parent), told + kUntoldBuildBytes);
  parent.Data().SetFloat(kPointsId, 1e300);
  EXPECT_LT(EstimatedBuildBytes(parent), UINT64_MAX / 2);
  EXPECT_GT(EstimatedBuildBytes(parent), std::uint64_t{1} << 50);
}

}  // namespace
}  // namespace host
