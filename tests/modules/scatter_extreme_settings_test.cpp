// Every numeric scatter setting swept over extreme values through the real modules, on a scatter with
// its relax, object list, grow ramp and keep tests on: each build finishes, stays within the scatter's
// budget, and a refused or reduced build names a setting that asks for it on the console.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/console.h"
#include "host/description.h"
#include "host/evaluation.h"
#include "modules/extreme_settings_sweep.h"
#include "modules/loaded_modules_fixture.h"
#include "modules/scatter_module_scene.h"
#include "scatter/scatter_budget.h"

namespace verdanix {
namespace {

using testing::LinesWith;
using testing::ScatterModuleScene;

// The sweep is split into this many shards so that the test runner can spread it over its workers.
constexpr int kShards = 4;

class ScatterExtremeSettings : public testing::LoadedModules<::testing::TestWithParam<int>> {
 public:
  // Relax with projection, the object list along the path, the grow ramp, a density in place of the
  // count's share, and keep tests that keep the flat ground (inverted slope and height limits, the noise
  // mask at threshold 0, distance and facing tests from the view object, the reference distance).
  static void TurnEverythingOn(const ScatterModuleScene& scene) {
    host::BaseContainer& d = scene.scatter->Data();
    scene.ListThePath();
    d.SetBool(SCATTER_RELAX, true);
    d.SetFloat(SCATTER_RELAX_RADIUS, 900.0);
    d.SetBool(SCATTER_RELAX_PROJECT, true);
    d.SetBool(SCATTER_GROW_RAMP, true);
    d.SetBool(SCATTER_DISTRIBUTION_BY_COUNT, false);
    d.SetBool(SCATTER_NOISE_MASK, true);
    d.SetBool(SCATTER_SLOPE_LIMIT, true);
    d.SetBool(SCATTER_SLOPE_LIMIT_INVERT, true);
    d.SetBool(SCATTER_HEIGHT_LIMIT, true);
    d.SetBool(SCATTER_HEIGHT_LIMIT_INVERT, true);
    d.SetLink(SCATTER_VIEW_OBJECT, scene.viewer->AsLink());
    d.SetBool(SCATTER_DISTANCE_CULL, true);
    d.SetBool(SCATTER_FACING_CULL, true);
    d.SetLink(SCATTER_REFERENCE_OBJECT, scene.reference->AsLink());
    d.SetBool(SCATTER_REFERENCE_DISTANCE_LIMIT, true);
  }
};

class ScatterExtremeSettingsScene : public testing::LoadedModules<> {};

// The swept scene itself: every keep test keeps some of the ground's candidates, the relax moves them
// and the path adds its own, without a line.
TEST_F(ScatterExtremeSettingsScene, ShowsClonesOfTheGroundAndOfThePathSilently) {
  ScatterModuleScene scene(*document_, 2);
  ScatterExtremeSettings::TurnEverythingOn(scene);
  host::ClearConsole();
  ASSERT_TRUE(host::EvaluateDocument(*document_));
  const std::int64_t both = testing::ShownClones(scene.scatter->GetCache());
  scene.scatter->Data().SetBool(SCATTER_USE_OBJECT_LIST, false);
  ASSERT_TRUE(host::EvaluateDocument(*document_));
  const std::int64_t ground = testing::ShownClones(scene.scatter->GetCache());
  EXPECT_GT(ground, 20);
  EXPECT_GT(both, ground);
  EXPECT_TRUE(LinesWith("Scatterlace").empty());
}

TEST_P(ScatterExtremeSettings, BuildsFinishWithinTheBudgetAndNameWhatTheyRefuse) {
  const std::vector<host::DescEntry> settings = testing::NumericSettings("oQvScatter.res");
  ASSERT_GT(settings.size(), 60u);
  const auto insert = [](host::BaseDocument& document) {
    ScatterModuleScene scene(document, 2);
    if (scene.scatter != nullptr) TurnEverythingOn(scene);
    return scene.scatter;
  };
  const auto check = [](const host::DescEntry& setting, const host::BaseObject& scatter) {
    EXPECT_LE(testing::ShownClones(scatter.GetCache()), kMaxScatterClones);
    EXPECT_TRUE(LinesWith("out of memory").empty());
    for (const std::string& line : LinesWith("nothing is built")) {
      EXPECT_NE(line.find(setting.name), std::string::npos) << line;
    }
    for (const std::string& line : LinesWith("stopped relaxing")) {
      EXPECT_NE(line.find("(SCATTER_RELAX_"), std::string::npos) << line;
    }
  };
  testing::SweepExtremes(document_, settings, GetParam(), kShards, insert, check);
}

INSTANTIATE_TEST_SUITE_P(Shards, ScatterExtremeSettings, ::testing::Range(0, kShards));

}  // namespace
}  // namespace verdanix
