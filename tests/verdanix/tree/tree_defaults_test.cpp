/*
 * Compares a newly made tree with the parameter tables, then checks separately the two writers
 * that fill it, the initialiser and the default preset. The table rows whose source writes a value
 * give the expected ids, types and values, while literal numbers pin a sample of settings, the
 * curves and the phong tag. The later tests run the initialiser with failing spline allocations,
 * pin the order of the preset entries and apply the preset over changed settings. Failures
 * requested from the host stay pending outside the tree under test, so a test that requests them
 * has to clear them or use them up.
 */
#include "tree/tree_defaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "host/allocator.h"
#include "host/data_types.h"
#include "host/spline_data.h"
#include "host/tags.h"
#include "shared/data_version.h"
#include "tree/tree_default_preset.h"
#include "tree/tree_param_table.h"
#include "tree/tree_params.h"
#include "verdanix/tree/tree_fixture.h"

namespace verdanix {
namespace {

using host::ValueType;

// Collects pointers to the table rows themselves, global rows before level rows, so the tables
// must outlive the result. An id marked in two rows appears twice here, which the first test
// relies on to detect duplicates.
std::vector<const TreeParam*> MarkedParams() {
  std::vector<const TreeParam*> marked;
  for (std::span<const TreeParam> table : {TreeGlobalParams(), TreeLevelParams()}) {
    for (const TreeParam& p : table) {
      if (WritesValue(p.source)) marked.push_back(&p);
    }
  }
  return marked;
}

// Entries stored with another type than their readers use: written by the default tree or the initialiser
// with the writer's type, converted on reading.
struct StoredAs {
  std::int32_t id;
  // The type the container itself reports for the entry, which replaces the answer of
  // ReaderStorage for this id.
  ValueType stored;
};
// An id missing from this list must be stored with the type its readers use. A change to the type
// a writer uses therefore needs a matching change here, or the type check on that entry fails.
constexpr StoredAs kStoredOtherwise[] = {
    {10368, ValueType::Float}, {10369, ValueType::Float}, {10370, ValueType::Float},
    {10371, ValueType::Float}, {10372, ValueType::Float}, {10373, ValueType::Float},
    {10451, ValueType::Bool},  {10507, ValueType::Int32},
};

// Maps a parameter's declared type to the container type its readers expect: a cycle is stored as
// an integer, an animated float as a plain float and a spline as custom data. Types without a
// stored value fall through to None, and the value test reports a marked row of such a type as a
// failure.
ValueType ReaderStorage(ParamType type) {
  switch (type) {
    case ParamType::kBool:
      return ValueType::Bool;
    case ParamType::kInt32:
    case ParamType::kCycle:
      return ValueType::Int32;
    case ParamType::kFloat:
    case ParamType::kAnimatedFloat:
      return ValueType::Float;
    case ParamType::kVector:
      return ValueType::Vector;
    case ParamType::kSpline:
      return ValueType::Custom;
    default:
      return ValueType::None;
  }
}

class TreeDefaults : public TreeFixture {};

TEST_F(TreeDefaults, ANewTreeHoldsExactlyTheMarkedEntries) {
  auto tree = NewTree();
  ASSERT_NE(tree, nullptr);
  const std::vector<const TreeParam*> marked = MarkedParams();
  std::set<std::int32_t> expected;
  for (const TreeParam* p : marked) expected.insert(p->id);
  const std::vector<std::int32_t> ids = tree->Data().Ids();
  // Comparing whole sets catches an entry too many as well as one too few, and leaves the order of
  // the container's ids out of the check.
  EXPECT_EQ(std::set<std::int32_t>(ids.begin(), ids.end()), expected);
  // The set drops repeated ids while the vector keeps one item per row, so a single id marked in
  // two rows makes the set one smaller than the vector.
  EXPECT_EQ(expected.size(), marked.size()) << "a marked id has two rows";
}

// Checks the stored type first and then reads the value through the getter of the declared type.
// For an id in kStoredOtherwise the read thus has to convert and still give the table's value.
TEST_F(TreeDefaults, EveryMarkedEntryHoldsItsValueAndType) {
  auto tree = NewTree();
  ASSERT_NE(tree, nullptr);
  const host::BaseContainer& data = tree->Data();
  for (const TreeParam* p : MarkedParams()) {
    ValueType stored = ReaderStorage(p->type);
    for (const StoredAs& s : kStoredOtherwise) {
      if (s.id == p->id) stored = s.stored;
    }
    EXPECT_EQ(data.TypeOf(p->id), stored) << p->name;
    switch (p->type) {
      case ParamType::kBool:
        // A row keeps its default in a vector whatever its type. Scalars use x alone, and a bool
        // is true when x is not zero.
        EXPECT_EQ(data.GetBool(p->id), p->value.x != 0.0) << p->name;
        break;
      case ParamType::kInt32:
      case ParamType::kCycle:
        EXPECT_EQ(data.GetInt32(p->id), p->value.x) << p->name;
        break;
      case ParamType::kFloat:
      case ParamType::kAnimatedFloat:
        EXPECT_EQ(data.GetFloat(p->id), p->value.x) << p->name;
        break;
      case ParamType::kVector:
        EXPECT_EQ(data.GetVector(p->id), p->value) << p->name;
        break;
      case ParamType::kSpline:
        // The table holds no knots to compare with, so presence is enough here; TheFourCurves
        // checks the shapes.
        EXPECT_NE(data.GetCustomData(p->id, host::ID_HOST_SPLINE_DATA), nullptr) << p->name;
        break;
      default:
        ADD_FAILURE() << p->name << " has no value type";
    }
  }
}

// The expected numbers are written out and not taken from the tables, so an accidental edit of a
// table row fails here even if the table-driven test follows the edit.
TEST_F(TreeDefaults, SpotValuesOfTheRegister) {
  auto tree = NewTree();
  ASSERT_NE(tree, nullptr);
  const host::BaseContainer& data = tree->Data();
  EXPECT_EQ(data.GetInt32(ID_DATA_VERSION), 150);
  EXPECT_EQ(data.GetInt32(TREE_SEED), 5230);
  EXPECT_EQ(data.GetFloat(TREE_TRUNK_NOISE_SCALE), 445.65);
  EXPECT_EQ(data.GetVector(TREE_SKELETON_COLOR), host::Vector(1.0, 0.502, 0.251));
  EXPECT_EQ(data.GetInt32(TREE_NOISE_TYPE), 10295);
  EXPECT_EQ(data.GetInt32(TREE_ATTACH_A_PIVOT_MODE), 10471);
  EXPECT_EQ(data.GetFloat(TREE_LEVEL1_ROTATION_STEP), 102.7);
  EXPECT_EQ(data.GetFloat(TREE_LEVEL4_ANGLE), 37.06);
  EXPECT_EQ(data.GetFloat(TREE_LEVEL1_NOISE_AMOUNT), 476.96);
  EXPECT_EQ(data.GetFloat(TREE_LEVEL7_WAVE_LENGTH), 4.0);
  // These three settings have no entry in a new tree, which differs from an entry holding zero or
  // false.
  EXPECT_FALSE(data.Contains(TREE_LEVEL1_LENGTH_SIBLING_FALLOFF));
  EXPECT_FALSE(data.Contains(TREE_LEVEL7_CHILD_FOLLOW_CURVE));
  EXPECT_FALSE(data.Contains(TREE_WIND_ANIMATE));
  EXPECT_EQ(data.GetFloat(TREE_FRUIT_COUNT), 10.0);
}

TEST_F(TreeDefaults, ReadsConvertEntriesWrittenWithAnotherType) {
  auto tree = NewTree();
  ASSERT_NE(tree, nullptr);
  host::BaseContainer& data = tree->Data();
  // The loop counts through the ids, so it needs the tip gap ids of levels 1 to 6 to be
  // consecutive.
  for (std::int32_t id = TREE_LEVEL1_CHILD_TIP_GAP; id <= TREE_LEVEL6_CHILD_TIP_GAP; ++id) {
    data.SetFloat(id, 3.0);
    EXPECT_EQ(data.GetInt32(id), 3) << id;
  }
  data.SetBool(TREE_ALL_LEVELS_CHILD_FOLLOW_CURVE, true);
  EXPECT_EQ(data.GetFloat(TREE_ALL_LEVELS_CHILD_FOLLOW_CURVE), 1.0);
  data.SetBool(TREE_ALL_LEVELS_CHILD_FOLLOW_CURVE, false);
  EXPECT_EQ(data.GetFloat(TREE_ALL_LEVELS_CHILD_FOLLOW_CURVE), 0.0);
  // This test has not touched the fruit count, so the type is the one a new tree stores: the
  // integer 10, which a float read turns into 10.0.
  EXPECT_EQ(data.TypeOf(TREE_FRUIT_COUNT), ValueType::Int32);
  EXPECT_EQ(data.GetFloat(TREE_FRUIT_COUNT), 10.0);
}

TEST_F(TreeDefaults, TheObjectGetsOnePhongTagLimitedTo78Degrees) {
  auto tree = NewTree();
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(tree->Tags().size(), 1u);
  const host::BaseTag* phong = tree->GetFirstTag();
  EXPECT_EQ(phong->GetType(), host::HOST_PHONG_TAG);
  EXPECT_TRUE(phong->Data().GetBool(host::HOST_PHONG_ANGLE_LIMIT));
  // The angle is stored in radians: 78 * pi / 180 = 1.361356816555577. The comparison is exact, so
  // a rounded constant would fail.
  EXPECT_EQ(phong->Data().GetFloat(host::HOST_PHONG_ANGLE), 1.361356816555577);
}

// One knot as the curve must hold it, compared field by field without tolerance. An empty pair of
// braces stands for a zero tangent.
struct ExpectedKnot {
  double x, y;
  std::int32_t flags;
  host::Vector left, right;
};

struct ExpectedCurve {
  std::int32_t id;
  std::vector<ExpectedKnot> knots;
};

TEST_F(TreeDefaults, TheFourCurves) {
  const ExpectedCurve curves[] = {
      {TREE_LEVEL_CURVE, {{0, 0, 0, {}, {}}, {1, 0.4, 0, {}, {}}}},
      {TREE_LEAF_SHAPE_SPLINE,
       {{0, 0.1, 5, {}, {0.1, 0, 0}},
        {0.4, 1.0, 5, {-0.2, 0, 0}, {0.2, 0, 0}},
        {1, 1, 0, {-0.1, 0.5, 0}, {}}}},
      {TREE_PROFILE_SPLINE,
       {{0, 1, 5, {}, {0.02, -0.1, 0}},
        {0.15, 0.65, 5, {-0.1, 0.1, 0}, {0.1, -0.1, 0}},
        {1, 0.43, 5, {-0.1, 0, 0}, {}}}},
      {TREE_LEAF_SIZE_PROFILE, {{0, 0, 0, {}, {}}, {1, 1, 0, {}, {}}}},
  };
  auto tree = NewTree();
  ASSERT_NE(tree, nullptr);
  for (const ExpectedCurve& c : curves) {
    const auto* curve =
        static_cast<const host::SplineData*>(tree->Data().GetCustomData(c.id, host::ID_HOST_SPLINE_DATA));
    ASSERT_NE(curve, nullptr) << c.id;
    // The count is asserted before the loop because the loop indexes the curve's knots by the
    // expected count.
    ASSERT_EQ(curve->KnotCount(), static_cast<std::int32_t>(c.knots.size())) << c.id;
    for (std::size_t i = 0; i < c.knots.size(); ++i) {
      const host::SplineKnot& k = curve->Knots()[i];
      EXPECT_EQ(k.x, c.knots[i].x) << c.id << " knot " << i;
      EXPECT_EQ(k.y, c.knots[i].y) << c.id << " knot " << i;
      EXPECT_EQ(k.flags, c.knots[i].flags) << c.id << " knot " << i;
      EXPECT_EQ(k.leftTangent, c.knots[i].left) << c.id << " knot " << i;
      EXPECT_EQ(k.rightTangent, c.knots[i].right) << c.id << " knot " << i;
    }
  }
}

// Lets a chosen number of spline allocations succeed and fails the next one. With 2 made before
// the failure, the level curve and the leaf shape are stored, the third allocation fails, and
// neither the profile nor the leaf size profile may be present.
TEST_F(TreeDefaults, WithoutASplineValueTheInitialiserStopsAtThatCurve) {
  struct Case {
    int madeBeforeFailure;
    std::vector<std::int32_t> written;
  };
  const Case cases[] = {
      {0, {}},
      {2, {TREE_LEVEL_CURVE, TREE_LEAF_SHAPE_SPLINE}},
      {3, {TREE_LEVEL_CURVE, TREE_LEAF_SHAPE_SPLINE, TREE_PROFILE_SPLINE}},
  };
  const std::int32_t curves[] = {TREE_LEVEL_CURVE, TREE_LEAF_SHAPE_SPLINE, TREE_PROFILE_SPLINE,
                                 TREE_LEAF_SIZE_PROFILE};
  for (const Case& c : cases) {
    host::BaseObject op(ID_TREE_OBJECT);
    Verdanix tree;
    host::FailNextCustomDataAllocations(1, c.madeBeforeFailure);
    EXPECT_FALSE(InitTreeDefaults(tree, op));
    // Clears any failure still pending, so that the next case starts with working allocations.
    host::FailNextCustomDataAllocations(0);
    for (std::int32_t id : curves) {
      const bool written = std::find(c.written.begin(), c.written.end(), id) != c.written.end();
      EXPECT_EQ(op.Data().Contains(id), written) << c.madeBeforeFailure << " " << id;
    }
    // The seed is there even when the very first curve fails, so a false result does not mean an
    // untouched container.
    EXPECT_EQ(op.Data().GetInt32(TREE_SEED), 5230);
  }
  host::FailNextCustomDataAllocations(1);
  // A failed initialiser must reach the caller as a null tree, not as an object with some of its
  // curves absent.
  EXPECT_EQ(NewTree(), nullptr);
}

// Pins the order of the preset entries as well as their ids. The two id lists below are runs of
// direct neighbours, so inserting, removing or moving an entry inside a run fails the test.
TEST_F(TreeDefaults, TheDefaultPresetPlacesTheWindEntriesAmongTheSharedOnes) {
  const std::span<const PresetEntry> entries = TreeDefaultPresetEntries();
  std::set<std::int32_t> ids;
  for (const PresetEntry& e : entries) EXPECT_TRUE(ids.insert(e.id).second) << "twice: " << e.id;
  std::set<std::int32_t> presetMarked;
  for (const TreeParam* p : MarkedParams()) {
    if (p->source.writer == TreeParamWriter::kPreset) presetMarked.insert(p->id);
  }
  EXPECT_EQ(ids, presetMarked);
  EXPECT_EQ(entries.front().id, TREE_SKELETON_COLOR);

  // Gives the position of an id among the entries, or the number of entries when the id is absent.
  const auto at = [&](std::int32_t id) {
    return std::find_if(entries.begin(), entries.end(), [&](const PresetEntry& e) { return e.id == id; }) -
           entries.begin();
  };
  const std::int32_t afterExtraChildCount[] = {10673, 10310, 10316, 10533};
  for (std::size_t i = 1; i < std::size(afterExtraChildCount); ++i) {
    EXPECT_EQ(at(afterExtraChildCount[i]), at(afterExtraChildCount[i - 1]) + 1) << afterExtraChildCount[i];
  }
  // The run is in writing order, not sorted by id: 10665 must be followed directly by 10023, then
  // by 10096.
  const std::int32_t windRun[] = {10665, 10023, 10096, 10365, 10366, 10025, 10026, 10091, 10098, 10208, 10275,
                                  10311, 10314, 10247, 10408, 10425, 10523, 10524, 10525, 10531, 10526, 10528,
                                  10529, 10530, 10535, 10541, 10551, 10647, 10269, 10313, 10336};
  for (std::size_t i = 1; i < std::size(windRun); ++i) {
    EXPECT_EQ(at(windRun[i]), at(windRun[i - 1]) + 1) << windRun[i];
  }
  EXPECT_EQ(entries[static_cast<std::size_t>(at(TREE_WIND_BRANCH_SHUFFLE))].setter, PresetSetter::kBool);
  EXPECT_EQ(entries[static_cast<std::size_t>(at(TREE_WIND_PERIOD))].setter, PresetSetter::kInt32);
}

// The settings are changed before the preset is applied, so each one shows whether the preset
// wrote it. With the switch off, the tile length stays at 7.5 and the swap stays on; with it on,
// they return to 3.0 and false.
TEST_F(TreeDefaults, TheDefaultButtonKeepsTheUsersUvSettingsWhileResetsExtrasIsOff) {
  struct Case {
    bool resetsExtras;
    double tileLength;
    bool trunkSwap;
  };
  const Case cases[] = {{false, 7.5, true}, {true, 3.0, false}};
  for (const Case& c : cases) {
    auto tree = NewTree();
    ASSERT_NE(tree, nullptr);
    host::BaseContainer& data = tree->Data();
    data.SetBool(TREE_PRESET_RESETS_EXTRAS, c.resetsExtras);
    data.SetFloat(TREE_UV_TRUNK_TILE_LENGTH, 7.5);
    data.SetBool(TREE_UV_TRUNK_SWAP, true);
    data.SetBool(TREE_UV_LEAF_FLIP_U, true);
    data.SetFloat(TREE_SCALE, 2.5);
    data.SetInt32(TREE_SEED, 1);
    ApplyTreePresetDefault(Instance(*tree), tree.get());
    EXPECT_EQ(data.GetFloat(TREE_UV_TRUNK_TILE_LENGTH), c.tileLength);
    EXPECT_EQ(data.GetBool(TREE_UV_TRUNK_SWAP), c.trunkSwap);
    EXPECT_TRUE(data.GetBool(TREE_UV_LEAF_FLIP_U));  // the leaf switches are never reset
    EXPECT_EQ(data.GetFloat(TREE_SCALE), 2.5);       // only the initialiser writes it
    // The seed goes from 1 back to 5230 in both cases, which shows that the preset ran even where
    // the UV settings were kept.
    EXPECT_EQ(data.GetInt32(TREE_SEED), 5230);
  }
}

TEST_F(TreeDefaults, TheInitialiserWritesEveryInitialiserMarkedSettingButTheCurvesAndStamps) {
  std::set<std::int32_t> written;
  for (const PresetEntry& e : TreeInitialiserEntries()) EXPECT_TRUE(written.insert(e.id).second) << e.id;
  std::set<std::int32_t> marked;
  for (const TreeParam* p : MarkedParams()) {
    if (p->source.writer == TreeParamWriter::kInitialiser && p->type != ParamType::kSpline) marked.insert(p->id);
  }
  // These three ids are not among the initialiser's entries, so they are taken out of the expected
  // set, as the spline rows were above. A new stamp written outside that list has to be added here
  // if its row is marked for the initialiser.
  for (std::int32_t stamp : {ID_DATA_VERSION, TREE_PRESET_SCALE, TREE_PACK_PRESET_INDEX}) marked.erase(stamp);
  EXPECT_EQ(written, marked);
}

}  // namespace
}  // namespace verdanix
