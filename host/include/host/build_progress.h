// Progress of generators' output passes, for a front end that shows what long work is doing.
//
// Stand-in extension (docs/host.md): the real host has no such channel. The modules report only through
// their one seam for it, and build the same without it.
//
// The host tells its observers when an output pass starts and when it ends. In between, a generator whose
// build can take long reports, between its phases, which phase runs (named for a user: "trunk", "branches
// level 2", "leaves") and how far the whole build is. A generator makes a few such reports per build; it
// never has to, and a report made outside an output pass is dropped.
//
// Passes may run on several threads at once (SetEvaluationThreads). Observers are called on the thread of
// the pass, one call at a time: the host holds a lock while it tells them, so an observer must neither
// report progress nor add or remove observers. Once RemoveBuildProgressObserver returns, the observer is
// not running and is not called again.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace host {

class BaseObject;

enum class BuildStage {
  kStarted,   // the object's output pass begins
  kPhase,     // the generator reported a phase
  kFinished,  // the object's output pass is over (whether it built, kept its cache or failed)
};

struct BuildProgress {
  BuildStage stage = BuildStage::kStarted;
  const BaseObject* object = nullptr;  // tells passes apart; not to be read from another thread
  std::string objectName;              // the object's name when its pass began
  std::string phase;                   // kPhase: what the generator is doing
  int percentage = 0;                  // kPhase: how far the build is, 0..100
};

// Reports the phase that the output pass running on the calling thread begins and how far its build is
// (clamped to 0..100).
void ReportBuildPhase(std::string_view phase, int percentage);

using BuildProgressObserver = std::function<void(const BuildProgress&)>;
// Answers a handle for RemoveBuildProgressObserver.
int AddBuildProgressObserver(BuildProgressObserver observer);
void RemoveBuildProgressObserver(int handle);

// Marks the output pass of `object` on the calling thread for its lifetime: observers hear of its start
// and end, and reports made meanwhile are the object's. Scopes nest (an evaluation inside a pass) and end
// in the reverse order of their start; the innermost one receives the reports. Used by the evaluation.
class BuildProgressScope {
 public:
  explicit BuildProgressScope(const BaseObject& object);
  ~BuildProgressScope();
  BuildProgressScope(const BuildProgressScope&) = delete;
  BuildProgressScope& operator=(const BuildProgressScope&) = delete;

  // Tells the observers that this pass begins `phase`.
  void Report(std::string_view phase, int percentage) const;

 private:
  const BaseObject* object_;
  std::string name_;
  BuildProgressScope* outer_;
};

}  // namespace host
