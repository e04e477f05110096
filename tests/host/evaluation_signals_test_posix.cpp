// Threads the evaluation starts take none of the process's signals: a program's handler, which reads what
// its own threads keep, never runs on a thread that builds an object. The calling thread's mask is as
// before.
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "host/document.h"
#include "host/evaluation.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "support/host_instance.h"

namespace host {
namespace {

constexpr std::int32_t kRecordingId = 990301;

struct PassThread {
  std::thread::id thread;
  bool interruptsBlocked = false;
};

std::mutex gPassesMutex;
std::condition_variable gPassAdded;
std::vector<PassThread> gPasses;
std::thread::id gCaller;

bool AnyPassElsewhere() {
  for (const PassThread& pass : gPasses) {
    if (pass.thread != gCaller) return true;
  }
  return false;
}

bool InterruptsBlockedHere() {
  sigset_t mask;
  pthread_sigmask(SIG_BLOCK, nullptr, &mask);
  return sigismember(&mask, SIGINT) == 1 && sigismember(&mask, SIGTERM) == 1;
}

class RecordingGenerator : public ObjectData {
 public:
  static NodeData* Alloc() { return vxtest::AllocInHostMemory<RecordingGenerator>(); }
  // A pass on the calling thread waits (a few seconds at most) for one on another thread, so that the
  // other threads build some objects however quick the passes are.
  BaseObject* GenerateOutput(BaseObject*, const HierarchyContext&) override {
    std::unique_lock<std::mutex> lock(gPassesMutex);
    gPasses.push_back({std::this_thread::get_id(), InterruptsBlockedHere()});
    gPassAdded.notify_all();
    if (std::this_thread::get_id() == gCaller) gPassAdded.wait_for(lock, std::chrono::seconds(5), AnyPassElsewhere);
    return new BaseObject(HOST_NULL_OBJECT);
  }
};

TEST(EvaluationSignals, ThreadsThatBuildObjectsTakeNoInterrupts) {
  ResetRegistry();
  ASSERT_TRUE(RegisterObjectPlugin(kRecordingId, "Recording", HOST_OBJECT_GENERATOR, &RecordingGenerator::Alloc,
                                   "oRecording", nullptr, 0));
  BaseDocument document;
  for (int i = 0; i < 12; ++i) document.InsertObject(AllocObject(kRecordingId));
  SetEvaluationThreads(4);
  gCaller = std::this_thread::get_id();
  const bool callerBlocked = InterruptsBlockedHere();
  ASSERT_FALSE(callerBlocked) << "the test's own thread blocks the interrupts: nothing to see";
  for (const bool objectByObject : {false, true}) {
    gPasses.clear();
    for (const auto& object : document.Objects()) object->MarkChanged(HOST_DIRTY_ALL);
    if (objectByObject) {
      EXPECT_TRUE(EvaluateDocumentObjectByObject(document, nullptr, [](const auto&, std::size_t) { return true; }));
    } else {
      EXPECT_TRUE(EvaluateDocument(document));
    }
    ASSERT_EQ(gPasses.size(), 12u);
    EXPECT_TRUE(AnyPassElsewhere()) << objectByObject;
    for (const PassThread& pass : gPasses) {
      if (pass.thread != std::this_thread::get_id()) {
        EXPECT_TRUE(pass.interruptsBlocked) << objectByObject;
      }
    }
    EXPECT_EQ(InterruptsBlockedHere(), callerBlocked);
  }
  SetEvaluationThreads(1);
  ResetRegistry();
}

}  // namespace
}  // namespace host
