#include "host/evaluation.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <span>
#include <system_error>
#include <thread>
#include <utility>

#include "host/allocator.h"
#include "host/animation.h"
#include "host/build_progress.h"
#include "host/console.h"
#include "host/document.h"
#include "host/inexclude.h"
#include "host/messages.h"
#include "host/metaball.h"
#include "host/node_data.h"
#include "host/objects.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "build_ahead.h"
#include "quiet_thread_start.h"

namespace host {
namespace {

struct RegisteredStep {
  int handle = 0;
  BeforeEvaluationStep step;
};

std::vector<RegisteredStep>& BeforeSteps() {
  static std::vector<RegisteredStep> steps;
  return steps;
}

int gNextStepHandle = 1;
std::atomic<int> gEvaluationDepth{0};
std::atomic<unsigned> gEvaluationThreads{1};
std::atomic<std::uint64_t> gEvaluationMemoryBudget{UINT64_MAX};
// What a point or a polygon of a generator's output takes until it is written: its share of the build's
// working arrays, the output object, its tags and the writer's text. Measured on the Oak preset (the host
// program's peak over one tree's build and write, 0.79 GB, over its estimated points and polygons, which
// these figures make 0.87 GB); the default tree's 11 MB they make 15 MB.
constexpr double kBuildBytesPerPoint = 72.0;
constexpr double kBuildBytesPerPolygon = 96.0;
// Set on the threads of a parallel run: an output pass there may not evaluate the document again.
thread_local bool tInParallelRun = false;
// Marks the calling thread as one of a parallel run for its lifetime.
class ParallelRunMark {
 public:
  ParallelRunMark() { tInParallelRun = true; }
  ~ParallelRunMark() { tInParallelRun = false; }
  ParallelRunMark(const ParallelRunMark&) = delete;
  ParallelRunMark& operator=(const ParallelRunMark&) = delete;
};

// Objects whose output pass is running; a nested evaluation leaves them alone.
std::mutex gBuildingMutex;
std::vector<const BaseObject*> gBuilding;

std::int32_t InfoFlags(const BaseObject& object) {
  const PluginRecord* record = FindPlugin(object.GetType(), HOST_PLUGIN_TYPE_OBJECT);
  return record != nullptr ? record->info : 0;
}

bool IsBuilding(const BaseObject& object) {
  const std::lock_guard<std::mutex> lock(gBuildingMutex);
  return std::find(gBuilding.begin(), gBuilding.end(), &object) != gBuilding.end();
}

// Marks the object's pass as running for its lifetime, also when the pass throws.
class BuildingMark {
 public:
  explicit BuildingMark(const BaseObject& object) : object_(&object) {
    const std::lock_guard<std::mutex> lock(gBuildingMutex);
    gBuilding.push_back(object_);
  }
  ~BuildingMark() {
    const std::lock_guard<std::mutex> lock(gBuildingMutex);
    gBuilding.erase(std::find(gBuilding.begin(), gBuilding.end(), object_));
  }
  BuildingMark(const BuildingMark&) = delete;
  BuildingMark& operator=(const BuildingMark&) = delete;

 private:
  const BaseObject* object_;
};

// One level of evaluation nesting for its lifetime, also when a pass throws.
class NestingLevel {
 public:
  NestingLevel() : depth_(++gEvaluationDepth) {}
  ~NestingLevel() { --gEvaluationDepth; }
  NestingLevel(const NestingLevel&) = delete;
  NestingLevel& operator=(const NestingLevel&) = delete;
  int Depth() const { return depth_; }

 private:
  int depth_;
};

// Whether `object` or anything below it names another object of the document: a link or an in/exclude
// entry that resolves. Such an object may read what others build, so it keeps its place in the order.
bool LinksOthers(const BaseObject& object, const BaseDocument& document) {
  const BaseContainer& data = object.Data();
  for (const std::int32_t id : data.IdsOf(ValueType::Link)) {
    if (document.ResolveLink(data.GetLink(id)) != nullptr) return true;
  }
  for (const std::int32_t id : data.IdsOf(ValueType::Custom)) {
    const auto* list = static_cast<const InExcludeData*>(data.GetCustomData(id, ID_HOST_INEXCLUDE_DATA));
    if (list == nullptr) continue;
    for (std::int32_t i = 0; i < list->Count(); ++i) {
      if (list->ObjectAt(i, &document) != nullptr) return true;
    }
  }
  for (const auto& child : object.Children()) {
    if (LinksOthers(*child, document)) return true;
  }
  return false;
}

// The objects of a level (the document's or an object's children) as they are now: an output pass may
// insert or remove objects.
template <typename Level>
std::vector<BaseObject*> Snapshot(const Level& level) {
  std::vector<BaseObject*> objects;
  objects.reserve(level.size());
  for (const auto& object : level) objects.push_back(object.get());
  return objects;
}

class Evaluator {
 public:
  Evaluator(BaseDocument& document, int depth, std::vector<OutputTiming>* timings)
      : context_(&document, depth), timings_(timings) {}

  template <typename Level>
  void EvaluateLevel(const Level& level, int cacheDepth) {
    for (BaseObject* object : Snapshot(level)) EvaluateObject(*object, cacheDepth);
  }

  // The document's top level, with runs of neighbouring objects that link no other object evaluated on
  // up to `threads` threads. Objects of a run share nothing: each builds only its own output, so the
  // result is that of the serial order, and so are the timings, which are reported in that order.
  void EvaluateTopLevel(const ObjectList& level, unsigned threads) {
    const std::vector<BaseObject*> objects = Snapshot(level);
    const BaseDocument& document = *context_.GetDocument();
    std::size_t i = 0;
    while (i < objects.size()) {
      std::size_t end = i;
      while (end < objects.size() && !LinksOthers(*objects[end], document)) ++end;
      if (end - i < 2) {
        EvaluateObject(*objects[i], 0);
        ++i;
        continue;
      }
      EvaluateInParallel(std::span<BaseObject* const>(objects).subspan(i, end - i), threads);
      i = end;
    }
  }

  // The top-level objects one after the other, each handed to `evaluated` once it is built.
  void EvaluateObjectByObject(const ObjectList& level, const ObjectEvaluated& evaluated,
                              const ObjectsStarting& starting, const ObjectBuiltAhead& builtAhead,
                              const ObjectInTurn& beforeInTurn, unsigned threads) {
    const std::vector<BaseObject*> objects = Snapshot(level);
    if (starting) starting(objects);
    if (threads < 2) {
      for (std::size_t i = 0; i < objects.size(); ++i) {
        if (beforeInTurn && !beforeInTurn(i)) return;
        EvaluateObject(*objects[i], 0);
        if (!evaluated(objects, i)) return;
      }
      return;
    }
    EvaluateBuildingAhead(objects, evaluated, builtAhead, beforeInTurn, threads);
  }

 private:
  // The object in turn builds on this thread unless it was queued before or, with a budget to build ahead
  // in, links no other object and one of the `threads` workers is free for it; while it and the objects
  // after it link no other object, those after it build ahead on the other workers (up to `threads`
  // objects build at a time, the one in turn among them) as long as their estimates, with its own, fit the
  // budget. An object that links others is built here once all
  // before it are handed on and none after it has started, so that it reads what the serial order gives it.
  void EvaluateBuildingAhead(const std::vector<BaseObject*>& objects, const ObjectEvaluated& evaluated,
                             const ObjectBuiltAhead& builtAhead, const ObjectInTurn& beforeInTurn, unsigned threads) {
    const std::size_t count = objects.size();
    const BaseDocument& document = *context_.GetDocument();
    std::vector<char> independent(count, 0);
    std::vector<std::uint64_t> bytes(count, 0);
    for (std::size_t k = 0; k < count; ++k) {
      independent[k] = LinksOthers(*objects[k], document) ? 0 : 1;
      if (independent[k] != 0) bytes[k] = EstimatedBuildBytes(*objects[k]);
    }
    const std::uint64_t budget = EvaluationMemoryBudget();
    std::vector<std::vector<OutputTiming>> timings(count);
    std::vector<char> queued(count, 0);
    BuildAhead ahead(count, threads, [&](std::size_t k) {
      const ParallelRunMark mark;
      Evaluator(*context_.GetDocument(), context_.Depth(), timings_ != nullptr ? &timings[k] : nullptr)
          .EvaluateObject(*objects[k], 0);
      if (builtAhead) builtAhead(*objects[k], k);
    });
    std::size_t next = 0;         // the first object neither queued nor built
    std::size_t held = 0;         // objects queued and not yet handed on
    std::uint64_t heldBytes = 0;  // their estimates
    for (std::size_t i = 0; i < count; ++i) {
      next = std::max(next, i + 1);
      bool buildHere = false;
      if (queued[i] == 0) {
        if (beforeInTurn && !beforeInTurn(i)) return;
        // With a budget to build ahead in, one that links no other builds in its turn on a worker too,
        // taken before any after it, so that the calling thread, which writes what is handed on, neither
        // builds it nor lays it out.
        if (independent[i] != 0 && bytes[i] != 0 && budget > 0 && held < threads && ahead.Queue(i)) {
          queued[i] = 1;
          heldBytes += bytes[i];
          ++held;
        } else {
          buildHere = true;
        }
      }
      const std::uint64_t inTurn = buildHere ? bytes[i] : 0;
      // An object estimated to build nothing (a null, an empty generator) is not worth a hand-off.
      while (independent[i] != 0 && next < count && independent[next] != 0 && bytes[next] != 0 &&
             held + (buildHere ? 1 : 0) < threads && Fits(budget, {heldBytes, inTurn, bytes[next]})) {
        if (!ahead.Queue(next)) break;
        queued[next] = 1;
        heldBytes += bytes[next];
        ++held;
        ++next;
      }
      if (buildHere) EvaluateObject(*objects[i], 0);
      if (queued[i] != 0) {
        ahead.Wait(i);
        if (timings_ != nullptr) timings_->insert(timings_->end(), timings[i].begin(), timings[i].end());
      }
      const bool goOn = evaluated(objects, i);
      if (queued[i] != 0) {
        heldBytes -= bytes[i];
        --held;
      }
      if (!goOn) return;
    }
  }

  // Whether the estimates together stay within `budget`, without overflow.
  static bool Fits(std::uint64_t budget, std::initializer_list<std::uint64_t> estimates) {
    for (const std::uint64_t e : estimates) {
      if (e > budget) return false;
      budget -= e;
    }
    return true;
  }

  void EvaluateInParallel(std::span<BaseObject* const> run, unsigned threads) {
    std::vector<std::vector<OutputTiming>> timings(run.size());
    std::atomic<std::size_t> next{0};
    std::mutex failureMutex;
    std::exception_ptr failure;  // the first pass that threw; the others stop taking objects
    const auto work = [&] {
      tInParallelRun = true;
      try {
        for (std::size_t k = next++; k < run.size(); k = next++) {
          Evaluator(*context_.GetDocument(), context_.Depth(), timings_ != nullptr ? &timings[k] : nullptr)
              .EvaluateObject(*run[k], 0);
        }
      } catch (...) {
        next = run.size();
        const std::lock_guard<std::mutex> lock(failureMutex);
        if (!failure) failure = std::current_exception();
      }
      tInParallelRun = false;
    };
    {
      std::vector<std::jthread> workers;
      const std::size_t count = std::min<std::size_t>(threads, run.size());
      workers.reserve(count);
      try {
        const QuietThreadStart quiet;
        for (std::size_t t = 1; t < count; ++t) workers.emplace_back(work);
      } catch (const std::system_error&) {
        // A thread that cannot start (no memory for its stack): the threads started and this one share the run.
      }
      work();
    }
    if (failure) std::rethrow_exception(failure);
    if (timings_ == nullptr) return;
    for (const std::vector<OutputTiming>& object : timings)
      timings_->insert(timings_->end(), object.begin(), object.end());
  }

  void EvaluateObject(BaseObject& object, int cacheDepth) {
    EvaluateLevel(object.Children(), cacheDepth);
    if (!object.IsEnabled() || IsBuilding(object)) return;
    if (IsGenerator(object)) RunOutputPass(object, cacheDepth);
    object.MarkEvaluated();
  }

  void RunOutputPass(BaseObject& object, int cacheDepth) {
    if (object.GetType() == HOST_METABALL_OBJECT) {
      RunMetaballPass(object);
      return;
    }
    auto* generator = dynamic_cast<ObjectData*>(GetNodeData(object));
    if (generator == nullptr) return;
    const auto start = std::chrono::steady_clock::now();
    BaseObject* output = nullptr;
    std::vector<std::string> printed;
    const std::int64_t failuresBefore = AllocationFailuresOnThisThread();
    try {
      const BuildingMark building(object);
      const BuildProgressScope progress(object);
      ConsoleSource console;
      output = generator->GenerateOutput(&object, context_);
      printed = console.Take();
    } catch (const BuildOutOfMemory&) {
      throw;
    } catch (const std::bad_alloc&) {
      throw BuildOutOfMemory(object.GetName());
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const bool rebuilt = output != object.GetCache();
    if (rebuilt) object.SetCache(std::unique_ptr<BaseObject>(output));
    if (rebuilt || output == nullptr) object.SetBuildMessages(std::move(printed));
    // The generator went on after a request failed: what it made (at best its empty object) is kept as
    // its output, but the evaluation ends here as if the request had thrown.
    if (AllocationFailuresOnThisThread() != failuresBefore) throw BuildOutOfMemory(object.GetName());
    if (timings_ != nullptr) timings_->push_back({&object, rebuilt, elapsed.count()});
    // Outputs can hold generators of their own (copies of scene objects placed on a tree).
    if (object.GetCache() != nullptr && cacheDepth < kMaxEvaluationDepth) {
      EvaluateObject(*object.GetCache(), cacheDepth + 1);
    }
  }

  // The host's own generator: its cache is the surface around its child splines.
  void RunMetaballPass(BaseObject& object) {
    const auto start = std::chrono::steady_clock::now();
    bool rebuilt = false;
    const std::int64_t failuresBefore = AllocationFailuresOnThisThread();
    try {
      const BuildProgressScope progress(object);
      rebuilt = EvaluateMetaball(object);
    } catch (const BuildOutOfMemory&) {
      throw;
    } catch (const std::bad_alloc&) {
      throw BuildOutOfMemory(object.GetName());
    }
    if (AllocationFailuresOnThisThread() != failuresBefore) throw BuildOutOfMemory(object.GetName());
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (timings_ != nullptr) timings_->push_back({&object, rebuilt, elapsed.count()});
  }

  HierarchyContext context_;
  std::vector<OutputTiming>* timings_;
};

// EstimatedBuildBytes in doubles, so that no sum overflows.
double ToldBuildBytes(BaseObject& object) {
  double bytes = 0.0;
  for (const auto& child : object.Children()) bytes += ToldBuildBytes(*child);
  if (!object.IsEnabled() || !IsGenerator(object)) return bytes;
  EstimateOutputMessage estimate;
  SendObjectMessage(object, HOST_MSG_ESTIMATE_OUTPUT, &estimate);
  if (!estimate.answered) return bytes + static_cast<double>(kUntoldBuildBytes);
  return bytes + kBuildBytesPerPoint * estimate.points + kBuildBytesPerPolygon * estimate.polygons;
}

// Tracks drive their parameters first, so that steps and generators read the values at this time.
void PrepareEvaluation(BaseDocument& document) {
  ApplyAnimationTracks(document);
  // A step may add or remove steps; run the ones present at the start.
  const std::vector<RegisteredStep> steps = BeforeSteps();
  for (const RegisteredStep& s : steps) s.step(document);
}

}  // namespace

BuildOutOfMemory::BuildOutOfMemory(const std::string& objectName) noexcept {
  const std::size_t length = std::min(objectName.size(), kNameBytes - 1);
  std::memcpy(objectName_, objectName.data(), length);
  objectName_[length] = '\0';
}

bool IsGenerator(const BaseObject& object) {
  return object.GetType() == HOST_METABALL_OBJECT || (InfoFlags(object) & HOST_OBJECT_GENERATOR) != 0;
}

bool ChildrenAreInputs(const BaseObject& object) {
  return object.GetType() == HOST_METABALL_OBJECT || (InfoFlags(object) & HOST_OBJECT_INPUT) != 0;
}

bool CacheMustRebuild(const BaseObject& object, const HierarchyContext&) {
  return object.GetCache() == nullptr || object.IsDataChanged(HOST_CHANGED_SINCE_EVALUATION);
}

BaseObject* CachedOutput(const BaseObject& object, const HierarchyContext&) { return object.GetCache(); }

int AddBeforeEvaluationStep(BeforeEvaluationStep step) {
  const int handle = gNextStepHandle++;
  BeforeSteps().push_back({handle, std::move(step)});
  return handle;
}

void RemoveBeforeEvaluationStep(int handle) {
  std::erase_if(BeforeSteps(), [&](const RegisteredStep& s) { return s.handle == handle; });
}

void SetEvaluationThreads(unsigned threads) { gEvaluationThreads.store(std::max(threads, 1u)); }

unsigned EvaluationThreads() { return gEvaluationThreads.load(); }

bool EvaluateDocument(BaseDocument& document, std::vector<OutputTiming>* timings) {
  if (tInParallelRun || gEvaluationDepth >= kMaxEvaluationDepth) return false;
  const NestingLevel level;
  const int depth = level.Depth();
  PrepareEvaluation(document);
  Evaluator evaluator(document, depth, timings);
  const unsigned threads = EvaluationThreads();
  if (depth == 1 && threads > 1) {
    evaluator.EvaluateTopLevel(document.Objects(), threads);
  } else {
    evaluator.EvaluateLevel(document.Objects(), 0);
  }
  return true;
}

bool EvaluateDocumentObjectByObject(BaseDocument& document, std::vector<OutputTiming>* timings,
                                    const ObjectEvaluated& evaluated, const ObjectsStarting& starting,
                                    const ObjectBuiltAhead& builtAhead, const ObjectInTurn& beforeInTurn) {
  if (tInParallelRun || gEvaluationDepth >= kMaxEvaluationDepth) return false;
  const NestingLevel level;
  PrepareEvaluation(document);
  const unsigned threads = level.Depth() == 1 ? EvaluationThreads() : 1;
  Evaluator(document, level.Depth(), timings)
      .EvaluateObjectByObject(document.Objects(), evaluated, starting, builtAhead, beforeInTurn, threads);
  return true;
}

void SetEvaluationMemoryBudget(std::uint64_t bytes) { gEvaluationMemoryBudget.store(bytes); }

std::uint64_t EvaluationMemoryBudget() { return gEvaluationMemoryBudget.load(); }

std::uint64_t EstimatedBuildBytes(BaseObject& object) {
  const double bytes = ToldBuildBytes(object);
  // Estimates are sums of products of settings: an absurd one counts as more memory than there is.
  constexpr double kBeyondAnyMachine = 1e18;
  if (std::isnan(bytes) || bytes >= kBeyondAnyMachine) return static_cast<std::uint64_t>(kBeyondAnyMachine);
  return bytes > 0.0 ? static_cast<std::uint64_t>(bytes) : 0;
}

}  // namespace host
