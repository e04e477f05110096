#include "host/evaluation.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

#include "host/animation.h"
#include "host/document.h"
#include "host/metaball.h"
#include "host/node_data.h"
#include "host/objects.h"
#include "host/plugin_objects.h"
#include "host/registry.h"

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
int gEvaluationDepth = 0;
// Objects whose output pass is running; a nested evaluation leaves them alone.
std::vector<const BaseObject*> gBuilding;

std::int32_t InfoFlags(const BaseObject& object) {
  const PluginRecord* record = FindPlugin(object.GetType(), HOST_PLUGIN_TYPE_OBJECT);
  return record != nullptr ? record->info : 0;
}

bool IsBuilding(const BaseObject& object) {
  return std::find(gBuilding.begin(), gBuilding.end(), &object) != gBuilding.end();
}

// The objects of a level as they are now: an output pass may insert or remove objects.
std::vector<BaseObject*> Snapshot(const std::vector<std::unique_ptr<BaseObject>>& level) {
  std::vector<BaseObject*> objects;
  objects.reserve(level.size());
  for (const auto& object : level) objects.push_back(object.get());
  return objects;
}

class Evaluator {
 public:
  Evaluator(BaseDocument& document, int depth, std::vector<OutputTiming>* timings)
      : context_(&document, depth), timings_(timings) {}

  void EvaluateLevel(const std::vector<std::unique_ptr<BaseObject>>& level, int cacheDepth) {
    for (BaseObject* object : Snapshot(level)) EvaluateObject(*object, cacheDepth);
  }

 private:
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
    gBuilding.push_back(&object);
    const auto start = std::chrono::steady_clock::now();
    BaseObject* output = generator->GenerateOutput(&object, context_);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    gBuilding.erase(std::find(gBuilding.begin(), gBuilding.end(), &object));
    const bool rebuilt = output != object.GetCache();
    if (rebuilt) object.SetCache(std::unique_ptr<BaseObject>(output));
    if (timings_ != nullptr) timings_->push_back({&object, rebuilt, elapsed.count()});
    // Outputs can hold generators of their own (copies of scene objects placed on a tree).
    if (object.GetCache() != nullptr && cacheDepth < HOST_MAX_EVALUATION_DEPTH) {
      EvaluateObject(*object.GetCache(), cacheDepth + 1);
    }
  }

  // The host's own generator: its cache is the surface around its child splines.
  void RunMetaballPass(BaseObject& object) {
    const auto start = std::chrono::steady_clock::now();
    const bool rebuilt = EvaluateMetaball(object);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (timings_ != nullptr) timings_->push_back({&object, rebuilt, elapsed.count()});
  }

  HierarchyContext context_;
  std::vector<OutputTiming>* timings_;
};

}  // namespace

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

bool EvaluateDocument(BaseDocument& document, std::vector<OutputTiming>* timings) {
  if (gEvaluationDepth >= HOST_MAX_EVALUATION_DEPTH) return false;
  ++gEvaluationDepth;
  // Tracks drive their parameters first, so that steps and generators read the values at this time.
  ApplyAnimationTracks(document);
  // A step may add or remove steps; run the ones present at the start.
  const std::vector<RegisteredStep> steps = BeforeSteps();
  for (const RegisteredStep& s : steps) s.step(document);
  Evaluator(document, gEvaluationDepth, timings).EvaluateLevel(document.Objects(), 0);
  --gEvaluationDepth;
  return true;
}

}  // namespace host
