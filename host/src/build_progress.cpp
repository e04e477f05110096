/*
 * Reports build progress to registered observers. A scope announces the start and finish of one
 * object's build, and phase reports in between go to the innermost scope of the calling thread.
 * Scopes nest through a per-thread pointer, so they must end in reverse order on the thread that
 * made them.
 */
#include "host/build_progress.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "host/objects.h"

namespace host {
namespace {

struct RegisteredObserver {
  int handle = 0;
  BuildProgressObserver observer;
};

// Guards the observers and is held while they are told, so that they are called one at a time.
std::mutex gMutex;
std::vector<RegisteredObserver> gObservers;
int gNextHandle = 1;
thread_local BuildProgressScope* tInnermost = nullptr;

// The mutex is not recursive: an observer must not add or remove observers, or report progress
// itself.
void Tell(const BuildProgress& progress) {
  const std::lock_guard<std::mutex> lock(gMutex);
  for (const RegisteredObserver& o : gObservers) o.observer(progress);
}

}  // namespace

void ReportBuildPhase(std::string_view phase, int percentage) {
  // Code that runs outside a scope may report phases; they are dropped.
  if (tInnermost == nullptr) return;
  tInnermost->Report(phase, percentage);
}

int AddBuildProgressObserver(BuildProgressObserver observer) {
  const std::lock_guard<std::mutex> lock(gMutex);
  const int handle = gNextHandle++;
  gObservers.push_back({handle, std::move(observer)});
  return handle;
}

void RemoveBuildProgressObserver(int handle) {
  const std::lock_guard<std::mutex> lock(gMutex);
  std::erase_if(gObservers, [&](const RegisteredObserver& o) { return o.handle == handle; });
}

BuildProgressScope::BuildProgressScope(const BaseObject& object)
    : object_(&object), name_(object.GetName()), outer_(tInnermost) {
  tInnermost = this;
  Tell({BuildStage::kStarted, object_, name_, {}, 0});
}

BuildProgressScope::~BuildProgressScope() {
  // Later phases on this thread belong to the enclosing build again.
  tInnermost = outer_;
  Tell({BuildStage::kFinished, object_, name_, {}, 0});
}

void BuildProgressScope::Report(std::string_view phase, int percentage) const {
  Tell({BuildStage::kPhase, object_, name_, std::string(phase), std::clamp(percentage, 0, 100)});
}

}  // namespace host
