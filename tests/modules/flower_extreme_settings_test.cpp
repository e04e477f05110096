// Every numeric flower setting swept over extreme values through the real modules, on a small flower with
// every part on: each build finishes within the flower's output budget and gives points within range, or
// an empty output with a console line that names the setting or says why; nothing runs out of memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "flower_every_part.h"
#include "flower/builder/flower_output_budget.h"
#include "flower/flower_params.h"
#include "flower/grass.h"
#include "host/console.h"
#include "host/description.h"
#include "host/evaluation.h"
#include "host/plugin_objects.h"
#include "host/selection_tag.h"
#include "modules/console_lines.h"
#include "modules/extreme_settings_sweep.h"
#include "modules/loaded_modules_fixture.h"
#include "shared/output_check.h"

namespace verdanix {
namespace {

using testing::LinesWith;

// The sweep is split into this many shards so that the test runner can spread it over its workers.
constexpr int kShards = 8;

// A flower with every part on, kept small so that the sweep stays short in a sanitizer build (a grid
// setting held at its ceiling of 4096 makes every instance of its part large): two grass blades, one stem
// plant with one branch node of three branches, each with one sub-branch.
host::BaseObject* InsertSweptFlower(host::BaseDocument& document) {
  host::BaseObject* flower = document.InsertObject(host::AllocObject(ID_FLOWER_OBJECT));
  if (flower == nullptr) return nullptr;
  flower->SetName("Swept");
  host::BaseContainer& data = flower->Data();
  testing::TurnEveryFlowerPartOn(data);
  data.SetInt32(FLOWER_COUNT, 2);
  data.SetInt32(FLOWER_STEM_PLANT_COUNT, 1);
  data.SetInt32(FLOWER_BRANCH_COUNT, 1);
  data.SetInt32(FLOWER_SUBBRANCH_COUNT, 1);
  data.SetInt32(FLOWER_SUBBRANCH_PER_NODE, 1);
  return flower;
}

std::int64_t PolygonsOf(const host::BaseObject& output) {
  return output.GetType() == host::HOST_POLYGON_OBJECT
             ? static_cast<const host::PolygonObject&>(output).GetPolygonCount()
             : 0;
}

// The part selections of a flower's output that hold polygons ("grass1", "stem", ... "branchPetal").
std::set<std::string> PartsWithPolygons(const host::BaseObject& output) {
  std::set<std::string> parts;
  for (const auto& tag : output.Tags()) {
    if (tag->GetType() != host::HOST_POLYGON_SELECTION_TAG) continue;
    if (static_cast<const host::SelectionTag&>(*tag).SelectedCount() > 0) parts.insert(tag->GetName());
  }
  return parts;
}

class FlowerExtremeSettingsScene : public testing::LoadedModules<> {};

// The swept flower itself has polygons and builds without a line.
TEST_F(FlowerExtremeSettingsScene, HasPolygonsInEveryPartAndIsBuiltSilently) {
  host::BaseObject* flower = InsertSweptFlower(*document_);
  ASSERT_NE(flower, nullptr);
  host::ClearConsole();
  ASSERT_TRUE(host::EvaluateDocument(*document_));
  ASSERT_NE(flower->GetCache(), nullptr);
  for (const auto& tag : flower->GetCache()->Tags()) {
    if (tag->GetType() != host::HOST_POLYGON_SELECTION_TAG || tag->GetName() == "grass2") continue;
    EXPECT_GT(static_cast<const host::SelectionTag&>(*tag).SelectedCount(), 0) << tag->GetName();
  }
  EXPECT_EQ(host::ConsoleLines(), std::vector<std::string>{});
}

class FlowerExtremeSettings : public testing::LoadedModules<::testing::TestWithParam<int>> {};

TEST_P(FlowerExtremeSettings, BuildsFinishWithinTheBudgetAndSayWhyTheyAreEmpty) {
  const std::vector<host::DescEntry> settings = testing::NumericSettings("ograss.res");
  ASSERT_GT(settings.size(), 450u);
  std::set<std::string> everyPart;
  {
    host::BaseObject* flower = InsertSweptFlower(*document_);
    ASSERT_NE(flower, nullptr);
    ASSERT_TRUE(host::EvaluateDocument(*document_));
    everyPart = PartsWithPolygons(*flower->GetCache());
  }
  const auto check = [&everyPart](const host::DescEntry& setting, const host::BaseObject& flower) {
    const host::BaseObject* output = flower.GetCache();
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(testing::FirstOutputFault(*output, kMaxOutputCoordinate), "");
    if (output->GetType() == host::HOST_POLYGON_OBJECT) {
      const auto& mesh = static_cast<const host::PolygonObject&>(*output);
      EXPECT_LE(mesh.GetPointCount(), flower::kMaxFlowerOutputPoints);
      EXPECT_LE(mesh.GetPolygonCount(), flower::kMaxFlowerOutputPolygons);
    }
    EXPECT_TRUE(LinesWith("could not be allocated").empty());
    EXPECT_TRUE(LinesWith("out of memory").empty());
    EXPECT_TRUE(LinesWith("every module it needs").empty());
    for (const std::string& line : LinesWith("nothing is built")) {
      EXPECT_NE(line.find("(" + setting.name + " is "), std::string::npos) << line;
    }
    // An output, or a part of it, that has no polygons says why.
    const std::set<std::string> parts = PartsWithPolygons(*output);
    if (PolygonsOf(*output) == 0 || parts != everyPart) {
      EXPECT_FALSE(LinesWith(setting.name).empty())
          << "parts without polygons and no line names the setting: " << parts.size() << " of "
          << everyPart.size() << " parts have polygons";
    }
  };
  testing::SweepExtremes(document_, settings, GetParam(), kShards, &InsertSweptFlower, check);
}

INSTANTIATE_TEST_SUITE_P(Shards, FlowerExtremeSettings, ::testing::Range(0, kShards));

}  // namespace
}  // namespace verdanix
