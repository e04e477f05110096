// The loaded modules find their pictures in the plug-in folder: every generator and command registers
// with its icon, and every bitmap request of a title or preset button hands over a loaded image.
#include <gtest/gtest.h>

#include <filesystem>

#include "flower/flower_params.h"
#include "flower/flower_preset_buttons.h"
#include "flower/grass.h"
#include "generators.h"
#include "host/bitmap.h"
#include "host/command_data.h"
#include "host/dialog.h"
#include "host/messages.h"
#include "host/plugin_objects.h"
#include "modules/loaded_modules_fixture.h"
#include "rock/rock.h"
#include "rock/rock_params.h"
#include "scatter/qv_scatter.h"
#include "scatter/scatter_params.h"
#include "shrub_pack_ids.h"
#include "tree/tree_params.h"
#include "tree/tree_preset_table.h"
#include "tree/verdanix.h"
#include "tree_pack_ids.h"

namespace verdanix {
namespace {

using ModuleImagesLoaded = testing::LoadedModules<>;

// The object answers by filling in request.bitmap, so a message it does not handle leaves the null
// set here and gives false, as does a bitmap that did not load.
bool RequestLoads(host::BaseObject& object, std::int32_t id) {
  host::GetBitmapMessage request{host::DescId{id}, nullptr};
  host::SendObjectMessage(object, host::HOST_MSG_GET_BITMAP, &request);
  return request.bitmap != nullptr && request.bitmap->Loaded();
}

TEST_F(ModuleImagesLoaded, EveryGeneratorAndCommandRegistersWithItsIcon) {
  int checked = 0;
  for (const host::PluginRecord& record : host::RegisteredPlugins()) {
    // Other kinds of plug-in record are passed over and do not count towards the total below.
    if (record.type != host::HOST_PLUGIN_TYPE_OBJECT && record.type != host::HOST_PLUGIN_TYPE_COMMAND) continue;
    EXPECT_FALSE(record.iconPath.empty()) << record.name;
    EXPECT_TRUE(std::filesystem::is_regular_file(record.iconPath)) << record.iconPath;
    ++checked;
  }
  // Without this count the test would pass on an empty registry, because the loop would check
  // nothing. It also fails when a generator is in the list but not registered.
  EXPECT_EQ(checked, static_cast<int>(Generators().size()) + 2);  // the generators and the two pack commands
}

TEST_F(ModuleImagesLoaded, TitleAndPresetButtonRequestsHandOverLoadedImages) {
  struct Case {
    std::int32_t object;
    std::int32_t title;
  };
  for (const Case& c : {Case{ID_TREE_OBJECT, TREE_TITLE_IMAGE}, Case{ID_FLOWER_OBJECT, FLOWER_TITLE_IMAGE},
                        Case{ID_SCATTER_OBJECT, SCATTER_TITLE_IMAGE}, Case{ID_ROCK_OBJECT, ROCK_TITLE_IMAGE}}) {
    // The object is not put in a document; it has to answer the request on its own.
    std::unique_ptr<host::BaseObject> object = host::AllocObject(c.object);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(RequestLoads(*object, c.title)) << c.object;
  }
}

TEST_F(ModuleImagesLoaded, EveryTreeAndFlowerPresetButtonShowsItsPicture) {
  std::unique_ptr<host::BaseObject> tree = host::AllocObject(ID_TREE_OBJECT);
  std::unique_ptr<host::BaseObject> flower = host::AllocObject(ID_FLOWER_OBJECT);
  ASSERT_NE(tree, nullptr);
  ASSERT_NE(flower, nullptr);
  // One tree and one flower answer all the requests, and the loops follow the preset tables, so a
  // new row is tested without a change here.
  for (const TreePresetRow& row : TreePresetRows()) EXPECT_TRUE(RequestLoads(*tree, row.button)) << row.buttonName;
  for (const FlowerPresetButton& preset : FlowerPresetButtons()) EXPECT_TRUE(RequestLoads(*flower, preset.id)) << preset.name;
}

TEST_F(ModuleImagesLoaded, EveryPackDialogButtonShowsItsPicture) {
  for (std::int32_t command : {1041067, 1050372}) {
    // Running the command has to open the dialog that is then looked up under the same id, so a
    // failure here ends the test.
    ASSERT_TRUE(host::ExecuteCommand(command)) << command;
    const host::GeDialog* dialog = host::FindOpenDialog(command);
    ASSERT_NE(dialog, nullptr) << command;
    int pictures = 0;
    for (const host::DialogGadget* gadget : dialog->Gadgets()) {
      // Only bitmap buttons are checked. One without an image is still counted, so a missing
      // picture fails its own check and not the total as well.
      if (gadget->customGuiType != host::ID_HOST_BITMAP_BUTTON_GUI) continue;
      EXPECT_TRUE(gadget->hasImage) << command << " " << gadget->id << " " << gadget->imagePath;
      ++pictures;
    }
    // the title and the thumbnails: three per tree species, one per shrub
    EXPECT_EQ(pictures, 1 + (command == sylvanset1::ID_TREE_PACK_COMMAND ? 3 * sylvanset1::kPackSpeciesCount
                                                                         : sylvanset2::kPackPresetCount))
        << command;
  }
}

}  // namespace
}  // namespace verdanix
