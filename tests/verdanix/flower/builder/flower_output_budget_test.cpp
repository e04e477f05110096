/*
 * Tests the estimate of a flower's output, worked out from settings alone, and the refusal text
 * that stops a flower from being built when the estimate is too large. Each test fills a settings
 * container and turns it into a FlowerEstimate through EstimateOf, and the refusal is read from
 * that estimate as a string, empty when the flower may be built. One test also builds the mesh and
 * holds the estimate against the real counts. The fixture's flower_ starts from the defaults, and
 * tests that alter it do so after SetUp.
 */
#include "flower/builder/flower_output_budget.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "flower_every_part.h"
#include "flower/builder/build_flower.h"
#include "flower/flower_defaults.h"
#include "flower/flower_params.h"
#include "flower/grass.h"
#include "host/document.h"
#include "host/plugin_objects.h"
#include "verdanix/flower/builder/flower_builder_fixture.h"
#include "verdanix/flower/flower_preset_expectations.h"

namespace verdanix::flower {
namespace {

// The same settings snapshot feeds both StartFlowerBuild and the estimate, so the two cannot
// disagree about what was read. No mesh is built here, which is what lets the tests use counts
// near INT_MAX.
FlowerEstimate EstimateOf(const host::BaseContainer& data) {
  const FlowerSettings settings = ReadFlowerSettings(data);
  return EstimateFlowerOutput(settings, StartFlowerBuild(settings));
}

// The container is passed along with the estimate because the refusal also quotes a setting and
// its stored value.
std::string RefusalOf(const host::BaseContainer& data) { return OutputBudgetRefusal(EstimateOf(data), data); }

class FlowerOutputBudget : public testing::FlowerBuilderTest {
 protected:
  void SetUp() override {
    FlowerBuilderTest::SetUp();
    // The type has to be registered before a test allocates a flower by its id, as the bounds test
    // does. A fatal failure in SetUp makes gtest skip the test body.
    ASSERT_TRUE(host::RegisterObjectPlugin(ID_FLOWER_OBJECT, "Bloomweave", host::HOST_OBJECT_GENERATOR, &Grass::Alloc,
                                           "ograss", nullptr, 0));
    ASSERT_TRUE(InitFlowerDefaults(flower_));
  }

  host::BaseObject flower_{ID_FLOWER_OBJECT};
};

TEST_F(FlowerOutputBudget, EveryPresetStaysWithinTheBudget) {
  // Preset numbers start at 1, so the loop runs up to and including the number of buttons.
  for (int number = 1; number <= static_cast<int>(FlowerPresetButtons().size()); ++number) {
    const auto preset = verdanix::testing::AppliedPreset(number);
    EXPECT_EQ(RefusalOf(preset->Data()), "") << verdanix::testing::Preset(number).name;
  }
}

// The estimate bounds what the build makes, part by part, for presets as they are and with every part on.
TEST_F(FlowerOutputBudget, TheEstimateBoundsTheBuiltPointsAndPolygons) {
  const struct Case {
    int preset;
    bool everyPart;
  } cases[] = {{1, false}, {1, true}, {8, true}, {15, false}, {30, false}, {30, true}, {48, false}, {48, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "preset " << c.preset << (c.everyPart ? " with every part on" : ""));
    host::BaseDocument document;
    host::BaseObject* flower = document.InsertObject(host::AllocObject(ID_FLOWER_OBJECT));
    ApplyFlowerPreset(*verdanix::testing::Preset(c.preset).values, *flower);
    if (c.everyPart) {
      verdanix::testing::TurnEveryFlowerPartOn(flower->Data());
    }
    const FlowerEstimate estimate = EstimateOf(flower->Data());
    // A refusal here would leave nothing to compare, so the case stops before the build.
    ASSERT_EQ(OutputBudgetRefusal(estimate, flower->Data()), "");
    const FlowerBuild build = BuildFlower(*flower, document, WindClock{}, FlowerBuildRecord{});
    // This check guards the static_cast below, which does not look at the type itself.
    ASSERT_EQ(build.object->GetType(), host::HOST_POLYGON_OBJECT);
    const auto& mesh = static_cast<const host::PolygonObject&>(*build.object);
    EXPECT_GE(estimate.Points(), mesh.GetPointCount());
    EXPECT_GE(estimate.Polygons(), mesh.GetPolygonCount());
    // The totals alone could hide a part that is estimated too low behind another that is
    // estimated too high, so each part is compared too.
    for (int p = 0; p < kPartCount; ++p) {
      EXPECT_GE(estimate.parts[p].polygons, build.record.polygonCounts[p]) << "part " << p;
    }
  }
}

// Each case raises one setting far above its default and expects the refusal to quote that setting
// with its value. Some cases leave the part itself off, because its places still count towards the
// budget. The stem plant case sits just one above its ceiling: 1000001 against 1000000.
TEST_F(FlowerOutputBudget, ARefusalNamesTheSettingFurthestAboveItsDefault) {
  const struct Case {
    const char* what;
    std::int32_t id;
    std::int32_t value;
    bool everyPart;
    const char* says;
    const char* names;
  } cases[] = {
      {"a branch count", FLOWER_BRANCH_COUNT, INT_MAX, true, "beyond the budget",
       "(FLOWER_BRANCH_COUNT is 2147483647)"},
      {"petals per flower", FLOWER_PETAL_COUNT, 1000000, true, "beyond the budget", "(FLOWER_PETAL_COUNT is 1000000)"},
      {"the places of blades that are off", FLOWER_BLADES_PER_STEM, INT_MAX, false, "beyond the budget",
       "(FLOWER_BLADES_PER_STEM is 2147483647)"},
      {"leaf places of leaves that are off", FLOWER_LEAF_PER_NODE, 5000000, false, "beyond the budget",
       "(FLOWER_LEAF_PER_NODE is 5000000)"},
      {"grass plants", FLOWER_COUNT_MULTIPLIER, INT_MAX, false, "grass blades, beyond the ceiling of 20000000",
       "(FLOWER_COUNT_MULTIPLIER is 2147483647)"},
      {"stem plants", FLOWER_STEM_PLANT_COUNT, 1000001, false, "stem plants, beyond the ceiling of 1000000",
       "(FLOWER_STEM_PLANT_COUNT is 1000001)"},
  };
  for (const Case& c : cases) {
    host::BaseContainer data = flower_.Data();
    data.SetBool(FLOWER_STEM_ENABLED, true);
    if (c.everyPart) {
      verdanix::testing::TurnEveryFlowerPartOn(data);
    }
    // The case's value is stored last so that switching every part on cannot overwrite it.
    data.SetInt32(c.id, c.value);
    const std::string line = RefusalOf(data);
    // Searching backwards from position 0 can match only at the start, so this checks a prefix.
    EXPECT_EQ(line.rfind("Bloomweave: ", 0), 0u) << c.what << ": " << line;
    EXPECT_NE(line.find(c.says), std::string::npos) << c.what << ": " << line;
    EXPECT_NE(line.find("nothing is built"), std::string::npos) << c.what << ": " << line;
    EXPECT_NE(line.find(c.names), std::string::npos) << c.what << ": " << line;
  }
}

// Counts multiply along the plant, and three factors of INT_MAX already give about 1e28, far past
// a 64-bit integer but well within a double. The estimate has to stay finite, since a NaN compares
// false with a limit and could slip past it.
TEST_F(FlowerOutputBudget, EveryCountAtItsLargestGivesAFiniteEstimateBeyondTheBudget) {
  host::BaseContainer& data = flower_.Data();
  verdanix::testing::TurnEveryFlowerPartOn(data);
  for (std::int32_t id :
       {FLOWER_BLADES_PER_STEM, FLOWER_LEAF_COUNT, FLOWER_LEAF_PER_NODE, FLOWER_FILAMENT_COUNT, FLOWER_SEPAL_COUNT,
        FLOWER_PETAL_COUNT, FLOWER_BRANCH_COUNT, FLOWER_BRANCH_PER_NODE, FLOWER_SUBBRANCH_COUNT,
        FLOWER_SUBBRANCH_PER_NODE, FLOWER_BRANCH_LEAF_COUNT, FLOWER_BRANCH_LEAF_PER_NODE, FLOWER_BRANCH_FILAMENT_COUNT,
        FLOWER_BRANCH_PETAL_COUNT, FLOWER_STEM_SEGMENTS, FLOWER_STEM_SIDES}) {
    data.SetInt32(id, INT_MAX);
  }
  const FlowerEstimate estimate = EstimateOf(data);
  EXPECT_TRUE(std::isfinite(estimate.Points()));
  EXPECT_TRUE(std::isfinite(estimate.Polygons()));
  EXPECT_GT(estimate.Places(), static_cast<double>(kMaxFlowerOutputPlaces));
  EXPECT_NE(OutputBudgetRefusal(estimate, data), "");
}

TEST_F(FlowerOutputBudget, CountsBelowZeroAddNothing) {
  host::BaseContainer& data = flower_.Data();
  verdanix::testing::TurnEveryFlowerPartOn(data);
  // Taken before the counts are changed, as the baseline for the last check.
  const double usual = EstimateOf(data).Points();
  // INT_MIN has no positive counterpart in 32 bits, so it is the hardest negative count to handle.
  data.SetInt32(FLOWER_PETAL_COUNT, INT_MIN);
  data.SetInt32(FLOWER_BRANCH_PER_NODE, -1);
  const FlowerEstimate estimate = EstimateOf(data);
  EXPECT_EQ(estimate.parts[Index(Part::kPetal)].points, 0.0);
  EXPECT_EQ(estimate.parts[Index(Part::kBranchPetal)].points, 0.0) << "no branch, no branch flower";
  // A negative contribution would pass this check as well, so the two exact zeros above are what
  // show that such counts add nothing.
  EXPECT_LT(estimate.Points(), usual);
}

}  // namespace
}  // namespace verdanix::flower
