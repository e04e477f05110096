// Every flower preset button pressed on a new flower object of the modules loaded from the plug-in folder,
// then the document evaluated as a user's would be: each preset gives a polygon mesh with polygons, finite
// points and polygon corners among its points.
#include <gtest/gtest.h>

#include <string>

#include "flower/flower_preset_buttons.h"
#include "flower/grass.h"
#include "host/button_press.h"
#include "host/evaluation.h"
#include "host/plugin_objects.h"
#include "modules/loaded_modules_fixture.h"
#include "verdanix/flower/sound_polygons.h"

namespace verdanix {
namespace {

using FlowerPresetModule = testing::LoadedModules<::testing::TestWithParam<int>>;

TEST_P(FlowerPresetModule, BuildsFinitePolygonsWithCornersAmongThePoints) {
  const FlowerPresetButton& button = FlowerPresetButtons()[GetParam()];
  const std::string name(button.name);
  host::BaseObject* flower = document_->InsertObject(host::AllocObject(ID_FLOWER_OBJECT));
  ASSERT_NE(flower, nullptr);
  ASSERT_TRUE(host::PressButton(*flower, button.id)) << name;
  EXPECT_EQ(flower->GetName(), button.objectName) << "the press went through the loaded module";
  ASSERT_TRUE(host::EvaluateDocument(*document_)) << name;

  const host::BaseObject* output = flower->GetCache();
  ASSERT_NE(output, nullptr) << name;
  ASSERT_EQ(output->GetType(), host::HOST_POLYGON_OBJECT) << name;
  const auto& mesh = static_cast<const host::PolygonObject&>(*output);
  EXPECT_GT(mesh.GetPolygonCount(), 0) << name;
  testing::ExpectSoundPolygons(mesh, name);
}

INSTANTIATE_TEST_SUITE_P(EveryPresetButton, FlowerPresetModule, ::testing::Range(0, kFlowerPresetCount));

}  // namespace
}  // namespace verdanix
