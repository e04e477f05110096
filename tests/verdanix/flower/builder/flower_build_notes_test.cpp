/*
 * Checks the console lines that tell a user why a flower was built with other settings than asked
 * or has no polygons. Settings are either filled in by hand or read from the container of a flower
 * object with defaults, and then go to the function that words the lines, in some tests together
 * with the result of StartFlowerBuild or a hand-made PlantField. No plants are placed and no
 * geometry is built here: the plant fields are written as a builder would leave them. The texts
 * are mostly compared whole, so a change of wording has to be made here too.
 */
#include "flower/builder/flower_build_notes.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "flower/builder/flower_start.h"
#include "flower/flower_defaults.h"
#include "flower/flower_params.h"
#include "flower/grass.h"
#include "verdanix/flower/builder/flower_builder_fixture.h"

namespace verdanix::flower {
namespace {

using testing::FlowerBuilderTest;

// Sets the fields that decide the size of a grid and leaves the others at their defaults. Strips
// use the width segments, tubes the sides; a test passes 0 for the one its part does not use.
PartSettings Grid(bool enabled, std::int32_t segments, std::int32_t widthSegments, std::int32_t sides) {
  PartSettings part;
  part.enabled = enabled;
  part.segments = segments;
  part.widthSegments = widthSegments;
  part.sides = sides;
  return part;
}

TEST_F(FlowerBuilderTest, GridSettingsBeyondTheCeilingOfPartsThatAreOnAreReportedOnce) {
  FlowerSettings s;
  // A part that is on and beyond the ceiling gives a line. The leaves are far beyond it but off,
  // so they give none.
  s[Part::kGrass] = Grid(true, 10, 5000, 0);
  s[Part::kLeaf] = Grid(false, INT_MAX, 1, 0);
  // The sub-branches are swept with the branches' sides: one line for the one setting.
  s[Part::kBranch] = Grid(true, kMaxPartSubdivisions, 0, 4097);
  s[Part::kSubBranch] = Grid(true, 3, 0, 4097);
  const std::vector<std::string> lines = HeldSettingLines(s);
  // Two lines also show that the ceiling itself is allowed: the branches have exactly
  // kMaxPartSubdivisions segments, and just their sides, one above it, are reported.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            "Bloomweave: FLOWER_GRASS1_WIDTH_SEGMENTS is 5000, beyond its ceiling of 4096; the grass blades are built "
            "with 4096");
  EXPECT_EQ(lines[1],
            "Bloomweave: FLOWER_BRANCH_SIDES is 4097, beyond its ceiling of 4096; the branches are built with 4096");
}

TEST_F(FlowerBuilderTest, PartsThatAreOnWithoutPolygonsInTheirGridAreReported) {
  // A part gets one line even when two settings are at fault. A strip names its segments before
  // its width segments, as for the leaves with -1 and 0, while a tube names its sides before its
  // segments, as for the stems with 0 segments and INT_MIN sides. A part that is off gives no
  // line, whatever its grid.
  const struct Case {
    Part part;
    PartSettings grid;
    const char* line;  // "" for none
  } cases[] = {
      {Part::kGrass, Grid(true, 10, 0, 0),
       "Bloomweave: the grass blades have no polygons (FLOWER_GRASS1_WIDTH_SEGMENTS is 0)"},
      {Part::kLeaf, Grid(true, -1, 0, 0), "Bloomweave: the leaves have no polygons (FLOWER_LEAF_SEGMENTS is -1)"},
      {Part::kStem, Grid(true, 0, 0, INT_MIN),
       "Bloomweave: the stems have no polygons (FLOWER_STEM_SIDES is -2147483648)"},
      // A tube is swept along a spine of segments + 1 points: without a segment it has no end to reach.
      {Part::kStem, Grid(true, 0, 0, 3), "Bloomweave: the stems have no polygons (FLOWER_STEM_SEGMENTS is 0)"},
      {Part::kStem, Grid(true, 1, 0, 3), ""},
      {Part::kPetal, Grid(true, 1, 1, 0), ""},
      {Part::kPetal, Grid(false, 0, 0, 0), ""},
  };
  for (const Case& c : cases) {
    FlowerSettings s;
    s[c.part] = c.grid;
    // The settings supply the numbers the line quotes, and the started build supplies the grids
    // made from them, so both have to come from the same `s`.
    const std::vector<std::string> lines = GridWithoutPolygonLines(s, StartFlowerBuild(s));
    if (std::string(c.line).empty()) {
      // GoogleTest evaluates the streamed text when the check fails, and then there is a first
      // line to show.
      EXPECT_TRUE(lines.empty()) << lines.front();
    } else {
      ASSERT_EQ(lines.size(), 1u) << c.line;
      EXPECT_EQ(lines[0], c.line);
    }
  }
}

TEST_F(FlowerBuilderTest, AnEmptyOutputNamesWhatItsPartsLack) {
  host::BaseObject flower(ID_FLOWER_OBJECT);
  ASSERT_TRUE(InitFlowerDefaults(flower));
  // Each case leaves the flower without polygons for one reason. A part that needs a carrier is
  // explained by the carrier: petals without stems name the stems' switch, and branch petals on
  // stems without sides name the sides.
  const struct Case {
    const char* what;
    std::vector<std::int32_t> on;
    std::int32_t id;  // set to `value` when not 0
    std::int32_t value;
    const char* reason;
  } cases[] = {
      {"no blades per plant", {FLOWER_GRASS1_ENABLED}, FLOWER_COUNT, 0, "(FLOWER_COUNT is 0)"},
      {"a render multiplier below 1",
       {FLOWER_GRASS1_ENABLED},
       FLOWER_RENDER_COUNT_MULTIPLIER,
       -1,
       "(FLOWER_RENDER_COUNT_MULTIPLIER is -1)"},
      {"nothing on", {}, 0, 0, "(no part is switched on)"},
      {"petals without stems", {FLOWER_PETAL_ENABLED}, 0, 0, "(FLOWER_STEM_ENABLED is off)"},
      {"stems without sides",
       {FLOWER_STEM_ENABLED, FLOWER_BRANCH_PETAL_ENABLED},
       FLOWER_STEM_SIDES,
       0,
       "(FLOWER_STEM_SIDES is 0)"},
      {"stems without plants",
       {FLOWER_STEM_ENABLED, FLOWER_LEAF_ENABLED},
       FLOWER_STEM_PLANT_COUNT,
       0,
       "(FLOWER_STEM_PLANT_COUNT is 0)"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that the switches and values of one do not reach the next.
    host::BaseContainer data = flower.Data();
    // The defaults have the grass on, which would give the flower polygons of its own; the cases
    // that need it switch it on again.
    data.SetBool(FLOWER_GRASS1_ENABLED, false);
    for (std::int32_t id : c.on) data.SetBool(id, true);
    if (c.id != 0) data.SetInt32(c.id, c.value);
    // The empty plant field holds no plants and no stopped placement, so the reason has to come
    // from the settings.
    const std::string line = EmptyOutputLine(ReadFlowerSettings(data), PlantField{}, data);
    EXPECT_EQ(line, std::string("Bloomweave: the flower has no polygons; the output is empty ") + c.reason) << c.what;
  }
}

TEST_F(FlowerBuilderTest, APartThatIsOnWithoutInstancesNamesItsOwnCountAndLeavesThePartsOnItUnnamed) {
  host::BaseObject flower(ID_FLOWER_OBJECT);
  ASSERT_TRUE(InitFlowerDefaults(flower));
  // The line goes to the part whose own count is at fault, and the parts standing on it stay
  // unnamed, or one wrong setting would fill the console. Without stem plants the petals have no
  // instances either, yet just the stems are reported. Stems without sides give no line here
  // because GridWithoutPolygonLines reports them.
  const struct Case {
    const char* what;
    std::vector<std::int32_t> on;
    std::int32_t id;
    std::int32_t value;
    std::vector<std::string> lines;
  } cases[] = {
      {"petals of count 0",
       {FLOWER_STEM_ENABLED, FLOWER_PETAL_ENABLED},
       FLOWER_PETAL_COUNT,
       0,
       {"Bloomweave: the petals have no polygons (FLOWER_PETAL_COUNT is 0)"}},
      {"petals of count 0, switched off", {FLOWER_STEM_ENABLED}, FLOWER_PETAL_COUNT, 0, {}},
      {"no stem plants: the petals on them go unnamed",
       {FLOWER_STEM_ENABLED, FLOWER_PETAL_ENABLED},
       FLOWER_STEM_PLANT_COUNT,
       -1,
       {"Bloomweave: the stems have no polygons (FLOWER_STEM_PLANT_COUNT is -1)"}},
      {"no branches per node: neither the branch petals",
       {FLOWER_STEM_ENABLED, FLOWER_BRANCH_ENABLED, FLOWER_BRANCH_PETAL_ENABLED},
       FLOWER_BRANCH_PER_NODE,
       INT_MIN,
       {"Bloomweave: the branches have no polygons (FLOWER_BRANCH_PER_NODE is -2147483648)"}},
      {"stems without sides: said by their grid alone",
       {FLOWER_STEM_ENABLED},
       FLOWER_STEM_SIDES,
       0,
       {}},
      {"every count as it stands", {FLOWER_STEM_ENABLED, FLOWER_PETAL_ENABLED}, FLOWER_PETAL_COUNT, 5, {}},
  };
  for (const Case& c : cases) {
    host::BaseContainer data = flower.Data();
    // The grass stays on from the defaults in these cases; it has its plants and blades and so
    // adds no line.
    for (std::int32_t id : c.on) data.SetBool(id, true);
    data.SetInt32(c.id, c.value);
    const FlowerSettings settings = ReadFlowerSettings(data);
    // Comparing the whole list also fails on an extra line or another order.
    EXPECT_EQ(CountWithoutInstanceLines(settings, StartFlowerBuild(settings), data), c.lines) << c.what;
  }
}

TEST_F(FlowerBuilderTest, AnEmptyOutputOfPartsThatLackNothingBlamesTheFiltersOrTheMemory) {
  host::BaseObject flower(ID_FLOWER_OBJECT);
  ASSERT_TRUE(InitFlowerDefaults(flower));
  const host::BaseContainer& data = flower.Data();
  const FlowerSettings settings = ReadFlowerSettings(data);
  // Both cases below rest on this default: with the grass off, its plant would not count and
  // another reason would be given.
  ASSERT_TRUE(settings[Part::kGrass].enabled);
  // A field with one grass plant, where `keep` is 0 for a plant the filters drop and 1 for one
  // they leave. With 1 neither settings nor filters explain the empty output, so the memory is
  // named as what remains.
  const auto oneGrassPlant = [](std::int32_t keep) {
    PlantField field;
    field.grass.positions.Append({});
    field.grass.keep.Append(keep);
    return field;
  };
  EXPECT_EQ(EmptyOutputLine(settings, oneGrassPlant(0), data),
            "Bloomweave: the flower has no polygons; the output is empty (the distribution filters keep no plant)");
  EXPECT_EQ(EmptyOutputLine(settings, oneGrassPlant(1), data),
            "Bloomweave: the flower has no polygons; the output is empty (its points and polygons could not be "
            "allocated)");
}

// A placement loop that stopped at its bound short of its plants, as the builder leaves it.
PlantSet StoppedPlacement(std::int64_t placed, std::int64_t asked, std::int64_t attempts) {
  // `positions` and `keep` run in parallel and need one entry per plant placed. `asked` is the
  // number wanted, so callers pass more than `placed`; with `placed` at 0 both arrays stay empty.
  PlantSet plants;
  for (std::int64_t i = 0; i < placed; ++i) {
    plants.positions.Append({});
    plants.keep.Append(1);
  }
  plants.asked = asked;
  plants.attempts = attempts;
  plants.stoppedAtBound = true;
  return plants;
}

TEST_F(FlowerBuilderTest, PlacementsThatStoppedAtTheirBoundSayHowFarTheyCameAndWhichSettingScalesThem) {
  DistributionSettings density;
  density.density = 2.5;
  DistributionSettings byCount = density;
  byCount.byCount = true;
  PlantField field;
  // A default field has no stop at the bound set.
  EXPECT_TRUE(PlacementBoundLines(density, field).empty()) << "loops that placed every plant say nothing";
  field.grass = StoppedPlacement(7, 40, 140000);
  // With nothing placed the line says "none of the 3" instead of "only 0 of 3".
  field.stems = StoppedPlacement(0, 3, 1048576);
  EXPECT_EQ(PlacementBoundLines(density, field),
            (std::vector<std::string>{
                "Bloomweave: only 7 of 40 grass plants found a place on the distribution geometry; the placement "
                "stopped after 140000 attempts (FLOWER_DISTRIBUTION_DENSITY is 2.5)",
                "Bloomweave: none of the 3 stem plants found a place on the distribution geometry; the placement "
                "stopped after 1048576 attempts (FLOWER_DISTRIBUTION_DENSITY is 2.5)"}));
  // By count the grass test does not read the density; the stems' does.
  const std::vector<std::string> lines = PlacementBoundLines(byCount, field);
  // The grass line comes before the stem line, and the checks below rely on that order.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("(FLOWER_DISTRIBUTION_BY_COUNT is on)"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("(FLOWER_DISTRIBUTION_DENSITY is 2.5)"), std::string::npos) << lines[1];
}

// What a mesh build that placed nothing says instead of blaming the memory: a mesh without polygons, or a
// placement that stopped at its bound before any plant found a place (stems only: grass switched off, its
// plants placed all the same, as the builder places them).
TEST_F(FlowerBuilderTest, AnEmptyOutputOverAMeshNamesAMeshWithoutPolygonsOrThePlacementBound) {
  host::BaseObject flower(ID_FLOWER_OBJECT);
  ASSERT_TRUE(InitFlowerDefaults(flower));
  host::BaseContainer& data = flower.Data();
  // Grass off and stems on: the plants of the stems alone decide the reason in the three fields
  // below.
  data.SetBool(FLOWER_GRASS1_ENABLED, false);
  data.SetBool(FLOWER_STEM_ENABLED, true);
  const FlowerSettings settings = ReadFlowerSettings(data);
  constexpr char kEmpty[] = "Bloomweave: the flower has no polygons; the output is empty (";
  // The flag is enough by itself; no plant or stopped placement is recorded beside it.
  PlantField noPolygons;
  noPolygons.meshWithoutPolygons = true;
  EXPECT_EQ(EmptyOutputLine(settings, noPolygons, data),
            std::string(kEmpty) + "the distribution geometry has no polygons)");
  PlantField stopped;
  // This kept grass plant must not hide the stopped stems. Counted as a carrier, it would lead to
  // the line about memory instead.
  stopped.grass.positions.Append({});
  stopped.grass.keep.Append(1);
  stopped.stems = StoppedPlacement(0, 3, 1048576);
  EXPECT_EQ(EmptyOutputLine(settings, stopped, data),
            std::string(kEmpty) +
                "no plant found a place on the distribution geometry in 1048576 attempts; "
                "FLOWER_DISTRIBUTION_DENSITY is 1)");
  // Here the stem plant did find a place and was dropped afterwards, with `keep` at 0, so the
  // filters are named and not the bound.
  PlantField filtered;
  filtered.grass.positions.Append({});
  filtered.grass.keep.Append(1);
  filtered.stems.positions.Append({});
  filtered.stems.keep.Append(0);
  EXPECT_EQ(EmptyOutputLine(settings, filtered, data), std::string(kEmpty) + "the distribution filters keep no plant)")
      << "the kept grass plant carries nothing with the grass off";
}

}  // namespace
}  // namespace verdanix::flower
