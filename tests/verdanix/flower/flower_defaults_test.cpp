/*
 * Checks what a freshly created flower object holds. ScalarDefaults flattens the expected tables
 * into one list of id, kind and value, while the curves are kept apart and compared knot by knot
 * through ExpectCurve. The tests compare these with the object's container, then with the rows the
 * parameter register marks as written, so both a missing and a surplus setting show up. The last
 * tests run InitFlowerDefaults directly or make spline allocation fail, to pin down the phong tag
 * and what is left behind after a failure.
 */
#include "flower/flower_defaults.h"

#include <gtest/gtest.h>

#include <numbers>
#include <set>
#include <vector>

#include "host/data_types.h"
#include "host/spline_data.h"
#include "flower/flower_param_table.h"
#include "host/tags.h"
#include "verdanix/flower/flower_expected_defaults.h"
#include "verdanix/flower/flower_fixture.h"

namespace verdanix {
namespace {

using expected::Cell;
using expected::Expected;
using expected::Kind;

constexpr std::int32_t kVersionId = 974518;
// A vector value. The table test has cases for whole numbers, reals, switches and curves only, so
// this colour is compared on its own.
constexpr std::int32_t kPreviewColour = 10411;
// Settings a new object must not hold: the class or the user writes them later.
constexpr std::int32_t kAbsent[] = {10003, 10481, 10482, 10682, 10683, 10691, 10692,
                                    10693, 10705, 10337, 10338, 17000, 10716};

// Columns is deduced from both the kinds and the rows, so a kind list that does not match its
// table in width fails to compile. The rows arrive as a pointer, which is why their number is
// passed separately.
template <std::size_t Columns>
void AddFamilyTable(const Kind (&kinds)[Columns], const Cell (*rows)[Columns], std::size_t rowCount,
                    std::vector<Expected>& out) {
  for (std::size_t r = 0; r < rowCount; ++r) {
    for (std::size_t c = 0; c < Columns; ++c) {
      // An id of 0 marks a cell without a setting. Curve columns have no scalar to compare and are
      // left to ExpectCurve.
      if (rows[r][c].id == 0 || kinds[c] == expected::kCurve) continue;
      out.push_back({rows[r][c].id, kinds[c], rows[r][c].value});
    }
  }
}

// Every scalar default of the tables, the families unrolled part by part.
std::vector<Expected> ScalarDefaults() {
  std::vector<Expected> all(std::begin(expected::kWholeObject), std::end(expected::kWholeObject));
  AddFamilyTable(expected::kFamilies1, expected::kFamilyTable1, std::size(expected::kFamilyTable1), all);
  AddFamilyTable(expected::kFamilies2, expected::kFamilyTable2, std::size(expected::kFamilyTable2), all);
  AddFamilyTable(expected::kFamilies3, expected::kFamilyTable3, std::size(expected::kFamilyTable3), all);
  AddFamilyTable(expected::kFamilies4, expected::kFamilyTable4, std::size(expected::kFamilyTable4), all);
  AddFamilyTable(expected::kFamilies5, expected::kFamilyTable5, std::size(expected::kFamilyTable5), all);
  all.insert(all.end(), std::begin(expected::kOwnSettings), std::end(expected::kOwnSettings));
  return all;
}

// Knots and tangents are given in two dimensions; ExpectCurve expects a z of 0 in the stored
// tangents.
struct Point {
  double x;
  double y;
};

// A default curve: three knots and each knot's left and right tangent (zero where none is set).
struct Curve {
  Point knots[3];
  Point left[3];
  Point right[3];
};

constexpr Curve kA{{{0, 0.3}, {0.4, 1}, {1, 0.01}}, {{0, 0}, {0, 0}, {-0.1, 0.3}}, {{0.1, 0.4}, {0, 0}, {0, 0}}};
// Differs from kA in its first knot alone, which stands at (0.07, 0.07) instead of (0, 0.3).
constexpr Curve kB{{{0.07, 0.07}, {0.4, 1}, {1, 0.01}}, {{0, 0}, {0, 0}, {-0.1, 0.3}}, {{0.1, 0.4}, {0, 0}, {0, 0}}};
// Mirrored about x = 0.5: the end knots are both at height 0, and the middle knot's tangents are
// (-0.25, 0) and (0.25, 0).
constexpr Curve kC{{{0, 0}, {0.5, 1}, {1, 0}}, {{0, 0}, {-0.25, 0}, {0, 0.5}}, {{0, 0.5}, {0.25, 0}, {0, 0}}};
// Starts like kB, but peaks at x = 0.65 instead of 0.4 and has the left tangent (0, 0.5) at its
// last knot.
constexpr Curve kD{{{0.07, 0.07}, {0.65, 1}, {1, 0.01}}, {{0, 0}, {0, 0}, {0, 0.5}}, {{0.1, 0.4}, {0, 0}, {0, 0}}};
constexpr Curve kE{{{0, 0.4}, {0.8, 1}, {1, 0.01}}, {{0, 0}, {0, 0}, {0, 0.2}}, {{0.7, 0}, {0, 0}, {0, 0}}};

// Points to its curve because several settings share one; kB, for example, serves 10072, 10099 and
// 10546.
struct CurveSetting {
  std::int32_t id;
  const Curve* curve;
};

// In the order the initialiser writes them.
constexpr CurveSetting kCurveSettings[] = {
    {10004, &kA}, {10254, &kA}, {10072, &kB}, {10089, &kC}, {10152, &kC}, {10099, &kB},
    {10113, &kD}, {10162, &kD}, {10546, &kB}, {10556, &kE}, {10575, &kE},
};

// A failed ASSERT returns from this helper only, so a missing spline ends the check of its own
// setting and the caller goes on to the next. Values are compared exactly, as they are expected to
// be stored just as written above, not computed.
void ExpectCurve(const host::BaseContainer& data, const CurveSetting& setting) {
  const auto* spline = static_cast<const host::SplineData*>(data.GetCustomData(setting.id, host::ID_HOST_SPLINE_DATA));
  ASSERT_NE(spline, nullptr) << setting.id;
  ASSERT_EQ(spline->KnotCount(), 3) << setting.id;
  for (int k = 0; k < 3; ++k) {
    const host::SplineKnot& knot = spline->Knots()[static_cast<std::size_t>(k)];
    EXPECT_EQ(knot.x, setting.curve->knots[k].x) << setting.id << " knot " << k;
    EXPECT_EQ(knot.y, setting.curve->knots[k].y) << setting.id << " knot " << k;
    // The same flags are expected of each knot, including those whose tangents are zero.
    EXPECT_EQ(knot.flags, 5) << setting.id;
    EXPECT_EQ(knot.leftTangent, (host::Vector{setting.curve->left[k].x, setting.curve->left[k].y, 0.0}))
        << setting.id << " knot " << k;
    EXPECT_EQ(knot.rightTangent, (host::Vector{setting.curve->right[k].x, setting.curve->right[k].y, 0.0}))
        << setting.id << " knot " << k;
  }
}

class FlowerDefaults : public FlowerFixture {};

TEST_F(FlowerDefaults, ANewObjectHoldsEveryTabledDefaultWithItsType) {
  auto flower = NewFlower();
  ASSERT_NE(flower, nullptr);
  const host::BaseContainer& data = flower->Data();
  const std::vector<Expected> defaults = ScalarDefaults();
  std::set<std::int32_t> ids;
  for (const Expected& e : defaults) {
    // An id in two tables could be given two different values, so a repeat is reported as a
    // mistake in the tables themselves.
    EXPECT_TRUE(ids.insert(e.id).second) << "listed twice: " << e.id;
    switch (e.kind) {
      case expected::kInt:
        EXPECT_EQ(data.TypeOf(e.id), host::ValueType::Int32) << e.id;
        // The fallback of -1 keeps a missing value from passing where the expected default is 0.
        EXPECT_EQ(data.GetInt32(e.id, -1), static_cast<std::int32_t>(e.value)) << e.id;
        break;
      case expected::kReal:
        EXPECT_EQ(data.TypeOf(e.id), host::ValueType::Float) << e.id;
        EXPECT_EQ(data.GetFloat(e.id, -1.0), e.value) << e.id;
        break;
      case expected::kSwitch:
        EXPECT_EQ(data.TypeOf(e.id), host::ValueType::Bool) << e.id;
        EXPECT_EQ(data.GetBool(e.id), e.value != 0.0) << e.id;
        break;
      // AddFamilyTable drops the curve columns, so this is reached only if a curve is listed among
      // the whole-object or own settings. It ends the test.
      case expected::kCurve: FAIL() << e.id;
    }
  }
  EXPECT_EQ(data.TypeOf(kPreviewColour), host::ValueType::Vector);
  EXPECT_EQ(data.GetVector(kPreviewColour), (host::Vector{0.8, 1.0, 0.3}));
  for (const CurveSetting& c : kCurveSettings) ExpectCurve(data, c);
  for (std::int32_t id : kAbsent) EXPECT_FALSE(data.Contains(id)) << id;
}

// Nothing else: a new object holds the rows the register says someone writes, and only those.
TEST_F(FlowerDefaults, ANewObjectHoldsExactlyTheRegistersWrittenRows) {
  auto flower = NewFlower();
  ASSERT_NE(flower, nullptr);
  std::set<std::int32_t> written = {kVersionId};  // the version stamp, which no flower row holds
  for (std::span<const FlowerParam> table : {FlowerGlobalParams(), FlowerPartParams()}) {
    for (const FlowerParam& row : table) {
      if (WritesValue(row.source)) {
        // The set already holds the version id, so a row with that id is reported here, as is an
        // id that stands in both register tables.
        EXPECT_TRUE(written.insert(row.id).second) << "two rows of " << row.id;
      }
    }
  }
  const std::vector<std::int32_t> held = flower->Data().Ids();
  EXPECT_EQ(std::set<std::int32_t>(held.begin(), held.end()), written);
  // Building a set hides repeated ids, so an id held twice would pass the comparison above and
  // fail only here.
  EXPECT_EQ(held.size(), written.size());
}

// The values are spelled out here instead of being read from the tables, so changing a default and
// its table entry together still fails this test.
TEST_F(FlowerDefaults, ANewObjectIsOneTuftOfThirtyBladesInDiscModeWithoutWind) {
  auto flower = NewFlower();
  ASSERT_NE(flower, nullptr);
  const host::BaseContainer& data = flower->Data();
  EXPECT_EQ(data.GetInt32(kVersionId), 150);
  EXPECT_EQ(data.GetInt32(FLOWER_SEED), 1234);
  EXPECT_EQ(data.GetInt32(FLOWER_COUNT), 30);
  EXPECT_EQ(data.GetInt32(FLOWER_COUNT_MULTIPLIER), 1);
  EXPECT_EQ(data.GetInt32(FLOWER_RENDER_COUNT_MULTIPLIER), 1);
  EXPECT_EQ(data.GetInt32(FLOWER_STEM_PLANT_COUNT), 3);
  EXPECT_EQ(data.GetInt32(FLOWER_RENDER_STEM_PLANT_MULTIPLIER), 1);
  EXPECT_FALSE(data.GetBool(FLOWER_WIND_ANIMATE));
  EXPECT_FALSE(data.GetBool(FLOWER_USE_DISTRIBUTION_OBJECT));
  // The ENABLED column: only the grass blades are built.
  for (std::size_t part = 0; part < std::size(expected::kFamilyTable1); ++part) {
    const std::int32_t enabled = expected::kFamilyTable1[part][0].id;
    EXPECT_EQ(data.GetBool(enabled), part == 0) << enabled;
  }
  // Ties row 0 of the table to the grass blades. Without this, the loop would show only that the
  // first row's part is switched on, whichever part that is.
  EXPECT_EQ(FLOWER_GRASS1_ENABLED, expected::kFamilyTable1[0][0].id);
}

// AddFamilyTable passes over the curve column, so a curve setting missing from kCurveSettings
// would go unchecked. Comparing the two sets catches that, and also a listed id that the column
// does not have.
TEST_F(FlowerDefaults, TheProfileColumnNamesExactlyTheElevenCurves) {
  std::set<std::int32_t> column;
  for (const auto& row : expected::kFamilyTable4) {
    if (row[0].id != 0) column.insert(row[0].id);
  }
  std::set<std::int32_t> written;
  for (const CurveSetting& c : kCurveSettings) written.insert(c.id);
  EXPECT_EQ(column, written);
}

TEST_F(FlowerDefaults, ExactlyOnePhongTagShadesAcrossEveryEdge) {
  // One starting state and the third switch expected on the single tag that remains: an old tag's
  // value is carried over, and it is on where there is no old tag or the old tag lacks the switch.
  struct Case {
    const char* what;
    int existingTags;    // phong tags the object carries before the initialiser runs
    int existingSwitch;  // -1: the old tag does not hold the third switch
    bool carried;
  };
  const Case cases[] = {
      {"no phong tag", 0, -1, true},  {"one, switch off", 1, 0, false},
      {"one, switch on", 1, 1, true}, {"one without the switch", 1, -1, true},
      {"two", 2, 0, false},
  };
  for (const Case& c : cases) {
    auto flower = NewFlower();
    ASSERT_NE(flower, nullptr);
    while (host::BaseTag* t = host::FindTag(*flower, host::HOST_PHONG_TAG)) flower->RemoveTag(t);
    for (int i = 0; i < c.existingTags; ++i) {
      auto old = std::make_unique<host::BaseTag>(host::HOST_PHONG_TAG);
      // Set to the opposite of what is expected afterwards, so an old tag left as it was fails the
      // check below.
      old->Data().SetBool(host::HOST_PHONG_ANGLE_LIMIT, true);
      if (c.existingSwitch >= 0) old->Data().SetBool(host::HOST_PHONG_EXTRA_SWITCH, c.existingSwitch == 1);
      flower->InsertTag(std::move(old));
    }
    // Runs the initialiser again on an object that was already set up, so an implementation that
    // merely added a tag would leave two or three in the later cases.
    ASSERT_TRUE(InitFlowerDefaults(*flower)) << c.what;
    int phongTags = 0;
    for (const auto& tag : flower->Tags()) phongTags += tag->GetType() == host::HOST_PHONG_TAG ? 1 : 0;
    EXPECT_EQ(phongTags, 1) << c.what;
    const host::BaseTag* phong = host::FindTag(*flower, host::HOST_PHONG_TAG);
    ASSERT_NE(phong, nullptr);
    EXPECT_FALSE(phong->Data().GetBool(host::HOST_PHONG_ANGLE_LIMIT, true)) << c.what;
    // Pi is 180 degrees, the widest angle there can be between two face normals, so no edge is
    // sharp enough to exceed it.
    EXPECT_EQ(phong->Data().GetFloat(host::HOST_PHONG_ANGLE), std::numbers::pi) << c.what;
    // The fallback is the opposite of the expected value, so a tag without the switch fails: with
    // true expected, a missing switch reads as false.
    EXPECT_EQ(phong->Data().GetBool(host::HOST_PHONG_EXTRA_SWITCH, !c.carried), c.carried) << c.what;
  }
}

// A failed initialisation must give the caller null, not a partly filled object.
TEST_F(FlowerDefaults, WithoutSplineDataTheHostCreatesNoObject) {
  host::FailNextCustomDataAllocations(1);
  EXPECT_EQ(NewFlower(), nullptr);
}

TEST_F(FlowerDefaults, ACurveThatCannotBeMadeLeavesItAndTheLaterCurvesUnwritten) {
  // Built directly, since creation through the host returns nothing when initialisation fails and
  // the partial result could not be examined.
  host::BaseObject fresh(ID_FLOWER_OBJECT);
  // The third curve value (the stigma curve) cannot be made.
  host::FailNextCustomDataAllocations(1, 2);
  EXPECT_FALSE(InitFlowerDefaults(fresh));
  // Clears the failure setting so that nothing of it remains for the checks below or for a later
  // test.
  host::FailNextCustomDataAllocations(0);
  for (const CurveSetting& c : kCurveSettings) {
    // These are the first three of the eleven settings in writing order; the eight from 10089 on
    // must be absent.
    const bool before = c.id == 10004 || c.id == 10254 || c.id == 10072;
    EXPECT_EQ(fresh.Data().Contains(c.id), before) << c.id;
    if (before) ExpectCurve(fresh.Data(), c);
  }
  // Everything else is written all the same.
  for (const Expected& e : ScalarDefaults()) EXPECT_TRUE(fresh.Data().Contains(e.id)) << e.id;
  // The version stamp and the phong tag are present even though the initialiser returned false, so
  // a false result does not mean an untouched object.
  EXPECT_EQ(fresh.Data().GetInt32(kVersionId), 150);
  EXPECT_NE(host::FindTag(fresh, host::HOST_PHONG_TAG), nullptr);
}

}  // namespace
}  // namespace verdanix
