// The flower's settings snapshot: parts that share a settings struct each read their own ids, the branch
// parts take the stem parts' flutter, and the exponents are held at 0 and above.
#include "flower/builder/flower_settings.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "flower/flower_params.h"
#include "host/container.h"

namespace verdanix::flower {
namespace {

using Member = double (*)(const FlowerSettings&);

// The type a setting is stored under. It picks the setter in Store and the matching number in
// Expected, so a new kind needs a case in both.
enum class Stored { kFloat, kInt32, kBool };

// Writes a value other than 0 for the kind, so that a member that read the entry can be told from
// one that found nothing. 0.625 is 5/8, which binary floating point holds exactly, so the tests
// can compare with EXPECT_EQ.
void Store(host::BaseContainer& data, std::int32_t id, Stored kind) {
  switch (kind) {
    case Stored::kFloat: data.SetFloat(id, 0.625); break;
    case Stored::kInt32: data.SetInt32(id, 17); break;
    case Stored::kBool: data.SetBool(id, true); break;
  }
}

// Gives what Store wrote as a double, the one type Member returns, so a single comparison serves
// all kinds: 17 becomes 17.0 and true becomes 1.0. The values have to be kept in step with Store.
double Expected(Stored kind) {
  switch (kind) {
    case Stored::kFloat: return 0.625;
    case Stored::kInt32: return 17.0;
    case Stored::kBool: return 1.0;
  }
  // Not reached for the three kinds, which return inside the switch; it gives the function a value
  // on the remaining path.
  return 0.0;
}

// Stores a single id, reads the whole snapshot and looks at two members: the one that belongs to
// the id and the same one in a related part. If branch leaves read FLOWER_LEAF_CURL by mistake,
// the first case would find 0.625 in the sibling instead of 0.
TEST(FlowerSettings, PartsThatShareAStructReadOnlyTheirOwnIds) {
  struct Case {
    const char* name;
    std::int32_t id;
    Stored kind;
    // The lambdas in the table capture nothing, so they convert to plain function pointers.
    Member own;
    Member sibling;  // the same member of a part that shares the struct
  };
  // Some groups are checked in both directions or in a ring, so that a swap of ids shows up
  // whichever part is wrong: sepal tilt is held against petal, petal against branch petal, and
  // branch petal against sepal. Counts and switches are cast to double to fit Member.
  const Case cases[] = {
      {"stem leaf curl", FLOWER_LEAF_CURL, Stored::kFloat, [](const FlowerSettings& s) { return s.leaf.curl; },
       [](const FlowerSettings& s) { return s.branchLeaf.curl; }},
      {"branch leaf curl", FLOWER_BRANCH_LEAF_CURL, Stored::kFloat,
       [](const FlowerSettings& s) { return s.branchLeaf.curl; }, [](const FlowerSettings& s) { return s.leaf.curl; }},
      {"branch leaf nodes", FLOWER_BRANCH_LEAF_COUNT, Stored::kInt32,
       [](const FlowerSettings& s) { return double(s.branchLeaf.count); },
       [](const FlowerSettings& s) { return double(s.leaf.count); }},
      {"branch stigma offset", FLOWER_BRANCH_STIGMA_OFFSET, Stored::kFloat,
       [](const FlowerSettings& s) { return s.branchStigma.offset; },
       [](const FlowerSettings& s) { return s.stigma.offset; }},
      {"branch filament count", FLOWER_BRANCH_FILAMENT_COUNT, Stored::kInt32,
       [](const FlowerSettings& s) { return double(s.branchFilament.count); },
       [](const FlowerSettings& s) { return double(s.filament.count); }},
      {"sepal tilt", FLOWER_SEPAL_TILT, Stored::kFloat, [](const FlowerSettings& s) { return s.sepal.tilt; },
       [](const FlowerSettings& s) { return s.petal.strip.tilt; }},
      {"petal tilt", FLOWER_PETAL_TILT, Stored::kFloat, [](const FlowerSettings& s) { return s.petal.strip.tilt; },
       [](const FlowerSettings& s) { return s.branchPetal.strip.tilt; }},
      {"branch petal tilt", FLOWER_BRANCH_PETAL_TILT, Stored::kFloat,
       [](const FlowerSettings& s) { return s.branchPetal.strip.tilt; },
       [](const FlowerSettings& s) { return s.sepal.tilt; }},
      {"branch petal tip curl", FLOWER_BRANCH_PETAL_TIP_CURL, Stored::kFloat,
       [](const FlowerSettings& s) { return s.branchPetal.tipCurl; },
       [](const FlowerSettings& s) { return s.petal.tipCurl; }},
      {"sub-branch placement", FLOWER_SUBBRANCH_PLACEMENT, Stored::kFloat,
       [](const FlowerSettings& s) { return s.subBranch.placementEnd; },
       [](const FlowerSettings& s) { return s.branch.placementEnd; }},
      {"grass blade noise scale", FLOWER_GRASS1_NOISE_SCALE, Stored::kFloat,
       [](const FlowerSettings& s) { return s.grass.look.noiseScale; },
       [](const FlowerSettings& s) { return s.blade.look.noiseScale; }},
      {"stem blade fold tip", FLOWER_BLADE_FOLD_TIP, Stored::kFloat,
       [](const FlowerSettings& s) { return s.blade.look.foldTip; },
       [](const FlowerSettings& s) { return s.grass.look.foldTip; }},
      {"grass wind factor", FLOWER_GRASS1_WIND_FACTOR, Stored::kFloat,
       [](const FlowerSettings& s) { return s.grass.wind.factor; },
       [](const FlowerSettings& s) { return s.stem.wind.factor; }},
      {"stem blade wind bend", FLOWER_BLADE_WIND_BEND, Stored::kFloat,
       [](const FlowerSettings& s) { return s.blade.wind.bend; },
       [](const FlowerSettings& s) { return s.stem.wind.bend; }},
      {"branch wind switch", FLOWER_BRANCH_WIND, Stored::kBool,
       [](const FlowerSettings& s) { return double(s.branch.wind.enabled); },
       [](const FlowerSettings& s) { return double(s.subBranch.wind.enabled); }},
      {"sub-branch wind wave speed", FLOWER_SUBBRANCH_WIND_WAVE_SPEED, Stored::kFloat,
       [](const FlowerSettings& s) { return s.subBranch.wind.waveSpeed; },
       [](const FlowerSettings& s) { return s.branch.wind.waveSpeed; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new container for each case keeps the earlier ids out, so exactly one entry is stored when
    // the settings are read.
    host::BaseContainer data;
    Store(data, c.id, c.kind);
    const FlowerSettings read = ReadFlowerSettings(data);
    EXPECT_EQ(c.own(read), Expected(c.kind));
    // Relies on an entry that was never stored being read as 0.
    EXPECT_EQ(c.sibling(read), 0.0);
  }
}

// Only stem leaf and stem petal ids are stored, so whatever the branch parts show here must have
// come from those.
TEST(FlowerSettings, BranchLeavesAndPetalsFlutterAsTheStemOnes) {
  host::BaseContainer data;
  data.SetBool(FLOWER_LEAF_WIND, true);
  data.SetFloat(FLOWER_LEAF_WIND_FLUTTER, 0.3);
  data.SetFloat(FLOWER_PETAL_WIND_FLUTTER_SPEED, 2.5);
  const FlowerSettings read = ReadFlowerSettings(data);
  // Both leaf structs go through the same checks, so a branch leaf that looked for an id of its
  // own would fail with flutter 0.
  for (const LeafSettings* leaf : {&read.leaf, &read.branchLeaf}) {
    EXPECT_TRUE(leaf->wind);
    EXPECT_EQ(leaf->flutter, 0.3);
  }
  // No petal wind switch is stored in this test, and the speed is read all the same.
  EXPECT_EQ(read.petal.flutterSpeed, 2.5);
  EXPECT_EQ(read.branchPetal.flutterSpeed, 2.5);
}

// The branch and sub-branch members mirror each other, but each of these two ids feeds only one
// side. The 0.4 start must stay with the branch, and the 0.7 falloff must stay with the
// sub-branch; the opposite members remain 0.
TEST(FlowerSettings, SubBranchesHaveNoPlacementStartOfTheirOwn) {
  host::BaseContainer data;
  data.SetFloat(FLOWER_BRANCH_PLACEMENT_START, 0.4);
  data.SetFloat(FLOWER_SUBBRANCH_LENGTH_FALLOFF_BY_BRANCH, 0.7);
  const FlowerSettings read = ReadFlowerSettings(data);
  EXPECT_EQ(read.branch.placementStart, 0.4);
  EXPECT_EQ(read.subBranch.placementStart, 0.0);
  EXPECT_EQ(read.subBranch.lengthFalloffByBranch, 0.7);
  EXPECT_EQ(read.branch.lengthFalloffByBranch, 0.0);
}

// The limit is applied while the settings are read, so code that uses the snapshot sees no
// negative value in these three exponents.
TEST(FlowerSettings, ExponentsAreHeldAtZeroAndAbove) {
  struct Case {
    std::int32_t id;
    Member read;
  };
  const Case cases[] = {
      {FLOWER_STEM_TAPER_EXPONENT, [](const FlowerSettings& s) { return s.stem.taperExponent; }},
      {FLOWER_PETAL_RING_EXPONENT, [](const FlowerSettings& s) { return s.petal.ringExponent; }},
      {FLOWER_BRANCH_PETAL_RING_EXPONENT, [](const FlowerSettings& s) { return s.branchPetal.ringExponent; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // One value on each side of the limit and one on it: -1.5 is read as 0, 0 stays 0 and 2.25
    // comes through unchanged.
    for (const double stored : {-1.5, 0.0, 2.25}) {
      host::BaseContainer data;
      data.SetFloat(c.id, stored);
      EXPECT_EQ(c.read(ReadFlowerSettings(data)), stored > 0.0 ? stored : 0.0);
    }
  }
}

}  // namespace
}  // namespace verdanix::flower
