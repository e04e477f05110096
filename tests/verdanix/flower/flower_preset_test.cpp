/*
 * Checks the first 27 flower presets against a text file of expected settings and against tables
 * in the tests themselves. The file is read once and shared by the tests that need it; a preset's
 * expected values are those of preset 1 with its own differences laid over them. The first tests
 * look at the write list alone, the next ones apply presets to new objects and read the containers
 * back, and the last ones look at the petal profile curve that is stored beside the listed
 * settings.
 */
#include "flower/presets/flower_preset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "flower/flower_params.h"
#include "flower/grass.h"
#include "flower/presets/flower_preset_data.h"
#include "flower/presets/flower_preset_write_list.h"
#include "flower/presets/flower_profile_spline.h"
#include "flower_preset_expectations.h"
#include "host/data_types.h"
#include "host/objects.h"
#include "host/spline_data.h"
#include "shared/bitmap_buttons.h"
#include "verdanix/flower/flower_fixture.h"

namespace verdanix {
namespace {

using testing::AppliedPreset;
using testing::DifferingSettings;
using testing::ExpectedSetting;
using testing::NewFlowerObject;
using testing::Preset;
using testing::StoredType;

constexpr const char* kFirstHalfFile = "flower_presets_expected.txt";

// Preset 1 of the file holds the base preset's writes in write order, every other preset its differences
// from preset 1.
const std::map<int, std::vector<ExpectedSetting>>& Expected() {
  // A function-local static, so the file is parsed on the first call and the returned reference
  // stays valid for the rest of the run.
  static const auto expected = testing::ReadExpectedSettings(kFirstHalfFile);
  return expected;
}

// All expected values of a preset, by id.
std::map<std::int32_t, ExpectedSetting> ExpectedValues(int preset) {
  // Preset 1 fills the map first, then the preset's own entries overwrite by id, so an id listed
  // in both ends with the preset's value. Preset 1 skips the second step because its list is
  // already the base. A preset number the file does not hold makes at() throw.
  std::map<std::int32_t, ExpectedSetting> values;
  for (const ExpectedSetting& s : Expected().at(1)) values[s.id] = s;
  if (preset != 1) {
    for (const ExpectedSetting& s : Expected().at(preset)) values[s.id] = s;
  }
  return values;
}

// Each setting of the base table is written in the table's order (the list's place for it comes after the
// one before it), with its type and value; the list writes each setting once.
TEST(FlowerPresetWriteList, HoldsTheBaseTableInItsOrderAndTypes) {
  const auto writes = FlowerPresetWrites();
  std::map<std::int32_t, std::size_t> placeOf;
  // emplace refuses an id that is already there, so a setting written twice fails here and keeps
  // its first place.
  for (std::size_t i = 0; i < writes.size(); ++i) EXPECT_TRUE(placeOf.emplace(writes[i].id, i).second) << writes[i].id;
  std::size_t previous = 0;
  for (const ExpectedSetting& s : Expected().at(1)) {
    const auto at = placeOf.find(s.id);
    // This has to be an ASSERT: the next line goes through the iterator, which must not be end().
    ASSERT_NE(at, placeOf.end()) << s.id << " is not written";
    const FlowerPresetWrite& w = writes[at->second];
    EXPECT_EQ(StoredType(w.type), s.type) << s.id;
    EXPECT_EQ(w.baseValue, s.value) << s.id;
    // The first setting has no predecessor. It sits at place 0, the starting value of previous, so
    // the strict comparison would fail for it.
    if (s.id != Expected().at(1).front().id) {
      EXPECT_GT(at->second, previous) << s.id << " out of order";
    }
    previous = at->second;
  }
  // The opposite direction of the loop above: that one proves nothing is left out, this one that
  // nothing is added.
  for (const FlowerPresetWrite& w : writes) {
    EXPECT_TRUE(std::ranges::any_of(Expected().at(1), [&](const ExpectedSetting& s) { return s.id == w.id; }))
        << w.id << " is written, and preset 1's writes in flower_presets_expected.txt do not list it";
  }
  EXPECT_EQ(writes.front().id, FLOWER_SEED);
}

TEST(FlowerPresetWriteList, MarksAsSameInAllExactlyTheSettingsNoPresetChanges) {
  // Collects the ids that presets 2 and up list as differences. Preset 1 is left out because it
  // lists the whole base table, which would mark each setting as changed. The flag must then be
  // true for exactly the ids not collected.
  std::set<std::int32_t> changed;
  for (const auto& [preset, settings] : Expected()) {
    if (preset < 2) continue;
    for (const ExpectedSetting& s : settings) changed.insert(s.id);
  }
  for (const FlowerPresetWrite& w : FlowerPresetWrites()) {
    EXPECT_EQ(w.sameInFirstHalf, changed.count(w.id) == 0) << w.id;
  }
}

class FlowerPresetValues : public ::testing::TestWithParam<int> {};

TEST_P(FlowerPresetValues, WritesEveryListedSettingWithItsTypeAndValueAndNothingElse) {
  const int number = GetParam();
  const auto object = AppliedPreset(number);
  const host::BaseContainer& data = object->Data();
  // The size check is what proves "nothing else": the loop below only visits expected ids and
  // would not notice an extra entry.
  EXPECT_EQ(data.Size(), FlowerPresetWrites().size() + 1) << Preset(number).name;  // and the petal profile
  EXPECT_NE(data.GetCustomData(FLOWER_PETAL_PROFILE, host::ID_HOST_SPLINE_DATA), nullptr);
  for (const auto& [id, expected] : ExpectedValues(number)) {
    // The stored type is checked on its own because ReadSetting is told which type to read and
    // yields a plain number, which would not show a setting stored under another type.
    EXPECT_EQ(data.TypeOf(id), expected.type) << Preset(number).name << " " << id;
    EXPECT_EQ(testing::ReadSetting(data, id, expected.type), expected.value) << Preset(number).name << " " << id;
  }
}

// The end of Range is exclusive, so this runs presets 1 to 27.
INSTANTIATE_TEST_SUITE_P(FirstHalf, FlowerPresetValues, ::testing::Range(1, 28));

TEST(FlowerPresets, ListsTheFirstHalfInPresetOrder) {
  ASSERT_GE(FlowerPresetButtons().size(), 27u);
  // A round trip: from number to preset entry, to its button id, and back to the same number.
  for (int n = 1; n <= 27; ++n) EXPECT_EQ(FlowerPresetNumber(Preset(n).id), n);
  EXPECT_EQ(PresetLabel(Preset(1).name), "Short Cut Grass");
  EXPECT_EQ(PresetLabel(Preset(27).name), "Prairie Blue");
}

TEST(FlowerPresets, DifferFromTheBasePresetInTheStatedNumberOfValues) {
  struct Stated {
    int preset;
    std::size_t differing;
  };
  // The seed is part of each count: preset 1 writes 1235, while the presets listed here write
  // 1234, 1248 or 1242. A change to a seed or to one base value can therefore shift several of
  // these numbers at once.
  constexpr Stated kStated[] = {{2, 8},   {3, 13},  {4, 16},  {5, 20},  {6, 19},  {11, 59},
                                {12, 59}, {13, 51}, {14, 64}, {15, 74}, {16, 41}, {17, 66},
                                {18, 63}, {19, 42}, {20, 58}, {21, 61}, {22, 77}, {23, 49}};
  const auto base = AppliedPreset(1);
  for (const Stated& s : kStated) {
    EXPECT_EQ(DifferingSettings(*base, *AppliedPreset(s.preset)).size(), s.differing) << Preset(s.preset).name;
  }
}

TEST(FlowerPresets, WriteTheirOwnSeed) {
  // Only the presets whose seed is not 1234 are listed; a preset missing from this map, such as 2,
  // is expected to write 1234.
  const std::map<int, std::int32_t> kOwnSeed = {{1, 1235}, {14, 1248}, {16, 1242}};
  for (int n = 1; n <= 27; ++n) {
    const auto found = kOwnSeed.find(n);
    EXPECT_EQ(AppliedPreset(n)->Data().GetInt32(FLOWER_SEED), found == kOwnSeed.end() ? 1234 : found->second)
        << Preset(n).name;
  }
}

// Compares an untouched flower with one that received the base preset. The table gives both the
// old and the new value, so a changed object default fails here just as a changed preset does.
TEST_F(FlowerFixture, BasePresetChangesSixteenOfANewFlowerObjectsValues) {
  struct Change {
    std::int32_t id;
    double from;
    double to;
  };
  constexpr Change kChanges[] = {
      {FLOWER_SEED, 1234, 1235},
      {FLOWER_COUNT_MULTIPLIER, 1, 85},
      {FLOWER_COUNT, 30, 8},
      {FLOWER_GRASS1_DISC_RADIUS, 0, 2.65},
      {FLOWER_GRASS1_SPREAD, 10, 0.74},
      {FLOWER_GRASS1_CURL, 170, 0},
      {FLOWER_GRASS1_LENGTH, 40, 15},
      {FLOWER_GRASS1_LENGTH_VARIATION, 0.35, 0.62},
      {FLOWER_GRASS1_SEGMENTS, 10, 12},
      {FLOWER_GRASS1_NOISE_STEP, 50, 55},
      {FLOWER_GRASS1_WIDTH_SEGMENTS, 1, 2},
      {FLOWER_GRASS1_WIDTH, 1, 0.7},
      {FLOWER_GRASS1_FOLD_ANGLE, 90, 75.79},
      {FLOWER_GRASS1_FOLD_FADE_START, 0, 1},
      {FLOWER_GRASS1_FOLD_TIP, 0, -0.25},
      {FLOWER_GRASS1_PROFILE_AMOUNT, 1, 0.5},
  };
  const auto fresh = NewFlower();
  auto pressed = NewFlower();
  ASSERT_TRUE(fresh && pressed);
  ApplyFlowerPreset(flower_presets::kShortCutGrass, *pressed);

  std::set<std::int32_t> expectedIds;
  for (const Change& c : kChanges) {
    expectedIds.insert(c.id);
    // The table holds integers and floats alike as double, so the type to read each setting with
    // comes from the fresh object.
    const host::ValueType type = fresh->Data().TypeOf(c.id);
    EXPECT_EQ(testing::ReadSetting(fresh->Data(), c.id, type), c.from) << c.id;
    EXPECT_EQ(testing::ReadSetting(pressed->Data(), c.id, type), c.to) << c.id;
  }
  // Comparing the whole set of ids proves that no setting outside the table changed.
  EXPECT_EQ(DifferingSettings(*fresh, *pressed), expectedIds);
}

// Runs all 27 x 27 = 729 ordered pairs, a preset after itself included, and compares whole
// containers. It holds only if each preset writes the same settings: one that skipped a setting
// would let the first preset's value show through.
TEST(FlowerPresets, OneAfterAnotherLeavesWhatTheSecondLeavesAlone) {
  for (int first = 1; first <= 27; ++first) {
    for (int second = 1; second <= 27; ++second) {
      auto both = AppliedPreset(first);
      ApplyFlowerPreset(*Preset(second).values, *both);
      EXPECT_TRUE(both->Data() == AppliedPreset(second)->Data())
          << Preset(first).name << " then " << Preset(second).name;
    }
  }
}

TEST(FlowerPresets, LeaveSettingsOutsideTheListAsTheyWere) {
  struct Kept {
    std::int32_t id;
    double value;
  };
  constexpr Kept kKept[] = {{FLOWER_SCALE, 2.5},
                            {FLOWER_DETAIL_LEVEL, 0.5},
                            {FLOWER_WIND_STRENGTH, 3.0},
                            {FLOWER_GRASS1_UV_LENGTH, 4.0},
                            {FLOWER_AXIS_MODE, 1.0}};
  for (int n = 1; n <= 27; ++n) {
    auto object = NewFlowerObject();
    // These are stored and read back as floats whatever the setting is, so one table serves them
    // all; the switch after it needs its own bool call.
    for (const Kept& k : kKept) object->Data().SetFloat(k.id, k.value);
    object->Data().SetBool(FLOWER_WIND_ANIMATE, true);
    ApplyFlowerPreset(*Preset(n).values, *object);
    for (const Kept& k : kKept) EXPECT_EQ(object->Data().GetFloat(k.id), k.value) << Preset(n).name << " " << k.id;
    EXPECT_TRUE(object->Data().GetBool(FLOWER_WIND_ANIMATE)) << Preset(n).name;
  }
}

// The cast relies on asking for ID_HOST_SPLINE_DATA. The result can be null, so callers assert on
// it before they use the curve.
const host::SplineData* PetalProfile(const host::BaseObject& object) {
  return static_cast<const host::SplineData*>(
      object.Data().GetCustomData(FLOWER_PETAL_PROFILE, host::ID_HOST_SPLINE_DATA));
}

TEST(FlowerProfileSpline, EveryFirstHalfPresetWritesTheThreeKnotsOfThePair007And0) {
  const host::Vector kNone{};
  for (int n = 1; n <= 27; ++n) {
    const auto object = AppliedPreset(n);
    const host::SplineData* curve = PetalProfile(*object);
    ASSERT_NE(curve, nullptr) << Preset(n).name;
    ASSERT_EQ(curve->KnotCount(), 3) << Preset(n).name;
    // Of the pair (0.07, 0), the first number is the height of the first knot and the second is
    // the x of the last knot's left tangent. The middle knot has no tangents.
    const std::vector<host::SplineKnot> kExpected = {
        {0.07, 0.07, 5, kNone, {0.1, 0.4, 0.0}},
        {0.65, 1.0, 5, kNone, kNone},
        {1.0, 0.01, 5, {0.0, 0.5, 0.0}, kNone},
    };
    EXPECT_EQ(curve->Knots(), kExpected) << Preset(n).name;
  }
}

TEST(FlowerProfileSpline, ReplacesTheWholeCurveWithThePairGiven) {
  auto object = NewFlowerObject();
  host::SplineData old;
  // The old curve has six knots, so finding three afterwards shows that it was replaced and not
  // added to.
  old.ResetToLine(6);
  object->Data().SetCustomData(FLOWER_PETAL_PROFILE, old);
  SetFlowerProfileSpline(*object, 0.5, -0.15);
  const host::SplineData* curve = PetalProfile(*object);
  ASSERT_NE(curve, nullptr);
  ASSERT_EQ(curve->KnotCount(), 3);
  EXPECT_EQ(curve->GetKnot(0)->y, 0.5);
  EXPECT_EQ(curve->GetKnot(2)->leftTangent, (host::Vector{-0.15, 0.5, 0.0}));
}

TEST(FlowerProfileSpline, WithoutASplineFromTheHostTheCurveStaysAndThePresetStillWritesEverything) {
  auto object = NewFlowerObject();
  host::SplineData old;
  old.ResetToLine(6);
  object->Data().SetCustomData(FLOWER_PETAL_PROFILE, old);
  // Only the next custom data allocation fails, which is the one for the new profile. The count is
  // set back to 0 after the call so that no failure carries over into later tests.
  host::FailNextCustomDataAllocations(1);
  ApplyFlowerPreset(flower_presets::kFern, *object);
  host::FailNextCustomDataAllocations(0);
  const host::SplineData* curve = PetalProfile(*object);
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->KnotCount(), 6);
  // The extra entry is the old six-knot curve, still in the container, so the total is the same as
  // after a successful press.
  EXPECT_EQ(object->Data().Size(), FlowerPresetWrites().size() + 1);
  EXPECT_TRUE(object->Data().GetBool(FLOWER_BLADE_ENABLED));  // Fern's own value
}

}  // namespace
}  // namespace verdanix
