// A tree build tells the host what it is doing: its phases in build order, each with how far the build
// is, between the host's start and end of its output pass, on whatever thread the pass runs.
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "host/build_progress.h"
#include "host/document.h"
#include "host/evaluation.h"
#include "tree/tree_params.h"
#include "verdanix/tree/tree_fixture.h"

namespace verdanix {
namespace {

// Everything the host tells of the passes, by object, in the order each object's events came.
class Recorder {
 public:
  Recorder() : handle_(host::AddBuildProgressObserver([this](const host::BuildProgress& p) { Take(p); })) {}
  ~Recorder() { host::RemoveBuildProgressObserver(handle_); }
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  std::vector<host::BuildProgress> Of(const host::BaseObject& object) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return events_[&object];
  }

 private:
  void Take(const host::BuildProgress& progress) {
    const std::lock_guard<std::mutex> lock(mutex_);
    events_[progress.object].push_back(progress);
  }

  std::mutex mutex_;
  std::map<const host::BaseObject*, std::vector<host::BuildProgress>> events_;
  int handle_;
};

// The phases a build with `levels` grown levels reports, in order.
std::vector<std::string> PhasesOfABuild(std::int64_t levels) {
  std::vector<std::string> phases = {"trunk"};
  for (std::int64_t level = 1; level <= levels; ++level) phases.push_back("branches level " + std::to_string(level));
  for (const char* phase : {"branch tubes", "trunk mesh", "leaves", "mesh"}) phases.emplace_back(phase);
  return phases;
}

// One pass: started, the phases with percentages that never fall, finished. Answers the phase names.
std::vector<std::string> CheckPass(const std::vector<host::BuildProgress>& events, const std::string& name) {
  std::vector<std::string> phases;
  EXPECT_GE(events.size(), 2u);
  if (events.size() < 2) return phases;
  EXPECT_EQ(events.front().stage, host::BuildStage::kStarted);
  EXPECT_EQ(events.back().stage, host::BuildStage::kFinished);
  int previous = 0;
  for (std::size_t i = 1; i + 1 < events.size(); ++i) {
    EXPECT_EQ(events[i].stage, host::BuildStage::kPhase) << i;
    EXPECT_GE(events[i].percentage, previous) << events[i].phase;
    EXPECT_LE(events[i].percentage, 100) << events[i].phase;
    previous = events[i].percentage;
    phases.push_back(events[i].phase);
  }
  for (const host::BuildProgress& e : events) EXPECT_EQ(e.objectName, name);
  return phases;
}

class TreeBuildProgressTest : public TreeBuildFixture {
 protected:
  host::BaseObject& Plant(host::BaseDocument& document, const char* species) {
    host::BaseObject* tree = document.InsertObject(NewTree());
    ApplySpecies(species, Instance(*tree), *tree);
    return *tree;
  }
};

TEST_F(TreeBuildProgressTest, ALargePresetReportsItsPhasesInOrderWithRisingPercentages) {
  host::BaseDocument document;
  host::BaseObject& tree = Plant(document, "Maple");
  Recorder recorder;
  ASSERT_TRUE(host::EvaluateDocument(document));
  const std::vector<host::BuildProgress> events = recorder.Of(tree);
  const std::int64_t levels = Instance(tree)->lastBuild.levelBranchCounts.Count();
  ASSERT_EQ(levels, 8);
  EXPECT_EQ(CheckPass(events, tree.GetName()), PhasesOfABuild(levels));
  // The weights spread the build: the branch levels start at the beginning, the leaves well past the
  // start and the finishing near the end.
  ASSERT_EQ(events.size(), PhasesOfABuild(levels).size() + 2);
  EXPECT_EQ(events[1].percentage, 0);
  const int leaves = events[events.size() - 3].percentage;
  EXPECT_GT(leaves, 10);
  EXPECT_LT(leaves, 90);
  EXPECT_GE(events[events.size() - 2].percentage, 90);
}

TEST_F(TreeBuildProgressTest, AKeptCacheReportsNoPhases) {
  host::BaseDocument document;
  host::BaseObject& tree = Plant(document, "Peach");
  ASSERT_TRUE(host::EvaluateDocument(document));
  Recorder recorder;
  ASSERT_TRUE(host::EvaluateDocument(document));
  const std::vector<host::BuildProgress> events = recorder.Of(tree);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(CheckPass(events, tree.GetName()).empty());
}

TEST_F(TreeBuildProgressTest, TreesBuildingOnSeveralThreadsReportEachTheirOwnPasses) {
  host::BaseDocument document;
  std::vector<host::BaseObject*> trees;
  for (const char* species : {"Peach", "Lemon", "Blue Spruce", "Coconut Palm", "Peach", "Lemon"}) {
    trees.push_back(&Plant(document, species));
  }
  Recorder recorder;
  host::SetEvaluationThreads(4);
  ASSERT_TRUE(host::EvaluateDocument(document));
  for (host::BaseObject* tree : trees) {
    const std::int64_t levels = Instance(*tree)->lastBuild.levelBranchCounts.Count();
    EXPECT_EQ(CheckPass(recorder.Of(*tree), tree->GetName()), PhasesOfABuild(levels)) << tree->GetName();
  }
}

}  // namespace
}  // namespace verdanix
