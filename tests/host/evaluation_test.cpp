/*
 * Runs EvaluateDocument on small documents and checks when a generator's output is rebuilt, kept
 * or left out. The fixture registers a counting generator and an object that is no generator, and
 * a test changes objects between evaluations and compares the counters. A pass is one call of
 * GenerateOutput, a build is a pass that did not return the cached output, and the difference
 * between the two shows whether caching worked. The registry, the before-evaluation steps and the
 * thread count outlive a single document, so tests that change them put them back.
 */
#include "host/evaluation.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "host/allocator.h"
#include "host/console.h"
#include "host/document.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "host/tags.h"
#include "support/host_instance.h"

namespace host {
namespace {

constexpr std::int32_t kGeneratorId = 990101;
constexpr std::int32_t kPlainId = 990102;
// On the generator itself, kSettingId + 1 is the switch for giving no output. That is the same
// number as kBuildsId, but the build count is written into the output's container, so the two do
// not collide.
constexpr std::int32_t kSettingId = 1000;
constexpr std::int32_t kBuildsId = 1001;  // the generator writes its build count into its output

// A generator that caches the way the real ones do: it rebuilds only when the host asks or its data moved.
// `duringPass` runs inside the pass (to nest evaluations); `inner` is placed in every new output.
class CountingGenerator : public ObjectData {
 public:
  static NodeData* Alloc() { return vxtest::AllocInHostMemory<CountingGenerator>(); }
  // The order matters. The pass is counted first, then `duringPass` runs, and only then is the
  // cache tested, so a write made by the hook already counts in this pass. A build is counted
  // before the no-output switch is read, so a pass that returns null for that reason still raises
  // `builds`.
  BaseObject* GenerateOutput(BaseObject* op, const HierarchyContext& context) override {
    ++passes;
    lastDocument = context.GetDocument();
    if (duringPass) duringPass(*op);
    if (!CacheMustRebuild(*op, context) && !op->IsDataChanged(HOST_CHANGED_SINCE_EVALUATION)) {
      return CachedOutput(*op, context);
    }
    ++builds;
    if (op->Data().GetBool(kSettingId + 1)) return nullptr;
    auto output = std::make_unique<BaseObject>(HOST_NULL_OBJECT);
    output->Data().SetInt32(kBuildsId, builds);
    // The new inner generator has its own instance, in which `inner` is false, so the nesting ends
    // after one level.
    if (inner) output->InsertUnder(AllocObject(kGeneratorId));
    return output.release();
  }
  // Ignores the message id and its data and starts an evaluation from inside the plugin. The
  // object has to be in a document, since the result of GetDocument is dereferenced.
  bool Message(BaseObject* op, std::int32_t, void*) override { return EvaluateDocument(*op->GetDocument()); }
  int passes = 0;
  int builds = 0;
  bool inner = false;
  BaseDocument* lastDocument = nullptr;
  std::function<void(BaseObject&)> duringPass;
};

class Plain : public ObjectData {
 public:
  static NodeData* Alloc() { return vxtest::AllocInHostMemory<Plain>(); }
  // Registered without the generator flag, so a call here means the evaluation ignored the flags.
  BaseObject* GenerateOutput(BaseObject*, const HierarchyContext&) override {
    ADD_FAILURE() << "an object that is no generator was asked for output";
    return nullptr;
  }
};

class Evaluation : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRegistry();
    ASSERT_TRUE(RegisterObjectPlugin(kGeneratorId, "Counting", HOST_OBJECT_GENERATOR | HOST_OBJECT_INPUT,
                                     &CountingGenerator::Alloc, "oCounting", nullptr, 0));
    ASSERT_TRUE(RegisterObjectPlugin(kPlainId, "Plain", 0, &Plain::Alloc, "oPlain", nullptr, 0));
  }
  void TearDown() override {
    // The document goes first, so that its objects do not outlive the registrations they were made
    // from.
    document_.reset();
    ResetRegistry();
  }

  // Without a parent the object goes to the top of the document, so a generator added later stands
  // before the earlier ones. With a parent it goes after the existing children.
  BaseObject* AddGenerator(BaseObject* parent = nullptr) {
    auto object = AllocObject(kGeneratorId);
    return parent != nullptr ? parent->InsertUnderLast(std::move(object)) : document_->InsertObject(std::move(object));
  }
  static CountingGenerator& Instance(const BaseObject& object) { return *GetNodeDataAs<CountingGenerator>(object); }
  // Reads the number stamped into the cached output. Builds count from 1, so 0 means there is no
  // output.
  static std::int32_t BuildOf(const BaseObject& object) {
    return object.GetCache() != nullptr ? object.GetCache()->Data().GetInt32(kBuildsId) : 0;
  }

  std::unique_ptr<BaseDocument> document_ = std::make_unique<BaseDocument>();
};

TEST_F(Evaluation, TheFlagsOfTheRegistrationDecideWhatIsAGenerator) {
  auto generator = AllocObject(kGeneratorId);
  auto plain = AllocObject(kPlainId);
  BaseObject host(HOST_NULL_OBJECT);
  EXPECT_TRUE(IsGenerator(*generator));
  EXPECT_TRUE(ChildrenAreInputs(*generator));
  EXPECT_FALSE(IsGenerator(*plain));
  EXPECT_FALSE(ChildrenAreInputs(*plain));
  EXPECT_FALSE(IsGenerator(host));
}

TEST_F(Evaluation, OutputIsCachedUntilTheObjectChanges) {
  BaseObject* tree = AddGenerator();
  document_->InsertObject(AllocObject(kPlainId));
  struct Step {
    const char* what;
    std::function<void(BaseObject&)> change;
    bool rebuilds;
  };
  // The steps run in this order on one object and build on each other: writing 2.5 a second time
  // is no change only because the step before it has already stored 2.5.
  const Step steps[] = {
      {"first evaluation", [](BaseObject&) {}, true},
      {"nothing changed", [](BaseObject&) {}, false},
      {"a new setting", [](BaseObject& o) { o.Data().SetFloat(kSettingId, 2.5); }, true},
      {"the same setting again", [](BaseObject& o) { o.Data().SetFloat(kSettingId, 2.5); }, false},
      {"marked changed with all flags", [](BaseObject& o) { o.MarkChanged(HOST_DIRTY_ALL); }, true},
      {"moved",
       [](BaseObject& o) {
         o.SetMl(Matrix{{1, 2, 3}});
       },
       true},
      {"renamed", [](BaseObject& o) { o.SetName("Oak"); }, true},
      {"a tag added", [](BaseObject& o) { MakePhongTag(o); }, true},
  };
  int builds = 0;
  for (const Step& step : steps) {
    step.change(*tree);
    const BaseObject* before = tree->GetCache();
    ASSERT_TRUE(EvaluateDocument(*document_)) << step.what;
    builds += step.rebuilds ? 1 : 0;
    EXPECT_EQ(Instance(*tree).builds, builds) << step.what;
    // The counter alone would not show that the new output reached the cache; the number stamped
    // into that output does.
    EXPECT_EQ(BuildOf(*tree), builds) << step.what;
    EXPECT_EQ(tree->GetCache() != before, step.rebuilds) << step.what;
    EXPECT_EQ(Instance(*tree).lastDocument, document_.get());
  }
}

TEST_F(Evaluation, TheCacheTestAndTheCachedOutputFollowTheHostsCache) {
  BaseObject* tree = AddGenerator();
  const HierarchyContext context(document_.get(), 1);
  EXPECT_TRUE(CacheMustRebuild(*tree, context));
  EXPECT_EQ(CachedOutput(*tree, context), nullptr);
  EvaluateDocument(*document_);
  EXPECT_FALSE(CacheMustRebuild(*tree, context));
  EXPECT_EQ(CachedOutput(*tree, context), tree->GetCache());
  ASSERT_NE(tree->GetCache(), nullptr);

  tree->Data().SetBool(kSettingId + 1, true);  // the generator now gives no output
  EXPECT_TRUE(CacheMustRebuild(*tree, context));
  EvaluateDocument(*document_);
  EXPECT_EQ(tree->GetCache(), nullptr);
  // A generator that gave no output has nothing to keep, so it must build again in the next pass
  // even if nothing changed.
  EXPECT_TRUE(CacheMustRebuild(*tree, context));
}

TEST_F(Evaluation, DisabledObjectsAreSkippedButTheirChildrenAreNot) {
  BaseObject* parent = AddGenerator();
  BaseObject* child = AddGenerator(parent);
  parent->SetEnabled(false);
  EvaluateDocument(*document_);
  EXPECT_EQ(Instance(*parent).passes, 0);
  EXPECT_EQ(Instance(*child).passes, 1);
  EXPECT_EQ(parent->GetCache(), nullptr);

  parent->SetEnabled(true);
  EvaluateDocument(*document_);
  EXPECT_EQ(Instance(*parent).builds, 1);
  // The child was already built while its parent was disabled. Nothing about it changed, so the
  // second evaluation leaves its count at 1.
  EXPECT_EQ(Instance(*child).builds, 1);
}

TEST_F(Evaluation, ChangeCountsMoveForTheKindsThatChanged) {
  struct Case {
    const char* what;
    std::function<void(BaseObject&)> change;
    std::int32_t kind;
  };
  const Case cases[] = {
      {"matrix",
       [](BaseObject& o) {
         o.SetMl(Matrix{{0, 1, 0}});
       },
       HOST_DIRTY_MATRIX},
      {"container", [](BaseObject& o) { o.Data().SetInt32(5, 9); }, HOST_DIRTY_DATA},
      {"name", [](BaseObject& o) { o.SetName("n"); }, HOST_DIRTY_DATA},
      {"enabled state", [](BaseObject& o) { o.SetEnabled(false); }, HOST_DIRTY_DATA},
      {"child", [](BaseObject& o) { o.InsertUnder(std::make_unique<BaseObject>(HOST_NULL_OBJECT)); },
       HOST_DIRTY_CHILDREN},
      {"points", [](BaseObject& o) { o.MarkChanged(HOST_DIRTY_POINTS); }, HOST_DIRTY_POINTS},
      {"tag", [](BaseObject& o) { o.InsertTag(std::make_unique<BaseTag>(HOST_PHONG_TAG)); }, HOST_DIRTY_TAGS},
  };
  // The order is relied on further down, where before[1] is the data count and before[3] the
  // points count.
  const std::int32_t kinds[] = {HOST_DIRTY_MATRIX, HOST_DIRTY_DATA, HOST_DIRTY_CHILDREN, HOST_DIRTY_POINTS,
                                HOST_DIRTY_TAGS};
  for (const Case& c : cases) {
    BaseObject object(HOST_SPLINE_OBJECT);
    std::vector<std::uint32_t> before;
    for (std::int32_t kind : kinds) before.push_back(object.DataChangeCount(kind));
    const std::uint32_t allBefore = object.DataChangeCount(HOST_DIRTY_ALL);
    c.change(object);
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
      EXPECT_EQ(object.DataChangeCount(kinds[k]) != before[k], kinds[k] == c.kind) << c.what << " kind " << kinds[k];
    }
    EXPECT_NE(object.DataChangeCount(HOST_DIRTY_ALL), allBefore) << c.what;
    // A count asked for with two flags is the sum of both counts. Renaming raises the data count
    // by itself, so the sum moves, while a matrix change leaves it as it was.
    EXPECT_EQ(object.DataChangeCount(HOST_DIRTY_DATA | HOST_DIRTY_POINTS) != before[1] + before[3],
              c.kind == HOST_DIRTY_DATA || c.kind == HOST_DIRTY_POINTS)
        << c.what;
  }
}

TEST_F(Evaluation, TheOverallCountFollowsChildrenButNotCacheRebuilds) {
  BaseObject* group = document_->InsertObject(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  BaseObject* scatter = AddGenerator(group);
  BaseObject* ground = group->InsertUnderLast(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  EvaluateDocument(*document_);
  // ChangeCount takes in the objects below, while DataChangeCount looks at the group alone.
  // Keeping both lets the end of the test show that editing `ground` moves the first and not the
  // second.
  const std::uint32_t settled = group->ChangeCount(HOST_DIRTY_ALL);
  const std::uint32_t ownData = group->DataChangeCount(HOST_DIRTY_ALL);

  scatter->MarkChanged(HOST_DIRTY_ALL);  // the next pass rebuilds the generator's cache...
  const std::uint32_t afterMark = group->ChangeCount(HOST_DIRTY_ALL);
  EXPECT_NE(afterMark, settled);
  EvaluateDocument(*document_);
  EXPECT_EQ(Instance(*scatter).builds, 2);
  EXPECT_EQ(group->ChangeCount(HOST_DIRTY_ALL), afterMark);  // ...which does not move the ancestor again

  ground->Data().SetFloat(1, 3.0);
  EXPECT_NE(group->ChangeCount(HOST_DIRTY_ALL), afterMark);
  EXPECT_EQ(group->DataChangeCount(HOST_DIRTY_ALL), ownData);
}

TEST_F(Evaluation, TheDataChangedTestSeesChangesSinceTheLastPass) {
  BaseObject* tree = AddGenerator();
  EXPECT_TRUE(tree->IsDataChanged(HOST_CHANGED_SINCE_EVALUATION));  // never evaluated
  EvaluateDocument(*document_);
  EXPECT_FALSE(tree->IsDataChanged(HOST_CHANGED_SINCE_EVALUATION));
  tree->MarkChanged(HOST_DIRTY_ALL);
  EXPECT_TRUE(tree->IsDataChanged(HOST_CHANGED_SINCE_EVALUATION));
  EXPECT_FALSE(tree->IsDataChanged(HOST_DIRTY_DATA));  // the test answers for its own kind only
}

TEST_F(Evaluation, AWriteDuringThePassCountsForThatPassOnly) {
  // A generator stamping the frame into its own data rebuilds once per new frame, never twice.
  BaseObject* tree = AddGenerator();
  // Writes the current frame before the cache test of the same pass. At frame 1 the value goes
  // from 0 to 1 and causes build 2; the next pass writes 1 again, which is no change, so the count
  // stays at 2.
  Instance(*tree).duringPass = [this](BaseObject& o) {
    o.Data().SetInt32(kSettingId, document_->GetTime().GetFrame(document_->GetFps()));
  };
  const struct {
    std::int32_t frame;
    int builds;
  } frames[] = {{0, 1}, {0, 1}, {1, 2}, {1, 2}, {2, 3}};
  for (const auto& f : frames) {
    document_->SetTime(BaseTime::FromFrame(f.frame, document_->GetFps()));
    EvaluateDocument(*document_);
    EXPECT_EQ(Instance(*tree).builds, f.builds) << "frame " << f.frame;
  }
}

TEST_F(Evaluation, AMessageHandlerMayEvaluateItsOwnDocument) {
  BaseObject* tree = AddGenerator();
  auto* instance = GetNodeDataAs<CountingGenerator>(*tree);
  EXPECT_TRUE(instance->Message(tree, 18, nullptr));
  EXPECT_EQ(instance->builds, 1);
  tree->Data().SetInt32(kSettingId, 4);
  EXPECT_TRUE(instance->Message(tree, 18, nullptr));
  EXPECT_EQ(instance->builds, 2);
}

TEST_F(Evaluation, ANestedEvaluationDoesNotAskAnObjectWhosePassIsRunning) {
  BaseObject* tree = AddGenerator();
  BaseObject* other = AddGenerator();
  bool nestedResult = false;
  Instance(*tree).duringPass = [&](BaseObject&) {
    // Nests in the first pass only, so that the hook could not recurse without end if the running
    // object were asked again.
    if (Instance(*tree).passes == 1) nestedResult = EvaluateDocument(*document_);
  };
  EXPECT_TRUE(EvaluateDocument(*document_));
  EXPECT_TRUE(nestedResult);
  // The nested evaluation succeeds but passes over `tree`, whose pass is still running. `other` is
  // built once, by whichever evaluation reaches it first, and the later one finds its cache.
  EXPECT_EQ(Instance(*tree).passes, 1);
  EXPECT_EQ(Instance(*other).builds, 1);
}

TEST_F(Evaluation, NestingStopsAtTheDepthLimit) {
  int deepest = 0;
  int depth = 0;
  // The step starts another evaluation without any stop of its own, so only the host's limit ends
  // the recursion. The call beyond the limit runs no steps, which is why `deepest` equals the
  // limit exactly.
  const int handle = AddBeforeEvaluationStep([&](BaseDocument& document) {
    ++depth;
    deepest = std::max(deepest, depth);
    EvaluateDocument(document);
    --depth;
  });
  EXPECT_TRUE(EvaluateDocument(*document_));
  // The step holds references to local variables and is not tied to the document, so it has to be
  // removed before the test returns.
  RemoveBeforeEvaluationStep(handle);
  EXPECT_EQ(deepest, kMaxEvaluationDepth);
}

TEST_F(Evaluation, BeforeEvaluationStepsRunFirstInOrderUntilRemoved) {
  BaseObject* tree = AddGenerator();
  std::vector<int> order;
  std::vector<int> passesSeen;
  const int first = AddBeforeEvaluationStep([&](BaseDocument&) { order.push_back(1); });
  const int second = AddBeforeEvaluationStep([&](BaseDocument&) {
    order.push_back(2);
    passesSeen.push_back(Instance(*tree).passes);
  });
  EvaluateDocument(*document_);
  RemoveBeforeEvaluationStep(first);
  EvaluateDocument(*document_);
  RemoveBeforeEvaluationStep(second);
  EvaluateDocument(*document_);
  // The first evaluation adds 1 and 2, the second only 2 because the first step is gone, and the
  // third adds nothing.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(passesSeen, (std::vector<int>{0, 1}));  // the generator had not run yet in that evaluation
  EXPECT_EQ(Instance(*tree).passes, 3);
}

TEST_F(Evaluation, GeneratorsInsideAnOutputAreEvaluatedAndTimed) {
  BaseObject* tree = AddGenerator();
  Instance(*tree).inner = true;
  std::vector<OutputTiming> timings;
  EvaluateDocument(*document_, &timings);
  ASSERT_NE(tree->GetCache(), nullptr);
  const BaseObject* inner = tree->GetCache()->GetDown();
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(Instance(*inner).builds, 1);
  ASSERT_NE(inner->GetCache(), nullptr);
  // Both generators are reported, the outer one before the one in its output, because the inner
  // one exists only once the outer has been built.
  ASSERT_EQ(timings.size(), 2u);
  EXPECT_EQ(timings[0].object, tree);
  EXPECT_EQ(timings[1].object, inner);
  EXPECT_TRUE(timings[0].rebuilt);

  // Emptied so that the next count covers the second evaluation alone. Passes that keep their
  // cache are still listed, with `rebuilt` false.
  timings.clear();
  EvaluateDocument(*document_, &timings);
  ASSERT_EQ(timings.size(), 2u);
  EXPECT_FALSE(timings[0].rebuilt);
  EXPECT_FALSE(timings[1].rebuilt);
}

TEST_F(Evaluation, ACopyKeepsTheEnabledStateAndLeavesTheCacheBehind) {
  BaseObject* tree = AddGenerator();
  EvaluateDocument(*document_);
  tree->SetEnabled(false);
  const std::uint32_t before = tree->ChangeCount(HOST_DIRTY_ALL);
  auto copy = CopyObject(*tree);
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->IsEnabled());
  EXPECT_EQ(copy->GetCache(), nullptr);
  // Making a copy only reads the source, so it must not count as a change and cause a rebuild.
  EXPECT_EQ(tree->ChangeCount(HOST_DIRTY_ALL), before);
}

// Lines printed during a pass are kept with the object whose pass printed them, whichever thread it ran on.
TEST_F(Evaluation, TheLinesAPassPrintsStayWithItsObjectOnEveryThread) {
  std::vector<BaseObject*> objects;
  for (int i = 0; i < 12; ++i) {
    BaseObject* object = AddGenerator();
    object->SetName("G" + std::to_string(i));
    Instance(*object).duringPass = [](BaseObject& op) {
      ConsolePrint(op.GetName() + " says a");
      ConsolePrint(op.GetName() + " says b");
    };
    objects.push_back(object);
  }
  for (unsigned threads : {1u, 4u}) {
    SetEvaluationThreads(threads);
    // Without this mark the second round would keep its caches, and the lines from the
    // single-threaded round would still be there to satisfy the test.
    for (BaseObject* object : objects) object->MarkChanged(HOST_DIRTY_ALL);
    EXPECT_TRUE(EvaluateDocument(*document_));
    for (const BaseObject* object : objects) {
      EXPECT_EQ(object->BuildMessages(),
                (std::vector<std::string>{object->GetName() + " says a", object->GetName() + " says b"}))
          << threads << " threads";
    }
  }
  SetEvaluationThreads(1);
}

// What the object's output is now is explained by the pass that made it: a pass that keeps the cache
// leaves the lines of the pass before; a pass that gives no output replaces them.
TEST_F(Evaluation, BuildMessagesComeFromThePassThatMadeTheOutput) {
  BaseObject* tree = AddGenerator();
  // `passes` has already been raised when the hook runs, so the first line reads "pass 1". The
  // number tells which pass the kept lines came from.
  Instance(*tree).duringPass = [](BaseObject& op) { ConsolePrint("pass " + std::to_string(Instance(op).passes)); };
  const auto lines = [](std::initializer_list<const char*> l) { return std::vector<std::string>(l.begin(), l.end()); };
  EvaluateDocument(*document_);
  EXPECT_EQ(tree->BuildMessages(), lines({"pass 1"}));
  EvaluateDocument(*document_);  // the cache is kept
  EXPECT_EQ(tree->BuildMessages(), lines({"pass 1"}));
  tree->Data().SetBool(kSettingId + 1, true);  // no output from now on
  EvaluateDocument(*document_);
  // Pass 2 printed a line too, but it kept the cache and its line was dropped. Pass 3 gave no
  // output and replaced the lines.
  EXPECT_EQ(tree->BuildMessages(), lines({"pass 3"}));
  EvaluateDocument(*document_);
  // With no output to keep, the generator builds again although nothing changed, so this pass
  // replaces the lines as well.
  EXPECT_EQ(tree->BuildMessages(), lines({"pass 4"}));
  tree->Data().SetBool(kSettingId + 1, false);
  Instance(*tree).duringPass = nullptr;
  EvaluateDocument(*document_);
  // A pass that makes an output without printing clears the old lines instead of leaving them.
  EXPECT_TRUE(tree->BuildMessages().empty());
}

// Memory that runs out in a pass reaches the caller as BuildOutOfMemory naming the object, from a worker
// thread too; the evaluation is left in a state where the next one runs as usual.
TEST_F(Evaluation, MemoryRunningOutInAPassNamesTheObjectOnAnyThread) {
  for (unsigned threads : {1u, 4u}) {
    // A new document gives each round new instances, so the build count checked at the end starts
    // from 0 both times.
    document_ = std::make_unique<BaseDocument>();
    BaseObject* hungry = nullptr;
    for (int i = 0; i < 6; ++i) {
      BaseObject* object = AddGenerator();
      object->SetName(i == 3 ? "Hungry" : "Fine");
      if (i == 3) hungry = object;
    }
    // The hook throws before `builds` is raised, so the failed pass leaves no build behind and the
    // retry brings the count to exactly 1.
    Instance(*hungry).duringPass = [](BaseObject&) { throw std::bad_alloc(); };
    SetEvaluationThreads(threads);
    // Stays empty if nothing is thrown, so a missing exception fails the comparison below as well.
    std::string named;
    try {
      EvaluateDocument(*document_);
    } catch (const BuildOutOfMemory& e) {
      named = e.ObjectName();
    }
    EXPECT_EQ(named, "Hungry") << threads << " threads";
    Instance(*hungry).duringPass = nullptr;
    // The retry must reach the hungry object again, which would not happen if the failed pass were
    // still marked as running.
    EXPECT_TRUE(EvaluateDocument(*document_));
    EXPECT_EQ(Instance(*hungry).builds, 1) << threads << " threads";
    SetEvaluationThreads(1);
  }
}

}  // namespace
}  // namespace host
