// Every flower preset applied to a new flower object (holding its defaults) and built by the flower builder with the
// geometry library installed: a polygon object with polygons, finite points and polygon corners among its points.
#include <gtest/gtest.h>

#include <string>

#include "flower_preset_expectations.h"
#include "flower/builder/build_flower.h"
#include "flower/grass.h"
#include "host/document.h"
#include "host/plugin_objects.h"
#include "verdanix/flower/builder/flower_builder_fixture.h"
#include "verdanix/flower/sound_polygons.h"

namespace verdanix {
namespace {

class FlowerPresetBuild : public flower::testing::FlowerBuilderTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    FlowerBuilderTest::SetUp();
    ASSERT_TRUE(host::RegisterObjectPlugin(ID_FLOWER_OBJECT, "Bloomweave", host::HOST_OBJECT_GENERATOR, &Grass::Alloc,
                                           "ograss", nullptr, 0));
  }
};

TEST_P(FlowerPresetBuild, GivesFinitePolygonsWithCornersAmongThePoints) {
  const int number = GetParam();
  const std::string name(testing::Preset(number).name);
  host::BaseDocument document;
  host::BaseObject* flower = document.InsertObject(host::AllocObject(ID_FLOWER_OBJECT));
  ASSERT_NE(flower, nullptr);
  ApplyFlowerPreset(*testing::Preset(number).values, *flower);

  const flower::FlowerBuild build = flower::BuildFlower(*flower, document, flower::WindClock{}, flower::FlowerBuildRecord{});
  ASSERT_NE(build.object, nullptr) << name;
  ASSERT_EQ(build.object->GetType(), host::HOST_POLYGON_OBJECT) << name;
  const auto& mesh = static_cast<const host::PolygonObject&>(*build.object);
  EXPECT_GT(mesh.GetPolygonCount(), 0) << name;
  testing::ExpectSoundPolygons(mesh, name);
}

INSTANTIATE_TEST_SUITE_P(EveryPreset, FlowerPresetBuild, ::testing::Range(1, static_cast<int>(FlowerPresetButtons().size()) + 1));

}  // namespace
}  // namespace verdanix
