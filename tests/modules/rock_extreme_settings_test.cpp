// Every numeric rock setting swept over extreme values through the real modules, on a new rock at a coarse
// render subdivision (each point takes the same steps at any subdivision; the default's 60,000 points take
// seconds a build under the sanitizers): each build finishes with no more points than the largest
// subdivision gives, and its points stay within range, or it is an empty null object and a console line
// names the rock and the setting.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/console.h"
#include "host/description.h"
#include "host/evaluation.h"
#include "host/plugin_objects.h"
#include "modules/console_lines.h"
#include "modules/extreme_settings_sweep.h"
#include "modules/loaded_modules_fixture.h"
#include "rock/rock.h"
#include "rock/rock_param_table.h"
#include "rock/rock_params.h"
#include "shared/output_check.h"

namespace verdanix {
namespace {

using testing::LinesWith;

// The sweep is split into this many shards so that the test runner can spread it over its workers.
constexpr int kShards = 4;

constexpr std::int32_t kSweptSubdivision = 2;

// The points of the rock's sphere at its largest subdivision: six faces of (segments + 1)^2 points.
std::int64_t MostRockPoints() {
  const auto segments = static_cast<std::int64_t>(FindRockParam(ROCK_RENDER_SUBDIVISION)->limits->max) * 10;
  return 6 * (segments + 1) * (segments + 1);
}

class RockExtremeSettings : public testing::LoadedModules<::testing::TestWithParam<int>> {};

TEST_P(RockExtremeSettings, BuildsFinishWithinRangeOrAreRefusedByName) {
  const std::vector<host::DescEntry> settings = testing::NumericSettings("orock.res");
  ASSERT_GT(settings.size(), 24u);
  const auto insert = [](host::BaseDocument& document) {
    host::BaseObject* rock = document.InsertObject(host::AllocObject(ID_ROCK_OBJECT));
    if (rock == nullptr) return rock;
    rock->SetName("Swept");
    rock->Data().SetInt32(ROCK_RENDER_SUBDIVISION, kSweptSubdivision);
    return rock;
  };
  const auto check = [](const host::DescEntry& setting, const host::BaseObject& rock) {
    const host::BaseObject* output = rock.GetCache();
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(testing::FirstOutputFault(*output, kMaxOutputCoordinate), "");
    EXPECT_TRUE(LinesWith("out of memory").empty());
    if (output->GetType() == host::HOST_POLYGON_OBJECT) {
      const auto& mesh = static_cast<const host::PolygonObject&>(*output);
      EXPECT_GT(mesh.GetPolygonCount(), 0);
      EXPECT_LE(mesh.GetPointCount(), MostRockPoints());
      EXPECT_EQ(host::ConsoleLines(), std::vector<std::string>{});
    } else {
      const std::vector<std::string> lines = LinesWith("'Swept'");
      ASSERT_EQ(lines.size(), 1u) << "an empty rock without its line";
      EXPECT_NE(lines.front().find("(" + setting.name + " is "), std::string::npos) << lines.front();
    }
  };
  testing::SweepExtremes(document_, settings, GetParam(), kShards, insert, check);
}

INSTANTIATE_TEST_SUITE_P(Shards, RockExtremeSettings, ::testing::Range(0, kShards));

}  // namespace
}  // namespace verdanix
