// Flower counts and grids at their extremes through the real modules: each build finishes; one beyond the
// output budget or a plant ceiling allocates nothing of its parts and names the setting on the console; a
// grid held at its ceiling, a grid without polygons and a count of 0 each say so.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "flower_every_part.h"
#include "flower/flower_params.h"
#include "flower/grass.h"
#include "host/allocator.h"
#include "host/console.h"
#include "host/evaluation.h"
#include "host/plugin_objects.h"
#include "modules/loaded_modules_fixture.h"

namespace verdanix {
namespace {


enum class Base { kEveryPart, kStemsAndBranches, kOneGrassBlade };

enum class Outcome {
  kRefused,     // an empty null object; the line says "nothing is built" and names the setting
  kHeld,        // polygons; the line names the setting and its ceiling
  kNoPolygons,  // no polygons; the line names the setting
};

struct Case {
  Base base;
  const char* name;
  std::int32_t id;
  std::int32_t value;
  Outcome outcome;
};

const Case kCases[] = {
    {Base::kStemsAndBranches, "FLOWER_BRANCH_COUNT", FLOWER_BRANCH_COUNT, INT_MAX, Outcome::kRefused},
    {Base::kEveryPart, "FLOWER_BRANCH_COUNT", FLOWER_BRANCH_COUNT, INT_MAX, Outcome::kRefused},
    {Base::kEveryPart, "FLOWER_SEPAL_COUNT", FLOWER_SEPAL_COUNT, INT_MAX, Outcome::kRefused},
    {Base::kEveryPart, "FLOWER_PETAL_COUNT", FLOWER_PETAL_COUNT, INT_MAX, Outcome::kRefused},
    {Base::kEveryPart, "FLOWER_LEAF_COUNT", FLOWER_LEAF_COUNT, INT_MAX, Outcome::kRefused},
    {Base::kEveryPart, "FLOWER_BRANCH_LEAF_COUNT", FLOWER_BRANCH_LEAF_COUNT, INT_MAX, Outcome::kRefused},
    {Base::kEveryPart, "FLOWER_BRANCH_PETAL_COUNT", FLOWER_BRANCH_PETAL_COUNT, INT_MAX, Outcome::kRefused},
    {Base::kEveryPart, "FLOWER_SUBBRANCH_COUNT", FLOWER_SUBBRANCH_COUNT, INT_MAX, Outcome::kRefused},
    {Base::kEveryPart, "FLOWER_BRANCH_PER_NODE", FLOWER_BRANCH_PER_NODE, INT_MAX, Outcome::kRefused},
    {Base::kEveryPart, "FLOWER_SUBBRANCH_PER_NODE", FLOWER_SUBBRANCH_PER_NODE, INT_MAX, Outcome::kRefused},
    {Base::kEveryPart, "FLOWER_BLADES_PER_STEM", FLOWER_BLADES_PER_STEM, INT_MAX, Outcome::kRefused},
    {Base::kEveryPart, "FLOWER_FILAMENT_COUNT", FLOWER_FILAMENT_COUNT, INT_MAX, Outcome::kRefused},
    {Base::kEveryPart, "FLOWER_BRANCH_FILAMENT_COUNT", FLOWER_BRANCH_FILAMENT_COUNT, INT_MAX, Outcome::kRefused},
    {Base::kEveryPart, "FLOWER_LEAF_PER_NODE", FLOWER_LEAF_PER_NODE, INT_MAX, Outcome::kRefused},
    {Base::kEveryPart, "FLOWER_BRANCH_LEAF_PER_NODE", FLOWER_BRANCH_LEAF_PER_NODE, INT_MAX, Outcome::kRefused},
    {Base::kEveryPart, "FLOWER_STEM_PLANT_COUNT", FLOWER_STEM_PLANT_COUNT, INT_MAX, Outcome::kRefused},
    {Base::kEveryPart, "FLOWER_COUNT_MULTIPLIER", FLOWER_COUNT_MULTIPLIER, INT_MAX, Outcome::kRefused},
    {Base::kOneGrassBlade, "FLOWER_GRASS1_WIDTH_SEGMENTS", FLOWER_GRASS1_WIDTH_SEGMENTS, INT_MAX, Outcome::kHeld},
    {Base::kOneGrassBlade, "FLOWER_GRASS1_WIDTH_SEGMENTS", FLOWER_GRASS1_WIDTH_SEGMENTS, 5000, Outcome::kHeld},
    {Base::kOneGrassBlade, "FLOWER_GRASS1_WIDTH_SEGMENTS", FLOWER_GRASS1_WIDTH_SEGMENTS, 0, Outcome::kNoPolygons},
    {Base::kOneGrassBlade, "FLOWER_GRASS1_WIDTH_SEGMENTS", FLOWER_GRASS1_WIDTH_SEGMENTS, INT_MIN, Outcome::kNoPolygons},
    {Base::kOneGrassBlade, "FLOWER_COUNT", FLOWER_COUNT, 0, Outcome::kNoPolygons},
};

class FlowerExtremeCounts : public testing::LoadedModules<> {
 protected:
  host::BaseObject* NewFlower(Base base) {
    host::BaseObject* flower = document_->InsertObject(host::AllocObject(ID_FLOWER_OBJECT));
    host::BaseContainer& data = flower->Data();
    if (base == Base::kEveryPart) testing::TurnEveryFlowerPartOn(data);
    if (base == Base::kStemsAndBranches) {
      data.SetBool(FLOWER_GRASS1_ENABLED, false);
      data.SetBool(FLOWER_STEM_ENABLED, true);
      data.SetBool(FLOWER_BRANCH_ENABLED, true);
    }
    if (base == Base::kOneGrassBlade) data.SetInt32(FLOWER_COUNT, 1);
    return flower;
  }

  static std::string LineNaming(const std::string& name) {
    for (const std::string& line : host::ConsoleLines()) {
      if (line.rfind("Bloomweave: ", 0) == 0 && line.find(name) != std::string::npos) return line;
    }
    return {};
  }

  static std::int32_t PolygonsOf(const host::BaseObject& output) {
    return output.GetType() == host::HOST_POLYGON_OBJECT
               ? static_cast<const host::PolygonObject&>(output).GetPolygonCount()
               : 0;
  }
};

TEST_F(FlowerExtremeCounts, EveryBuildFinishesAndSaysWhyItsOutputIsLessThanAskedFor) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.name << " = " << c.value);
    document_ = std::make_unique<host::BaseDocument>();
    host::BaseObject* flower = NewFlower(c.base);
    flower->Data().SetInt32(c.id, c.value);
    host::ClearConsole();
    const std::int64_t allocationsBefore = host::GetAllocatorStats().allocations;
    ASSERT_TRUE(host::EvaluateDocument(*document_));
    const std::int64_t allocations = host::GetAllocatorStats().allocations - allocationsBefore;
    const host::BaseObject* output = flower->GetCache();
    ASSERT_NE(output, nullptr);
    const std::string line = LineNaming(c.name);
    ASSERT_NE(line, "") << "no line names the setting";
    switch (c.outcome) {
      case Outcome::kRefused:
        EXPECT_EQ(output->GetType(), host::HOST_NULL_OBJECT);
        EXPECT_NE(line.find("nothing is built"), std::string::npos) << line;
        EXPECT_NE(line.find(" is " + std::to_string(c.value) + ")"), std::string::npos) << line;
        // Refused before anything is allocated: no list of the flower's parts, no sampled profile curve.
        EXPECT_EQ(allocations, 0);
        break;
      case Outcome::kHeld:
        EXPECT_GT(PolygonsOf(*output), 0);
        EXPECT_NE(line.find("beyond its ceiling of 4096"), std::string::npos) << line;
        break;
      case Outcome::kNoPolygons:
        EXPECT_EQ(PolygonsOf(*output), 0);
        EXPECT_NE(line.find(" is " + std::to_string(c.value)), std::string::npos) << line;
        break;
    }
  }
}

// The count a refused build is held to sees a build's allocations: the smallest flower makes some.
TEST_F(FlowerExtremeCounts, TheSmallestFlowerMakesAllocationsWhereARefusedBuildMakesNone) {
  host::BaseObject* flower = NewFlower(Base::kOneGrassBlade);
  const std::int64_t allocationsBefore = host::GetAllocatorStats().allocations;
  ASSERT_TRUE(host::EvaluateDocument(*document_));
  EXPECT_GT(PolygonsOf(*flower->GetCache()), 0);
  EXPECT_GT(host::GetAllocatorStats().allocations - allocationsBefore, 0);
}

}  // namespace
}  // namespace verdanix
