// The buttons on the flower generator as it really builds: the wind time each frame's rebuild reaches, and
// part tags for exactly the parts a preset's plants have.
#include <string>
#include <vector>

#include "flower/flower_params.h"
#include "shared/wind_bake_track.h"
#include "verdanix/flower/flower_buttons_fixture.h"

namespace verdanix {
namespace {

TEST_F(FlowerButtons, BakeOfTheRealFlowerKeysTheWindSpeedOncePerFrame) {
  UseRealFlower();
  document->SetMinTime(host::BaseTime::FromFrame(0, 30));
  document->SetMaxTime(host::BaseTime::FromFrame(90, 30));
  flower->Data().SetInt32(FLOWER_COUNT, 3);
  ASSERT_EQ(flower->Data().GetFloat(FLOWER_WIND_SPEED), 0.35);
  EXPECT_TRUE(Press(*flower, FLOWER_BAKE_WIND));
  host::CTrack* track = FindFloatTrack(*flower, FLOWER_BAKED_WIND_TIME);
  ASSERT_NE(track, nullptr);
  const host::CCurve* curve = track->GetCurve(false);
  ASSERT_EQ(curve->GetKeyCount(), 91);
  // Frame 0 restarts the wind time; every later frame's rebuild adds the speed once.
  double expected = 0.0;
  for (std::int32_t f = 0; f <= 90; ++f) {
    EXPECT_DOUBLE_EQ(curve->GetKey(f).value, expected) << f;
    EXPECT_NEAR(curve->GetKey(f).value, 0.35 * f, 1e-9) << f;
    expected += 0.35;
  }
}

TEST_F(FlowerButtons, PresetPressOnTheRealFlowerTagsThePartsItsPlantsHave) {
  UseRealFlower();
  struct Case {
    std::int32_t button;
    std::vector<std::string> tags;
  };
  // Short Cut Grass grows grass blades only; Capitatus flowering stems.
  for (const Case& c : {Case{10604, {"grass1"}}, Case{10633, {}}}) {
    SCOPED_TRACE(c.button);
    host::BaseObject* object = AddFlower();
    Press(*object, c.button);
    const Grass& grass = Instance(*object);
    std::vector<std::string> expected;
    // Newest first: the tags stand in the reverse of the order they are made in.
    const std::vector<std::pair<const char*, bool>> made{
        {"stem", grass.lastBuild.PolygonsOf(flower::Part::kStem) > 0},
        {"grass1", grass.lastBuild.PolygonsOf(flower::Part::kGrass) > 0},
        {"leaf",
         grass.lastBuild.PolygonsOf(flower::Part::kLeaf) + grass.lastBuild.PolygonsOf(flower::Part::kBranchLeaf) > 0},
        {"blade", grass.lastBuild.PolygonsOf(flower::Part::kBlade) > 0},
        {"sepal", grass.lastBuild.PolygonsOf(flower::Part::kSepal) > 0},
        {"petal", grass.lastBuild.PolygonsOf(flower::Part::kPetal) > 0},
        {"stigma", grass.lastBuild.PolygonsOf(flower::Part::kStigma) > 0},
        {"filament", grass.lastBuild.PolygonsOf(flower::Part::kFilament) +
                             grass.lastBuild.PolygonsOf(flower::Part::kBranchFilament) >
                         0},
        {"branch", grass.lastBuild.PolygonsOf(flower::Part::kBranch) > 0},
        {"branchPetal", grass.lastBuild.PolygonsOf(flower::Part::kBranchPetal) > 0},
        {"branchStigma", grass.lastBuild.PolygonsOf(flower::Part::kBranchStigma) > 0},
    };
    for (const auto& [selection, built] : made) {
      if (built) expected.insert(expected.begin(), selection);
    }
    if (!c.tags.empty()) {
      EXPECT_EQ(expected, c.tags);
    }
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(TextureRestrictions(*object), expected);
  }
  EXPECT_EQ(MaterialNames().size(), 6u);
}

}  // namespace
}  // namespace verdanix
