// Evaluating a document: the host applies what must happen first (animation tracks), then asks every
// enabled generator for its output and keeps that output as the object's cache.
//
// A generator (registered with HOST_OBJECT_GENERATOR) answers through ObjectData::GenerateOutput. It
// may hand back the cached output unchanged (CachedOutput) when CacheMustRebuild is false and its
// inputs did not move; any other object it returns is new, and the host owns it from then on, replacing
// the previous cache. nullptr leaves the object without output.
//
// Evaluation is synchronous (the caller's thread waits for every pass) and re-entrant: a message handler may evaluate
// the document it is in (a wind bake does once per frame). Nesting is limited to kMaxEvaluationDepth, and an
// object whose output is being built is not asked again by a nested evaluation.
//
// Observers of host/build_progress.h hear of every output pass's start and end, and of the phases a
// generator reports meanwhile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <vector>

namespace host {

class BaseDocument;
class BaseObject;

// How deep evaluations may nest, and how deep generators inside caches are evaluated.
constexpr int kMaxEvaluationDepth = 16;

// The per-evaluation record handed to a generator and passed back to the cache operations.
class HierarchyContext {
 public:
  HierarchyContext(BaseDocument* document, int depth) : document_(document), depth_(depth) {}
  BaseDocument* GetDocument() const { return document_; }
  // 1 for an evaluation that is not nested in another.
  int Depth() const { return depth_; }

 private:
  BaseDocument* document_;
  int depth_;
};

// Whether the object's registered plug-in is a generator, and whether its children are its inputs
// (HOST_OBJECT_INPUT) rather than part of the scene's output. The host's metaball object (host/metaball.h)
// is a generator whose children are inputs.
bool IsGenerator(const BaseObject& object);
bool ChildrenAreInputs(const BaseObject& object);

// Must the cached result be rebuilt: true when the object has no cache or its data changed since its
// last evaluation pass.
bool CacheMustRebuild(const BaseObject& object, const HierarchyContext& context);
// The object's cached output, or nullptr.
BaseObject* CachedOutput(const BaseObject& object, const HierarchyContext& context);

// Work done on a document at the start of every evaluation, after the animation tracks are applied and
// before any generator runs. Steps run in the order they were added.
using BeforeEvaluationStep = std::function<void(BaseDocument&)>;
// Answers a handle for RemoveBeforeEvaluationStep.
int AddBeforeEvaluationStep(BeforeEvaluationStep step);
void RemoveBeforeEvaluationStep(int handle);

// How one generator's output pass went during an evaluation.
struct OutputTiming {
  const BaseObject* object = nullptr;
  bool rebuilt = false;  // the output differs from the cache it had before
  double seconds = 0.0;  // wall-clock time of the pass, for reports only
};

// Evaluates `document` at its current time: the animation tracks, the before-evaluation steps, then the
// output pass of every enabled generator, children before their parent, then the generators inside each
// new output. Every evaluated object's counts are then "seen" (see BaseObject::IsDataChanged). False,
// with nothing done, when evaluations already nest kMaxEvaluationDepth deep. `timings`, when
// given, receives one entry per output pass.
bool EvaluateDocument(BaseDocument& document, std::vector<OutputTiming>* timings = nullptr);

// EvaluateDocument with its top-level objects handed on one at a time, in their order, for a caller that uses each
// object's output (and may let go of it) before the next one is handed on: `starting` (when given) is called once on
// the calling thread before any object builds, then, once the top-level object `objects[index]`, everything below it
// and the generators inside its output are evaluated, `evaluated` is called on the calling thread and answers whether
// to go on (`objects`: the top-level objects as they were when the evaluation came to them). The outputs and the
// timings' order are those of EvaluateDocument. With EvaluationThreads above 1, objects that link or list no other
// object (nor does anything below them) build ahead of their turn on other threads, up to that many at a time and while
// their estimated bytes together (EstimatedBuildBytes) stay within EvaluationMemoryBudget (the object next in turn
// builds whatever its estimate); an object that links another builds on the calling thread in its turn, with every
// object before it handed on and none after it built, as in the serial order; with a budget above 0, an object that
// links none builds on a free other thread in its turn too. While objects build ahead, `evaluated` may take objects it
// is done with out of the document (RemoveObject), but not insert any. An object built on another thread is handed to
// `builtAhead` (when given) on the thread that built it, right after its build and before `evaluated` sees it, so that
// work on its output can leave the calling thread too; it may read the object and what it built, and must change
// nothing. `beforeInTurn` (when given) is called on the calling thread right before a top-level object builds in its
// turn, there or on another thread (every object before it handed on), and answers whether to go on: a caller still
// reading the objects handed on, on other threads, finishes with them there, as the object may read and change them.
// False, with nothing done, when evaluations already nest kMaxEvaluationDepth deep.
using ObjectEvaluated = std::function<bool(const std::vector<BaseObject*>& objects, std::size_t index)>;
using ObjectsStarting = std::function<void(const std::vector<BaseObject*>& objects)>;
using ObjectBuiltAhead = std::function<void(const BaseObject& object, std::size_t index)>;
using ObjectInTurn = std::function<bool(std::size_t index)>;
bool EvaluateDocumentObjectByObject(BaseDocument& document, std::vector<OutputTiming>* timings,
                                    const ObjectEvaluated& evaluated, const ObjectsStarting& starting = {},
                                    const ObjectBuiltAhead& builtAhead = {}, const ObjectInTurn& beforeInTurn = {});

// How many bytes the objects that build ahead of their turn may take together, by their estimates (no
// bound by default). The host program sets it from its --build-ahead megabytes, or a default of its own,
// within the memory the machine has free (vxhost::BuildAheadBudget).
void SetEvaluationMemoryBudget(std::uint64_t bytes);
std::uint64_t EvaluationMemoryBudget();

// The bytes building `object` and the objects below it is estimated to take, from what each generator
// tells of its next build (HOST_MSG_ESTIMATE_OUTPUT: its points and polygons, each at the memory a built
// and written point or polygon takes); a generator that does not tell counts as kUntoldBuildBytes.
// Objects that are not generators count nothing: they are built already.
constexpr std::uint64_t kUntoldBuildBytes = std::uint64_t{256} << 20;
std::uint64_t EstimatedBuildBytes(BaseObject& object);

// How many threads an evaluation may use (at least 1, the default: everything in order on the caller's
// thread). With more, a run of neighbouring top-level objects of which none (nor anything below it) links
// or lists another object of the document is evaluated on up to that many threads, each object with its
// children on one thread; objects that link others keep their place between such runs. The results and
// the timings' order are those of the serial evaluation: an object of a run reads nothing another one
// builds. An output pass running on such a thread may not evaluate its document again (that evaluation
// answers false); nested evaluations and evaluations from a message run in order as before.
void SetEvaluationThreads(unsigned threads);
unsigned EvaluationThreads();

// Memory that runs out during an output pass (a std::bad_alloc thrown by the generator or the host, or a
// request of the pass's thread that failed while the generator went on: AllocationFailuresOnThisThread)
// leaves EvaluateDocument as this exception, on the calling thread also when the pass ran on another one;
// it names the innermost object whose pass was running (the object's output is then what its generator
// returned). The evaluation is then abandoned: a front end reports it and ends, writing nothing: an
// object built short of memory is never written as if whole.
class BuildOutOfMemory : public std::bad_alloc {
 public:
  // Keeps up to kNameBytes - 1 bytes of the name; allocates nothing.
  explicit BuildOutOfMemory(const std::string& objectName) noexcept;
  const char* ObjectName() const noexcept { return objectName_; }
  const char* what() const noexcept override { return "out of memory during an output pass"; }

 private:
  static constexpr std::size_t kNameBytes = 256;
  char objectName_[kNameBytes];
};

}  // namespace host
