// The flower generator built end to end through the real modules: plants with every part on, in the wind
// of both modes, give one sound mesh whose part selections cover every polygon exactly once.
#include <gtest/gtest.h>

#include <vector>

#include "flower_every_part.h"
#include "flower/flower_params.h"
#include "flower/grass.h"
#include "host/evaluation.h"
#include "host/plugin_objects.h"
#include "host/selection_tag.h"
#include "host/uvw_tag.h"
#include "modules/loaded_modules_fixture.h"
#include "verdanix/flower/sound_polygons.h"

namespace verdanix {
namespace {

class FlowerOutputModule : public testing::LoadedModules<> {
 protected:
  // Every polygon index in range, every point finite, one UVW entry per polygon, and the selections
  // "grass1" to "branchPetal" (without "grass2") cover each polygon exactly once.
  static void ExpectSoundFlowerMesh(const host::BaseObject& object) {
    ASSERT_EQ(object.GetType(), host::HOST_POLYGON_OBJECT);
    const auto& mesh = static_cast<const host::PolygonObject&>(object);
    testing::ExpectSoundPolygons(mesh, "the flower mesh");
    std::vector<int> covered(static_cast<std::size_t>(mesh.GetPolygonCount()), 0);
    bool uvw = false;
    for (const auto& tag : mesh.Tags()) {
      if (tag->GetType() == host::HOST_UVW_TAG) {
        uvw = true;
        EXPECT_EQ(static_cast<const host::UVWTag&>(*tag).GetPolygonCount(), mesh.GetPolygonCount());
      }
      if (tag->GetType() != host::HOST_POLYGON_SELECTION_TAG || tag->GetName() == "grass2") continue;
      for (std::int32_t i : static_cast<const host::SelectionTag&>(*tag).Selected()) ++covered.at(i);
    }
    EXPECT_TRUE(uvw);
    for (std::size_t i = 0; i < covered.size(); ++i) ASSERT_EQ(covered[i], 1) << "polygon " << i;
  }
};

TEST_F(FlowerOutputModule, PlantsWithEveryPartOnInBothWindModesBuildSoundMeshes) {
  host::BaseObject* flower = document_->InsertObject(host::AllocObject(ID_FLOWER_OBJECT));
  ASSERT_NE(flower, nullptr);
  host::BaseContainer& data = flower->Data();
  testing::TurnEveryFlowerPartOn(data);
  data.SetInt32(FLOWER_STEM_PLANT_COUNT, 2);
  data.SetInt32(FLOWER_COUNT_MULTIPLIER, 3);
  data.SetInt32(FLOWER_SUBBRANCH_COUNT, 2);
  data.SetInt32(FLOWER_SUBBRANCH_PER_NODE, 1);
  data.SetBool(FLOWER_WIND_ANIMATE, true);
  for (bool periodic : {false, true}) {
    data.SetBool(FLOWER_WIND_ALT_MODE, periodic);
    for (std::int32_t frame : {0, 5, 30}) {
      document_->SetTime(host::BaseTime::FromFrame(frame, document_->GetFps()));
      ASSERT_TRUE(host::EvaluateDocument(*document_));
      ASSERT_NE(flower->GetCache(), nullptr);
      ExpectSoundFlowerMesh(*flower->GetCache());
    }
  }
  EXPECT_GT(static_cast<const host::PolygonObject*>(flower->GetCache())->GetPolygonCount(), 0);
}

}  // namespace
}  // namespace verdanix
