// The scatter's output estimate and its budget: what each distribution mode, the object list and the
// children add, where the budget ends, and which setting a refusal names.
#include "scatter/scatter_budget.h"

#include <gtest/gtest.h>

#include <limits>

#include "scatter/scatter_reports.h"
#include "scatter_fixture.h"

namespace verdanix {
namespace {

// The largest 32-bit setting value. The cases multiply it by itself, so a product worked out in 32
// bits would overflow.
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

// Calls the estimate and the refusal directly on a mesh and a child list that the fixture holds. A
// test changes the scatter's container, or fills an estimate by hand, and reads back the numbers
// or the message.
class ScatterBudget : public ScatterFixture {
 protected:
  void SetUp() override {
    ScatterFixture::SetUp();
    scene_ = MakeScene(2);
    mesh_ = Grid(20, 20, 1000.0);  // 441 points, 400 polygons
  }
  // Reads the settings anew on each call, so a test can change the container between two calls.
  // `children_` is empty unless a test fills it, which leaves the point budget out of most cases.
  ScatterOutputEstimate Estimate(double listPositions = 0.0) {
    const host::BaseContainer& data = scene_->scatter->Data();
    return EstimateScatterOutput(ReadScatterSettings(data), data, *mesh_, listPositions, children_);
  }
  // The settings are passed next to the estimate because the message quotes one of them. An
  // estimate filled by hand is therefore still reported with the scene's own setting values.
  std::string Refusal(const ScatterOutputEstimate& estimate) {
    const host::BaseContainer& data = scene_->scatter->Data();
    return ScatterBudgetRefusal(estimate, ReadScatterSettings(data), data, "Field");
  }

  std::unique_ptr<Scene> scene_;
  std::unique_ptr<host::PolygonObject> mesh_;
  host::ObjectChildren children_;
};

TEST_F(ScatterBudget, TheSurfaceAsksForTheCountTimesTheMultiplierBeforeAnyCeiling) {
  struct Case {
    std::int32_t count;
    std::int32_t multiplier;
    double clones;
  };
  // A multiplier below 1 counts as 1 and a negative count as 0. The square of kMaxInt, 2^62 - 2^32
  // + 1, has no exact double, so the estimate must round to the same value as a single double
  // product.
  const Case cases[] = {{100, 1, 100.0},
                        {100, 0, 100.0},
                        {100, -7, 100.0},
                        {300, 3, 900.0},
                        {-5, 4, 0.0},
                        {kMaxInt, kMaxInt, 2147483647.0 * 2147483647.0},
                        {std::numeric_limits<std::int32_t>::min(), kMaxInt, 0.0}};
  for (const Case& c : cases) {
    scene_->scatter->Data().SetInt32(SCATTER_COUNT, c.count);
    scene_->scatter->Data().SetInt32(SCATTER_RENDER_MULTIPLIER, c.multiplier);
    EXPECT_EQ(Estimate().distributionClones, c.clones) << c.count << " x " << c.multiplier;
  }
}

TEST_F(ScatterBudget, PointAndPolygonModesPlaceOneCloneEachAndAnUnknownModeNone) {
  host::BaseContainer& data = scene_->scatter->Data();
  data.SetInt32(SCATTER_COUNT, kMaxInt);  // counts only on the surface
  data.SetInt32(SCATTER_DISTRIBUTION_MODE, SCATTER_MODE_POINTS);
  EXPECT_EQ(Estimate().distributionClones, 441.0);
  data.SetInt32(SCATTER_DISTRIBUTION_MODE, SCATTER_MODE_POLYGON_CENTERS);
  EXPECT_EQ(Estimate().distributionClones, 400.0);
  data.SetInt32(SCATTER_DISTRIBUTION_MODE, 3);
  // Clones() includes the 25 list positions, so a total of 25 means the unknown mode added 0 even
  // with the count at its largest.
  EXPECT_EQ(Estimate(25.0).Clones(), 25.0);
}

TEST_F(ScatterBudget, TheLargestChildCountsWithEverythingItShows) {
  auto small = Grid(1, 1, 10.0);  // 4 points
  auto holder = std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT);
  holder->InsertUnderLast(Grid(3, 3, 10.0));  // 16 points
  auto built = std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT);
  built->SetCache(Grid(4, 4, 10.0));  // 25 points
  holder->InsertUnderLast(std::move(built));
  // The null object has no points of its own: 16 come from the child mesh and 25 from the cache of
  // the other null, 41 in all.
  EXPECT_EQ(ScatterShownPoints(*holder), 41.0);
  children_.push_back(std::move(small));
  children_.push_back(std::move(holder));
  scene_->scatter->Data().SetInt32(SCATTER_COUNT, 10);
  const ScatterOutputEstimate e = Estimate(5.0);
  EXPECT_EQ(e.largestChildPoints, 41.0);
  // 10 clones from the count and 5 from the list make 15. Each is charged at the larger child's 41
  // points, not at the 45 of both children together, which gives 615.
  EXPECT_EQ(e.PlacedPoints(), 15.0 * 41.0);
}

TEST_F(ScatterBudget, TheBudgetTakesItsLastCloneAndItsLastPointAndRefusesOneMore) {
  // Filled by hand, so that the totals land exactly on a limit without a mesh or list of that
  // size.
  ScatterOutputEstimate e;
  e.distributionClones = static_cast<double>(kMaxScatterClones) - 10.0;
  e.listClones = 10.0;
  EXPECT_EQ(Refusal(e), "");
  e.listClones = 11.0;
  EXPECT_NE(Refusal(e), "");

  e = {};
  e.distributionClones = 1000.0;
  // 1000 clones of 10000 points are exactly the 10000000 allowed. One list clone more gives 1001 x
  // 10000 = 10010000, while 1001 clones stay far below the clone budget, so the points alone cause
  // this refusal.
  e.largestChildPoints = static_cast<double>(kMaxScatterPlacedPoints) / 1000.0;
  EXPECT_EQ(Refusal(e), "");
  e.listClones = 1.0;
  EXPECT_EQ(Refusal(e),
            "Scatterlace: 'Field' would place 1001 clones of children with up to 10000 points, 10010000 points in "
            "all, beyond the budget of 10000000; nothing is built (SCATTER_COUNT is 100)");
}

TEST_F(ScatterBudget, ARefusalNamesTheSettingThatAsksForTheMostClones) {
  struct Case {
    std::int32_t count;
    std::int32_t multiplier;
    std::int32_t mode;
    double listPositions;
    bool listPoints;
    const char* named;
  };
  // Count and multiplier are compared by how far each exceeds its default: 300000 is 3000 times
  // the default of 100 and outweighs a multiplier of 2. When the list asks for more than the
  // surface, the points switch decides whether it or the spacing is named.
  const Case cases[] = {
      {kMaxInt, 1, SCATTER_MODE_SURFACE, 0.0, false, "(SCATTER_COUNT is 2147483647)"},
      {100, kMaxInt, SCATTER_MODE_SURFACE, 0.0, false, "(SCATTER_RENDER_MULTIPLIER is 2147483647)"},
      // Ten times its default count against a thousand times its default multiplier.
      {1000, 1000, SCATTER_MODE_SURFACE, 0.0, false, "(SCATTER_RENDER_MULTIPLIER is 1000)"},
      {300000, 2, SCATTER_MODE_SURFACE, 0.0, false, "(SCATTER_COUNT is 300000)"},
      {100, 1, SCATTER_MODE_SURFACE, 1e7, false, "(SCATTER_OBJECT_LIST_SPACING is 0.25)"},
      {100, 1, SCATTER_MODE_SURFACE, 1e7, true, "(SCATTER_OBJECT_LIST_POINTS is on"},
  };
  // All cases share one scene, so each pass sets every setting the cases differ in; otherwise a
  // value from the case before would leak into the next.
  for (const Case& c : cases) {
    host::BaseContainer& data = scene_->scatter->Data();
    data.SetInt32(SCATTER_COUNT, c.count);
    data.SetInt32(SCATTER_RENDER_MULTIPLIER, c.multiplier);
    data.SetInt32(SCATTER_DISTRIBUTION_MODE, c.mode);
    data.SetFloat(SCATTER_OBJECT_LIST_SPACING, 0.25);
    data.SetBool(SCATTER_OBJECT_LIST_POINTS, c.listPoints);
    const std::string line = Refusal(Estimate(c.listPositions));
    EXPECT_NE(line.find(c.named), std::string::npos) << line;
    // rfind from position 0 can match only at the start of the line, which makes this a prefix
    // test.
    EXPECT_EQ(line.rfind("Scatterlace: 'Field' would place ", 0), 0u) << line;
  }
  // 600 x 600 polygons give 360000 clones. The points switch is still on from the last case, but
  // Estimate() passes no list positions, so the mode is the setting to name.
  mesh_ = Grid(600, 600, 1000.0);
  scene_->scatter->Data().SetInt32(SCATTER_DISTRIBUTION_MODE, SCATTER_MODE_POLYGON_CENTERS);
  EXPECT_EQ(Refusal(Estimate()),
            "Scatterlace: 'Field' would place 360000 clones, beyond the budget of 250000; nothing is built "
            "(SCATTER_DISTRIBUTION_MODE is 10078: a clone at every polygon of the distribution object)");
}

// Being whole does not rule out an exponent: 1e20 prints as 1e+20, while the 32-bit limits print
// all their digits.
TEST(ScatterNumberText, WholeNumbersPrintWholeAndOthersShortest) {
  const std::pair<double, const char*> cases[] = {
      {2147483647.0, "2147483647"},
      {-2147483648.0, "-2147483648"},
      {0.0, "0"},
      {0.25, "0.25"},
      {1e308, "1e+308"},
      {-1e-308, "-1e-308"},
      {1e20, "1e+20"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(ScatterNumberText(value), text);
}

}  // namespace
}  // namespace verdanix
