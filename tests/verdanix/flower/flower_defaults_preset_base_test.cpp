// The defaults of a new flower object against the base preset: every setting a preset writes is defined
// with the preset list's type, and holds the base preset's value except where a new object starts as one
// tuft of long, curled blades.
#include <gtest/gtest.h>

#include <map>

#include "flower/presets/flower_preset_write_list.h"
#include "verdanix/flower/flower_fixture.h"

namespace verdanix {
namespace {

class FlowerDefaultsAndBasePreset : public FlowerFixture {};

TEST_F(FlowerDefaultsAndBasePreset, EveryPresetSettingStartsAtTheBaseValueSaveSixteen) {
  // The sixteen settings whose defaults differ from the base preset, with the defaults.
  const std::map<std::int32_t, double> differing = {
      {FLOWER_SEED, 1234},
      {FLOWER_COUNT_MULTIPLIER, 1},
      {FLOWER_COUNT, 30},
      {FLOWER_GRASS1_DISC_RADIUS, 0.0},
      {FLOWER_GRASS1_SPREAD, 10.0},
      {FLOWER_GRASS1_CURL, 170.0},
      {FLOWER_GRASS1_LENGTH, 40.0},
      {FLOWER_GRASS1_LENGTH_VARIATION, 0.35},
      {FLOWER_GRASS1_SEGMENTS, 10},
      {FLOWER_GRASS1_NOISE_STEP, 50.0},
      {FLOWER_GRASS1_WIDTH_SEGMENTS, 1},
      {FLOWER_GRASS1_WIDTH, 1.0},
      {FLOWER_GRASS1_FOLD_ANGLE, 90.0},
      {FLOWER_GRASS1_FOLD_FADE_START, 0.0},
      {FLOWER_GRASS1_FOLD_TIP, 0.0},
      {FLOWER_GRASS1_PROFILE_AMOUNT, 1.0},
  };
  auto flower = NewFlower();
  ASSERT_NE(flower, nullptr);
  const host::BaseContainer& data = flower->Data();
  int differed = 0;
  for (const FlowerPresetWrite& w : FlowerPresetWrites()) {
    const auto it = differing.find(w.id);
    const double expected = it != differing.end() ? it->second : w.baseValue;
    differed += it != differing.end() && expected != w.baseValue ? 1 : 0;
    switch (w.type) {
      case FlowerSettingType::kFloat:
        EXPECT_EQ(data.TypeOf(w.id), host::ValueType::Float) << w.id;
        EXPECT_EQ(data.GetFloat(w.id, -1.0), expected) << w.id;
        break;
      case FlowerSettingType::kInt32:
        EXPECT_EQ(data.TypeOf(w.id), host::ValueType::Int32) << w.id;
        EXPECT_EQ(data.GetInt32(w.id, -1), static_cast<std::int32_t>(expected)) << w.id;
        break;
      case FlowerSettingType::kBool:
        EXPECT_EQ(data.TypeOf(w.id), host::ValueType::Bool) << w.id;
        EXPECT_EQ(data.GetBool(w.id), expected != 0.0) << w.id;
        break;
    }
  }
  EXPECT_EQ(differed, 16);
  // Settings no preset writes keep their own defaults.
  EXPECT_EQ(data.GetFloat(FLOWER_SCALE), 1.0);
  EXPECT_EQ(data.GetFloat(FLOWER_DETAIL_LEVEL), 1.0);
  EXPECT_EQ(data.GetFloat(FLOWER_WIND_STRENGTH), 1.0);
  EXPECT_EQ(data.GetFloat(FLOWER_DISTRIBUTION_DENSITY), 1.0);
  EXPECT_EQ(data.GetFloat(FLOWER_WIND_SPEED), 0.35);
  EXPECT_TRUE(data.GetBool(FLOWER_REPLACE_PART_TEXTURE_TAGS));
}

}  // namespace
}  // namespace verdanix
