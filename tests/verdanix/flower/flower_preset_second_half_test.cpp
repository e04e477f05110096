/*
 * Checks flower presets 28 to 54 by applying them to new flower objects and reading back what the
 * objects then hold. Expected values come from two places: a data file read once through
 * `Expected()`, and tables in the code for seeds, petal profile pairs, relations between presets
 * and stated ranges. The tests go from single values to whole-set claims: exact values and types
 * per preset, then which settings differ between two presets, then which are alike in all 27, then
 * the bounds the rest keep. Comparisons are exact, with no tolerance. The three roses are treated
 * apart throughout, because they do not write FLOWER_GRASS1_FLATTEN.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <set>

#include "flower/flower_params.h"
#include "flower/grass.h"
#include "flower/presets/flower_preset.h"
#include "flower/presets/flower_preset_write_list.h"
#include "flower_preset_expectations.h"
#include "host/data_types.h"
#include "host/objects.h"
#include "host/spline_data.h"
#include "shared/bitmap_buttons.h"

namespace verdanix {
namespace {

using testing::AppliedPreset;
using testing::DifferingSettings;
using testing::ExpectedSetting;
using testing::Preset;
using testing::StoredType;

// Both ends are inclusive preset numbers, which start at 1. `kFirst` is also the offset into the
// seed table, so moving it means shifting that table too.
constexpr int kFirst = 28;
constexpr int kLast = 54;
constexpr const char* kSecondHalfFile = "flower_presets_second_half_expected.txt";

// Preset 0 of the file holds the values every preset of the half shares.
const std::map<int, std::vector<ExpectedSetting>>& Expected() {
  // The static local reads the file on the first call and keeps it for later tests in the same
  // process. A file that cannot be opened gives an empty map, and the callers' `at()` then throws,
  // so a missing file fails the tests instead of leaving them with nothing to compare.
  static const auto expected = testing::ReadExpectedSettings(kSecondHalfFile);
  return expected;
}

// Finds the setting's type by searching the write list, so that the value is read in the type the
// presets store. An id outside the list records a failure and returns 0.0, which lets the caller
// go on to its other rows.
double Read(const host::BaseObject& object, std::int32_t id) {
  for (const FlowerPresetWrite& w : FlowerPresetWrites()) {
    if (w.id == id) return testing::ReadSetting(object, w);
  }
  ADD_FAILURE() << id << " is not a preset setting";
  return 0.0;
}

// Holds for 52, 53 and 54, the last three numbers of the half.
bool IsRose(int number) { return number >= 52; }

class SecondHalfPresetValues : public ::testing::TestWithParam<int> {};

// Three checks that cover each other's gaps: the container's size catches extra or lost entries,
// the file's lines fix values and types, and the write list fixes the types of settings the file
// does not mention.
TEST_P(SecondHalfPresetValues, WritesEveryValueItsDescriptionGivesAndTheSharedOnes) {
  const int number = GetParam();
  const auto object = AppliedPreset(number);
  const host::BaseContainer& data = object->Data();
  // The writes and the petal profile; the roses leave out FLOWER_GRASS1_FLATTEN.
  EXPECT_EQ(data.Size(), FlowerPresetWrites().size() + (IsRose(number) ? 0u : 1u)) << Preset(number).name;
  // The size alone would still match if one setting were lost and another gained, so this one is
  // also looked up by id.
  EXPECT_EQ(data.Contains(FLOWER_GRASS1_FLATTEN), !IsRose(number)) << Preset(number).name;
  // List 0 is checked first, then the preset's own. A preset with no lines in the file makes
  // `at()` throw, so it cannot pass unchecked.
  for (const int listed : {0, number}) {
    for (const ExpectedSetting& s : Expected().at(listed)) {
      EXPECT_EQ(data.TypeOf(s.id), s.type) << Preset(number).name << " " << s.id;
      // Read with the file's type, which the line above has compared with the stored one. The
      // file's decimal and the stored value must be the same double, so even a rounding difference
      // fails.
      EXPECT_EQ(testing::ReadSetting(data, s.id, s.type), s.value) << Preset(number).name << " " << s.id;
    }
  }
  for (const FlowerPresetWrite& w : FlowerPresetWrites()) {
    if (w.id == FLOWER_GRASS1_FLATTEN) continue;  // the roses leave it out
    EXPECT_EQ(data.TypeOf(w.id), StoredType(w.type)) << Preset(number).name << " " << w.id;
  }
}

// `Range` leaves out its end, hence the plus one: the parameters are the preset numbers 28 to 54
// themselves.
INSTANTIATE_TEST_SUITE_P(SecondHalf, SecondHalfPresetValues, ::testing::Range(kFirst, kLast + 1));

// Takes each preset's button id back to its number, so a row that is moved, or an id that maps to
// another place, fails here. The tests below depend on this order, since they pick presets by
// number.
TEST(SecondHalfPresets, FollowTheFirstHalfInTheListInPresetOrder) {
  ASSERT_EQ(FlowerPresetButtons().size(), 54u);
  for (int n = 1; n <= 54; ++n) EXPECT_EQ(FlowerPresetNumber(Preset(n).id), n);
  EXPECT_EQ(PresetLabel(Preset(28).name), "Leaning Meadow");
  EXPECT_EQ(PresetLabel(Preset(42).name), "Water Lily");
  EXPECT_EQ(PresetLabel(Preset(54).name), "Roses Violet");
}

TEST(SecondHalfPresets, WriteTheSeedOfTheMemberTable) {
  // Indexed by preset number minus `kFirst`: preset 28 reads entry 0 (1234) and preset 52 reads
  // entry 24 (3011). The table needs one entry for each of the 27 presets, in order.
  constexpr std::int32_t kSeeds[] = {1234, 1242, 1234, 1248, 1253, 1234, 1234, 1236, 1236, 1234, 1236, 1692, 1234, 1234,
                                     1234, 1234, 1234, 1235, 1241, 1234, 1234, 1234, 1234, 1234, 3011, 2995, 2765};
  for (int n = kFirst; n <= kLast; ++n) {
    EXPECT_EQ(AppliedPreset(n)->Data().GetInt32(FLOWER_SEED), kSeeds[n - kFirst]) << Preset(n).name;
  }
}

// The petal profile is custom data and not part of the write list, so the value tests above only
// count it. Here its contents are checked.
TEST(SecondHalfPresets, HandTheirPairToThePetalProfile) {
  for (int n = kFirst; n <= kLast; ++n) {
    // The pair is (0.07, 0.0) except in two presets: 51 raises the first number and 42 lowers the
    // second.
    const double a = n == 51 ? 0.5 : 0.07;   // Sunflower
    const double b = n == 42 ? -0.15 : 0.0;  // WaterLily
    const auto object = AppliedPreset(n);
    // The cast relies on the spline data id passed to `GetCustomData`; the two must be changed
    // together.
    const auto* curve = static_cast<const host::SplineData*>(
        object->Data().GetCustomData(FLOWER_PETAL_PROFILE, host::ID_HOST_SPLINE_DATA));
    // The null and knot count checks are fatal because the lines below dereference the curve and
    // its knots 0 and 2.
    ASSERT_NE(curve, nullptr);
    ASSERT_EQ(curve->KnotCount(), 3);
    // The first number of the pair is the height of the first knot, the second is the x of the
    // last knot's left tangent. Preset 42 therefore has 0.07 at knot 0 and a left tangent of
    // (-0.15, 0.5, 0) at knot 2.
    EXPECT_EQ(curve->GetKnot(0)->y, a) << Preset(n).name;
    EXPECT_EQ(curve->GetKnot(2)->leftTangent, (host::Vector{b, 0.5, 0.0})) << Preset(n).name;
  }
}

TEST(SecondHalfPresets, RosesLeaveTheGrassFlatteningAsItWas) {
  // Two starting points for each rose: a value set by hand on a new object, and a value left
  // behind by another preset.
  for (int rose = 52; rose <= kLast; ++rose) {
    auto edited = testing::NewFlowerObject();
    edited->Data().SetFloat(FLOWER_GRASS1_FLATTEN, 0.6);
    ApplyFlowerPreset(*Preset(rose).values, *edited);
    EXPECT_EQ(edited->Data().GetFloat(FLOWER_GRASS1_FLATTEN), 0.6) << Preset(rose).name;

    // Preset 28 overwrites the 0.6 with 0.0 and the rose then leaves that 0.0 in place. What a
    // rose shows for this setting thus depends on what was applied before it.
    auto pressed = AppliedPreset(kFirst);
    pressed->Data().SetFloat(FLOWER_GRASS1_FLATTEN, 0.6);
    ApplyFlowerPreset(*Preset(kFirst).values, *pressed);
    ApplyFlowerPreset(*Preset(rose).values, *pressed);
    EXPECT_EQ(pressed->Data().GetFloat(FLOWER_GRASS1_FLATTEN), 0.0) << Preset(rose).name;
  }
}

TEST(SecondHalfPresets, KeepTheirStatedRelations) {
  // `differing` is the complete set of settings in which `preset` departs from `like`; every other
  // setting of the write list must match in type and value.
  struct Relation {
    int preset;
    int like;
    std::set<std::int32_t> differing;
  };
  // Serves both 53 and 54 against 52. With the last relation below, which lets 53 and 54 differ in
  // only three of these 18 settings, it follows that those two agree on the other 15.
  const std::set<std::int32_t> kRoseTable = {FLOWER_SEED,
                                             FLOWER_SEPAL_LENGTH,
                                             FLOWER_SEPAL_CURL,
                                             FLOWER_SEPAL_WIDTH,
                                             FLOWER_SEPAL_ALTERNATE_OFFSET,
                                             FLOWER_SEPAL_OFFSET,
                                             FLOWER_PETAL_CURL,
                                             FLOWER_PETAL_TILT_END,
                                             FLOWER_PETAL_WIDTH_SEGMENTS,
                                             FLOWER_PETAL_WIDTH,
                                             FLOWER_PETAL_FOLD_ANGLE,
                                             FLOWER_PETAL_FOLD_FADE_START,
                                             FLOWER_PETAL_ANGLE_STEP,
                                             FLOWER_PETAL_ALTERNATE_OFFSET,
                                             FLOWER_PETAL_LENGTH_VARIATION,
                                             FLOWER_PETAL_CURL_RAMP,
                                             FLOWER_PETAL_TIP_CURL,
                                             FLOWER_PETAL_TIP_CURL_RAMP};
  const Relation kRelations[] = {
      // White Aster: Aster's values, seed included, but for eight.
      {38,
       36,
       {FLOWER_GRASS1_LENGTH, FLOWER_GRASS1_WIDTH, FLOWER_STEM_LENGTH, FLOWER_LEAF_WIDTH, FLOWER_STIGMA_SIZE,
        FLOWER_SEPAL_LENGTH, FLOWER_PETAL_LENGTH, FLOWER_PETAL_WIDTH}},
      // Dandelion White: Dandelion Yellow's values but for its seed and 31 settings.
      {35,
       34,
       {FLOWER_SEED,
        FLOWER_STEM_LENGTH,
        FLOWER_STEM_LENGTH_VARIATION,
        FLOWER_BLADE_FOLD_ANGLE,
        FLOWER_BLADE_FOLD_TIP,
        FLOWER_PETAL_WIDTH_SEGMENTS,
        FLOWER_PETAL_FOLD_ANGLE,
        FLOWER_PETAL_FOLD_FADE_START,
        FLOWER_PETAL_FOLD_TIP,
        FLOWER_STIGMA_ENABLED,
        FLOWER_SEPAL_ENABLED,
        FLOWER_PETAL_ENABLED,
        FLOWER_BRANCH_ENABLED,
        FLOWER_SUBBRANCH_ENABLED,
        FLOWER_BRANCH_COUNT,
        FLOWER_BRANCH_PER_NODE,
        FLOWER_SUBBRANCH_PER_NODE,
        FLOWER_BRANCH_LENGTH,
        FLOWER_SUBBRANCH_LENGTH,
        FLOWER_BRANCH_RADIUS,
        FLOWER_SUBBRANCH_RADIUS,
        FLOWER_BRANCH_TAPER,
        FLOWER_SUBBRANCH_TAPER,
        FLOWER_BRANCH_TILT,
        FLOWER_SUBBRANCH_TILT,
        FLOWER_BRANCH_ANGLE_STEP,
        FLOWER_SUBBRANCH_ANGLE_STEP,
        FLOWER_BRANCH_PLACEMENT_END,
        FLOWER_SUBBRANCH_PLACEMENT,
        FLOWER_BRANCH_SEGMENTS,
        FLOWER_SUBBRANCH_COUNT,
        FLOWER_SUBBRANCH_SEGMENTS}},
      // The roses: the same values but for the seed and the rose table.
      {53, 52, kRoseTable},
      {54, 52, kRoseTable},
      // Roses Yellow and Roses Violet: only the seed, the sepal curl and the petal alternate offset.
      {54, 53, {FLOWER_SEED, FLOWER_SEPAL_CURL, FLOWER_PETAL_ALTERNATE_OFFSET}},
  };
  for (const Relation& r : kRelations) {
    // Set equality works both ways: an unlisted difference fails, and so does a listed setting
    // whose values have become equal. Two roses both lack the flattening setting, so it does not
    // count as a difference between them.
    EXPECT_EQ(DifferingSettings(*AppliedPreset(r.preset), *AppliedPreset(r.like)), r.differing)
        << Preset(r.preset).name << " against " << Preset(r.like).name;
  }
}

// Computes the shared settings from the presets themselves and compares them with list 0 of the
// file, so the list can be neither too short nor too long.
TEST(SecondHalfPresets, ShareExactlyTheSharedValuesAndDifferInEveryOther) {
  std::vector<std::unique_ptr<host::BaseObject>> presets;
  for (int n = kFirst; n <= kLast; ++n) presets.push_back(AppliedPreset(n));
  std::set<std::int32_t> alike;
  for (const FlowerPresetWrite& w : FlowerPresetWrites()) {
    if (w.id == FLOWER_GRASS1_FLATTEN) continue;  // the roses leave it out
    // Preset 28 is the reference: a setting is alike when the other 26 hold exactly its value.
    const double first = testing::ReadSetting(*presets.front(), w);
    if (std::all_of(presets.begin(), presets.end(),
                    [&](const auto& p) { return testing::ReadSetting(*p, w) == first; })) {
      alike.insert(w.id);
    }
  }
  std::set<std::int32_t> shared;
  for (const ExpectedSetting& s : Expected().at(0)) shared.insert(s.id);
  // With an empty list the second loop below would check nothing.
  ASSERT_FALSE(shared.empty());
  // The two loops check one direction each and name the offending id, which a plain comparison of
  // the sets would not do as clearly. FLOWER_GRASS1_FLATTEN is never put in `alike`, so listing it
  // as shared would fail.
  for (const std::int32_t id : alike)
    EXPECT_TRUE(shared.contains(id)) << id << " is alike in every preset of the half but not listed as shared";
  for (const std::int32_t id : shared)
    EXPECT_TRUE(alike.contains(id)) << id << " is listed as shared but differs between presets";
}

// How a description bounds the values of the presets it does not describe.
enum class Bound {
  kRangeCarried,  // within [low, high], and some preset writes each end
  kWithin,        // within [low, high]
  kAtMost,        // at most high
  kOneOf,         // low or high, and some preset writes each
};

// One row claims a bound for one setting over the presets `first` to `last`, both included. A
// setting may have several rows: FLOWER_LEAF_CURL has an upper limit over 28 to 54 and a two-sided
// range over 28 to 48.
struct StatedRange {
  std::int32_t id;
  int first;
  int last;
  // Unused places are filled with 0, so `{35}` becomes 35, 0, 0, 0, 0. No preset has the number 0,
  // so the filling excludes nothing.
  std::array<int, 5> except;  // the described presets, outside the bound (0: no entry)
  Bound bound;
  // Whole-number settings are bounded as doubles too, which hold these counts exactly. Equal ends
  // with `kOneOf` state a constant: 0.5 and 0.5 mean that each preset the row covers writes 0.5.
  double low;
  double high;
};

// Stands in the `low` place of `kAtMost` rows, negated, where no lower limit is checked.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();
using enum Bound;

// clang-format off
constexpr StatedRange kStatedRanges[] = {
    {FLOWER_BLADE_FOLD_TIP, 28, 54, {35}, kRangeCarried, 1.0, 2.0},
    {FLOWER_BRANCH_RADIUS, 28, 54, {35}, kRangeCarried, 0.05, 1.0},
    {FLOWER_BRANCH_PLACEMENT_END, 28, 54, {35}, kRangeCarried, 0.11, 0.78},
    {FLOWER_BRANCH_ANGLE_STEP, 28, 54, {35}, kRangeCarried, 45.0, 250.94},
    {FLOWER_BRANCH_TILT, 28, 54, {35}, kRangeCarried, -10.0, 64.12},
    {FLOWER_SUBBRANCH_PER_NODE, 28, 54, {35}, kRangeCarried, 1, 3},
    {FLOWER_SUBBRANCH_LENGTH, 28, 54, {35}, kRangeCarried, 4.92, 30.0},
    {FLOWER_SUBBRANCH_RADIUS, 28, 54, {35}, kRangeCarried, 0.1, 1.0},
    {FLOWER_SUBBRANCH_TAPER, 28, 54, {35}, kOneOf, 0.5, 0.5},
    {FLOWER_SUBBRANCH_TILT, 28, 54, {35}, kRangeCarried, -10.0, 47.63},
    {FLOWER_SUBBRANCH_ANGLE_STEP, 28, 54, {35}, kRangeCarried, 45.0, 138.83},
    {FLOWER_SUBBRANCH_PLACEMENT, 28, 54, {35}, kRangeCarried, 0.2, 0.7},
    {FLOWER_BRANCH_SEGMENTS, 28, 54, {35}, kRangeCarried, 5, 12},
    {FLOWER_SUBBRANCH_SEGMENTS, 28, 54, {35}, kRangeCarried, 1, 6},
    {FLOWER_GRASS1_LENGTH_VARIATION, 28, 54, {36, 38, 52, 53, 54}, kRangeCarried, 0.0, 0.75},
    {FLOWER_LEAF_CURL, 28, 54, {36, 38}, kAtMost, -kNoLimit, 35.92},
    {FLOWER_GRASS1_DISC_RADIUS, 28, 54, {37}, kRangeCarried, 0.0, 2.65},
    {FLOWER_STEM_DISC_RADIUS, 28, 54, {37}, kRangeCarried, 0.0, 3.13},
    {FLOWER_LEAF_PLACEMENT_END, 28, 54, {37}, kRangeCarried, 0.05, 0.69},
    {FLOWER_LEAF_WIDTH_SEGMENTS, 28, 54, {37}, kRangeCarried, 1, 2},
    {FLOWER_STIGMA_SIZE, 28, 54, {38}, kRangeCarried, 0.3, 1.0},
    {FLOWER_GRASS1_FOLD_ANGLE, 28, 54, {39}, kRangeCarried, 1.0, 90.0},
    {FLOWER_GRASS1_FOLD_FADE_START, 28, 54, {39}, kOneOf, 0.0, 0.0},
    {FLOWER_GRASS1_FOLD_TIP, 28, 54, {39}, kRangeCarried, -0.25, 2.0},
    {FLOWER_PETAL_COUNT, 28, 54, {39}, kRangeCarried, 6, 61},
    {FLOWER_PETAL_TILT_END, 28, 54, {39, 40}, kRangeCarried, -47.3, 30.43},
    {FLOWER_PETAL_TILT_VARIATION, 28, 54, {39}, kRangeCarried, 0.0, 25.68},
    {FLOWER_PETAL_FOLD_ANGLE, 28, 54, {39}, kRangeCarried, 21.43, 83.14},
    {FLOWER_STEM_PLANT_COUNT, 28, 54, {40}, kRangeCarried, 1, 45},
    {FLOWER_STEM_TILT, 28, 54, {40}, kAtMost, -kNoLimit, 77.04},
    {FLOWER_STEM_TILT_VARIATION, 28, 54, {40}, kOneOf, 0.0, 0.0},
    {FLOWER_LEAF_SIZE, 28, 54, {40}, kRangeCarried, 0.49, 1.0},
    {FLOWER_LEAF_TILT_VARIATION, 28, 54, {40}, kRangeCarried, 0.0, 0.25},
    {FLOWER_PETAL_LENGTH, 28, 54, {40}, kRangeCarried, 4.37, 20.0},
    {FLOWER_PETAL_WIDTH, 28, 54, {40}, kRangeCarried, 0.53, 6.52},
    {FLOWER_PETAL_SEGMENTS, 28, 54, {40}, kRangeCarried, 5, 50},
    {FLOWER_PETAL_RING_RISE, 28, 54, {40}, kOneOf, 0.0, 0.0},
    {FLOWER_PETAL_RING_EXPONENT, 28, 54, {40}, kOneOf, 1.0, 1.0},
    {FLOWER_PETAL_CURL_VARIATION, 28, 54, {40}, kRangeCarried, 0.0, 66.58},
    {FLOWER_STEM_CURL, 28, 54, {41}, kRangeCarried, -112.5, 174.0},
    {FLOWER_STEM_CURL_RAMP, 28, 54, {41}, kRangeCarried, 0.0, 0.14},
    {FLOWER_STEM_NOISE_AMOUNT, 28, 54, {41}, kRangeCarried, 0.0, 1.0},
    {FLOWER_LEAF_SECTION_ROTATION, 28, 54, {41}, kRangeCarried, 0.0, 30.43},
    {FLOWER_LEAF_NOISE_AMOUNT, 28, 54, {41}, kRangeCarried, 0.0, 0.29},
    {FLOWER_LEAF_FOLLOW_STEM, 28, 54, {41}, kOneOf, 1.0, 1.0},
    {FLOWER_STEM_CURL_START, 28, 48, {}, kOneOf, 0.0, 0.26},
    {FLOWER_STEM_CURL_VARIATION, 28, 48, {}, kOneOf, 0.0, 59.71},
    {FLOWER_LEAF_ANGLE_STEP, 28, 48, {}, kRangeCarried, 0.0, 140.0},
    {FLOWER_LEAF_CURL_FALLOFF, 28, 48, {}, kOneOf, 0.0, 0.0},
    {FLOWER_PETAL_SIZE, 28, 48, {}, kOneOf, 0.7, 1.0},
    {FLOWER_PETAL_ALTERNATE_TILT, 28, 48, {}, kOneOf, 0.0, 3.0},
    {FLOWER_FILAMENT_SIZE, 28, 48, {}, kOneOf, 1.0, 1.0},
    {FLOWER_LEAF_CURL, 28, 48, {}, kRangeCarried, -41.45, 35.92},
    {FLOWER_LEAF_SIZE_END, 28, 48, {}, kRangeCarried, 0.5, 1.0},
    {FLOWER_LEAF_NOISE_SCALE, 28, 48, {}, kOneOf, 25.0, 100.0},
    {FLOWER_FILAMENT_COUNT, 28, 48, {}, kRangeCarried, 5, 23},
    {FLOWER_FILAMENT_SPREAD, 28, 48, {}, kOneOf, 0.09, 1.0},
    {FLOWER_FILAMENT_LENGTH_FALLOFF, 28, 48, {}, kOneOf, 0.0, 0.0},
    {FLOWER_FILAMENT_SIZE_FALLOFF, 28, 48, {}, kOneOf, 0.0, 0.0},
    {FLOWER_FILAMENT_SIZE_FALLOFF_DIRECTION, 28, 48, {}, kOneOf, 0.0, 0.0},
    {FLOWER_PETAL_RADIAL_OFFSET, 28, 48, {}, kOneOf, 0.0, 0.0},
    {FLOWER_SEPAL_SIZE, 28, 48, {}, kOneOf, 1.0, 1.0},
    {FLOWER_SEPAL_CURL_VARIATION, 28, 48, {}, kOneOf, 0.0, 0.0},
    {FLOWER_STEM_BEND, 28, 48, {}, kOneOf, 0.0, 0.0},
    {FLOWER_STEM_BEND_DIRECTION, 28, 48, {}, kOneOf, 0.0, 0.0},
    {FLOWER_BRANCH_LEAF_SEGMENTS, 28, 48, {}, kOneOf, 5, 5},
    {FLOWER_BRANCH_LEAF_FOLD_ANGLE, 28, 48, {}, kOneOf, 50.0, 90.0},
    {FLOWER_BRANCH_LEAF_CURL_FALLOFF, 28, 48, {}, kOneOf, 0.0, 0.0},
    {FLOWER_BRANCH_LEAF_NOISE_AMOUNT, 28, 48, {}, kOneOf, 0.0, 0.0},
    {FLOWER_PETAL_TILT, 28, 48, {}, kRangeCarried, -63.77, 10.0},
    {FLOWER_PETAL_SIZE_RAMP, 28, 48, {}, kRangeCarried, 0.0, 0.34},
    {FLOWER_PETAL_LENGTH_RAMP, 28, 48, {}, kOneOf, 0.0, 0.0},
    {FLOWER_BRANCH_ROTATION, 28, 54, {28}, kOneOf, 0.0, 0.0},
    {FLOWER_STEM_DROOP_RAMP, 28, 54, {30}, kOneOf, 0.0, 0.0},
    {FLOWER_LEAF_COUNT, 28, 54, {30}, kAtMost, -kNoLimit, 125},
    {FLOWER_BLADE_FOLD_ANGLE, 28, 54, {31}, kWithin, -92.6, -45.0},
    {FLOWER_BRANCH_STIGMA_SEGMENTS, 28, 54, {33}, kOneOf, 5, 5},
    {FLOWER_BRANCH_STIGMA_WIDTH_SEGMENTS, 28, 54, {33}, kAtMost, -kNoLimit, 7},
    {FLOWER_BRANCH_PETAL_OFFSET, 28, 54, {33}, kOneOf, 0.0, 0.0},
    {FLOWER_GRASS1_WIDTH, 28, 54, {42}, kRangeCarried, 0.44, 1.62},
    {FLOWER_STEM_RADIUS, 28, 54, {43}, kRangeCarried, 0.2, 0.7},
};
// clang-format on

TEST(SecondHalfPresets, KeepEveryStatedRange) {
  // Each preset is applied once and the objects are reused for all rows, which only read them.
  std::map<int, std::unique_ptr<host::BaseObject>> presets;
  for (int n = kFirst; n <= kLast; ++n) presets[n] = AppliedPreset(n);
  for (const StatedRange& r : kStatedRanges) {
    // Reset for each row, since the ends must be reached by presets that this row covers.
    bool lowCarried = false, highCarried = false;
    for (int n = r.first; n <= r.last; ++n) {
      // Skipped before the flags are updated, so an excepted preset can neither break the bound
      // nor supply one of its ends. For FLOWER_PETAL_TILT_END, 39 and 40 are left out, and -47.3
      // and 30.43 must come from the others.
      if (std::find(r.except.begin(), r.except.end(), n) != r.except.end()) continue;
      const double v = Read(*presets[n], r.id);
      lowCarried |= v == r.low;
      highCarried |= v == r.high;
      // A value between the two is wrong here: FLOWER_LEAF_NOISE_SCALE may be 25 or 100, but not
      // 50.
      if (r.bound == Bound::kOneOf) {
        EXPECT_TRUE(v == r.low || v == r.high) << Preset(n).name << " " << r.id << " " << v;
      } else {
        EXPECT_LE(v, r.high) << Preset(n).name << " " << r.id;
        // `kAtMost` rows have no lower limit to test: FLOWER_LEAF_COUNT only has to stay at or
        // below 125.
        if (r.bound != Bound::kAtMost) {
          EXPECT_GE(v, r.low) << Preset(n).name << " " << r.id;
        }
      }
    }
    // Keeps the stated ends tight. If the smallest FLOWER_PETAL_COUNT rose from 6 to 7, every
    // value would still lie within 6 to 61, but `lowCarried` would stay false and the row would
    // fail. When both ends are equal, a single preset sets both flags.
    if (r.bound == Bound::kRangeCarried || r.bound == Bound::kOneOf) {
      EXPECT_TRUE(lowCarried && highCarried) << r.id << " " << r.low << " " << r.high;
    }
  }
}

}  // namespace
}  // namespace verdanix
