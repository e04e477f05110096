// Every flower preset applied to a new flower object and built by the flower builder with the geometry
// library installed: a polygon object with polygons, finite points and polygon corners among its points.
#include <gtest/gtest.h>

#include <cmath>

#include "flower_preset_expectations.h"
#include "grass/builder/build_flower.h"
#include "grass/flower_param_table.h"
#include "host/document.h"
#include "verdanix/flower_builder/flower_builder_fixture.h"

namespace verdanix {
namespace {

// A new flower object's settings as the parameter register gives them (the profile curves aside).
void WriteNewObjectValues(host::BaseContainer& data) {
  for (const auto table : {FlowerGlobalParams(), FlowerPartParams()}) {
    for (const FlowerParam& p : table) {
      if (p.source != FlowerParamSource::kInitialiser) continue;
      switch (p.type) {
        case FlowerParamType::kBool: data.SetBool(p.id, p.value.x != 0.0); break;
        case FlowerParamType::kInt32: data.SetInt32(p.id, static_cast<std::int32_t>(p.value.x)); break;
        case FlowerParamType::kFloat: data.SetFloat(p.id, p.value.x); break;
        case FlowerParamType::kVector: data.SetVector(p.id, p.value); break;
        default: break;
      }
    }
  }
}

class FlowerPresetBuild : public flower::testing::FlowerBuilderTest, public ::testing::WithParamInterface<int> {};

TEST_P(FlowerPresetBuild, GivesFinitePolygonsWithCornersAmongThePoints) {
  const int number = GetParam();
  const char* name = testing::Preset(number).name;
  host::BaseDocument document;
  host::BaseObject* flower = document.InsertObject(testing::NewFlowerObject());
  WriteNewObjectValues(flower->Data());
  testing::Preset(number).apply(nullptr, *flower);

  const flower::FlowerBuild build = flower::BuildFlower(*flower, document, flower::WindClock{});
  ASSERT_NE(build.object, nullptr) << name;
  ASSERT_EQ(build.object->GetType(), host::HOST_POLYGON_OBJECT) << name;
  const auto& mesh = static_cast<const host::PolygonObject&>(*build.object);
  EXPECT_GT(mesh.GetPolygonCount(), 0) << name;
  for (const host::Vector& p : mesh.Points()) {
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << name;
  }
  const std::int32_t points = mesh.GetPointCount();
  for (const host::Polygon& q : mesh.Polygons()) {
    for (std::int32_t corner : {q.a, q.b, q.c, q.d}) ASSERT_TRUE(corner >= 0 && corner < points) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPreset, FlowerPresetBuild, ::testing::Range(1, 55));

}  // namespace
}  // namespace verdanix
