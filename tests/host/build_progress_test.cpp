// The host's build-progress service: reports belong to the innermost pass running on their thread, and
// are dropped outside a pass; observers hear every pass start and end.
#include "host/build_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "host/objects.h"

namespace host {
namespace {

// "name:stage[:phase:percentage]" per event, for comparing whole sequences.
std::string Describe(const BuildProgress& p) {
  switch (p.stage) {
    case BuildStage::kStarted: return p.objectName + ":started";
    case BuildStage::kFinished: return p.objectName + ":finished";
    case BuildStage::kPhase: return p.objectName + ":" + p.phase + ":" + std::to_string(p.percentage);
  }
  // Reached only for a stage outside the three cases, as each of them returns; such an event is
  // written as an empty string.
  return {};
}

class BuildProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The observer keeps a pointer to this fixture and appends to its events, so it must not
    // outlive the fixture.
    handle_ = AddBuildProgressObserver([this](const BuildProgress& p) { events.push_back(Describe(p)); });
  }
  // Without this a later test's pass would call the observer on a destroyed fixture and push into
  // a vector that is gone.
  void TearDown() override { RemoveBuildProgressObserver(handle_); }

  std::vector<std::string> events;

 private:
  int handle_ = 0;
};

TEST_F(BuildProgressTest, ReportsGoToTheInnermostPassAndAreClamped) {
  BaseObject outer(HOST_NULL_OBJECT);
  outer.SetName("Outer");
  BaseObject inner(HOST_NULL_OBJECT);
  inner.SetName("Inner");
  // No pass is open here, so the expected list starts at "Outer:started" with no trace of this
  // report.
  ReportBuildPhase("before any pass", 5);
  {
    const BuildProgressScope outerPass(outer);
    // Percentages are held to 0 .. 100: this -3 is heard as 0, and the 140 reported inside the
    // inner pass as 100.
    ReportBuildPhase("trunk", -3);
    {
      const BuildProgressScope innerPass(inner);
      ReportBuildPhase("leaves", 140);
    }
    // The inner scope has closed, so Outer is the innermost pass again and gets this report.
    ReportBuildPhase("mesh", 90);
  }
  ReportBuildPhase("after every pass", 5);
  EXPECT_EQ(events, (std::vector<std::string>{"Outer:started", "Outer:trunk:0", "Inner:started", "Inner:leaves:100",
                                              "Inner:finished", "Outer:mesh:90", "Outer:finished"}));
}

TEST_F(BuildProgressTest, APassOnAnotherThreadTakesOnlyItsOwnReports) {
  BaseObject here(HOST_NULL_OBJECT);
  here.SetName("Here");
  BaseObject there(HOST_NULL_OBJECT);
  there.SetName("There");
  {
    const BuildProgressScope pass(here);
    // Joining at once keeps the order of events fixed and stops the two threads from pushing into
    // the unguarded vector together.
    std::thread([&there] {
      // Here's pass is open at this moment, but on the other thread, so the report is dropped and
      // not credited to Here.
      ReportBuildPhase("no pass on this thread", 1);
      const BuildProgressScope otherPass(there);
      ReportBuildPhase("trunk", 2);
    }).join();
    ReportBuildPhase("leaves", 3);
  }
  EXPECT_EQ(events, (std::vector<std::string>{"Here:started", "There:started", "There:trunk:2", "There:finished",
                                              "Here:leaves:3", "Here:finished"}));
}

TEST_F(BuildProgressTest, ARemovedObserverHearsNothingMore) {
  std::vector<std::string> heard;
  const int handle = AddBuildProgressObserver([&heard](const BuildProgress& p) { heard.push_back(Describe(p)); });
  BaseObject object(HOST_NULL_OBJECT);
  object.SetName("Tree");
  {
    const BuildProgressScope pass(object);
    // Removal comes while the pass is open: the start has been heard, the phase and the finish are
    // not.
    RemoveBuildProgressObserver(handle);
    ReportBuildPhase("trunk", 0);
  }
  EXPECT_EQ(heard, std::vector<std::string>{"Tree:started"});
  // The fixture's own observer still gets the start, the phase and the finish, so removing one
  // handle leaves the other working.
  EXPECT_EQ(events.size(), 3u);
}

}  // namespace
}  // namespace host
