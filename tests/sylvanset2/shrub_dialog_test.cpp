// The shrub pack's dialog: one page of 51 presets whose thumbnails carry their labels' names, the plant
// wording, no season or leaf count, and "Update Materials".
#include <gtest/gtest.h>

#include "shrub_pack_ids.h"
#include "sylvanset2/shrub_pack_fixture.h"
#include "support/module_file.h"

namespace sylvanset2 {
namespace {

// Checks the dialog by opening it on a pack folder prepared by the test and reading the resulting
// tree of gadgets. Files the dialog should pick up, thumbnails as well as the stored engine and
// creation mode, are written before OpenDialog, since the gadgets are filled from them when it
// opens. The tests find gadgets by id or by position among their parent's children, so they pin
// down the order of the layout as well as its wording.
class ShrubDialog : public ShrubPackFixture {
 protected:
  std::string Thumbnail(const std::string& file) const { return ModuleFile(folder_, "res/thumbnails/" + file); }
};

TEST_F(ShrubDialog, OnePageOfFiftyOneNamedThumbnails) {
  for (const char* file : {"01-Baccharis.jpg", "11-Hydrangea.jpg", "31-Hydrangea.jpg", "51-Lavender.jpg"}) {
    // The content is no real picture: the button counts as having an image once the file is found
    // under the expected name.
    WriteText(Thumbnail(file), "jpeg");
  }
  OpenDialog();
  EXPECT_EQ(dialog.GetTitle(), "Verdanix Sylvan Set 2: Blossom Bushes");
  const host::DialogGadget& tabs = *dialog.FindGadget(PACK_PAGE_TABS);
  ASSERT_EQ(tabs.children.size(), 1u);
  EXPECT_EQ(tabs.children[0]->id, PACK_PRESET_PAGE);
  EXPECT_EQ(tabs.children[0]->text, "Blossom Bushes");
  // The grid sits two levels below the page, so another group around it would break this path.
  const host::DialogGadget& grid = *tabs.children[0]->children[0]->children[0];
  EXPECT_EQ(grid.width, 200);
  ASSERT_EQ(grid.children.size(), static_cast<std::size_t>(kPackPresetCount));

  // Button ids start at 20001 and label ids at 30000, so they differ by one in their last digits:
  // entry 10 has button 20011 and label 30010. The image's file name is the label plus ".jpg".
  struct Case {
    std::size_t entry;
    std::int32_t button;
    const char* image;
    std::int32_t labelId;
    const char* label;
  };
  const Case cases[] = {
      {0, 20001, "01-Baccharis.jpg", 30000, "01-Baccharis"},
      {10, 20011, "11-Hydrangea.jpg", 30010, "11-Hydrangea"},
      {30, 20031, "31-Hydrangea.jpg", 30030, "31-Hydrangea"},
      {50, 20051, "51-Lavender.jpg", 30050, "51-Lavender"},
  };
  for (const Case& c : cases) {
    const host::DialogGadget& cell = *grid.children[c.entry];
    // A cell holds the thumbnail button first and its label second.
    EXPECT_EQ(cell.children[0]->id, c.button);
    EXPECT_TRUE(cell.children[0]->hasImage) << c.image;
    EXPECT_EQ(cell.children[0]->imagePath, Thumbnail(c.image));
    EXPECT_EQ(cell.children[1]->id, c.labelId);
    EXPECT_EQ(cell.children[1]->text, c.label);
  }
  // A thumbnail that is missing leaves its button without an image.
  EXPECT_FALSE(dialog.FindGadget(20002)->hasImage);

  std::int32_t buttons = 0;
  for (const host::DialogGadget* g : dialog.Gadgets()) buttons += g->kind == host::GadgetKind::kCustomGui ? 1 : 0;
  // The title image is the same kind of gadget as the thumbnails, hence 1 + 51 = 52.
  EXPECT_EQ(buttons, 1 + kPackPresetCount);  // the title image and a thumbnail per preset
}

TEST_F(ShrubDialog, NoSeasonNoLeafCountAndNoTreeButtons) {
  OpenDialog();
  // The preset buttons run from 20001 to 20051, so 20000 lies just below them; an extra button at
  // either end of the run should be noticed here.
  for (std::int32_t id : {20000, PACK_PRESET_BUTTONS + kPackPresetCount, 21000, 22000, 11052, 10800, 10810}) {
    EXPECT_EQ(dialog.FindGadget(id), nullptr) << id;
  }
}

TEST_F(ShrubDialog, PlantWordingAndTheMaterialButtonsInOrder) {
  OpenDialog();
  const host::DialogGadget& creation = *dialog.FindGadget(PACK_CREATION_MODE);
  EXPECT_EQ(creation.kind, host::GadgetKind::kComboBox);
  ASSERT_EQ(creation.entries.size(), 2u);
  EXPECT_EQ(creation.EntryText(0), "Create New Plant");
  EXPECT_EQ(creation.EntryText(1), "Modify Selected Plant");

  const host::DialogGadget& materials = *dialog.FindGadget(PACK_MATERIALS_GROUP);
  ASSERT_EQ(materials.children.size(), 4u);
  EXPECT_EQ(materials.children[0]->id, PACK_ENGINE_ROW);
  // An entry's position is the engine number the commands take: entry 5 is VRay, and the add
  // command makes "VA-" materials for engine 5.
  EXPECT_EQ(materials.children[0]->children[1]->EntryText(5), "VRay");
  struct Button {
    std::int32_t id;
    std::int32_t flags;
    std::int32_t height;
    const char* text;
  };
  const Button buttons[] = {
      {10780, host::HOST_LAYOUT_FILL_WIDTH, 10, "Add Materials To Selected Plant"},
      {11070, host::HOST_LAYOUT_LEFT, 0, "Remove Unused Materials"},
      {11080, host::HOST_LAYOUT_LEFT, 0, "Update Materials"},
  };
  for (std::size_t i = 0; i < std::size(buttons); ++i) {
    // Child 0 is the engine row, so the buttons start one place later.
    const host::DialogGadget& button = *materials.children[i + 1];
    EXPECT_EQ(button.kind, host::GadgetKind::kButton);
    EXPECT_EQ(button.id, buttons[i].id);
    EXPECT_EQ(button.flags, buttons[i].flags);
    EXPECT_EQ(button.height, buttons[i].height);
    EXPECT_EQ(button.text, buttons[i].text);
  }
}

TEST_F(ShrubDialog, TheStateFilesOfThisPacksFolderSetTheCombos) {
  // The files hold the entry's position as plain text, so "4" selects engine 4 and the "1" below
  // selects "Modify Selected Plant".
  WriteText(PresetsPath("engine.txt"), "4");
  WriteText(PresetsPath("creation.txt"), "1");
  OpenDialog();
  // Neither -1 is a position in a combo box, so a value that was not filled in cannot pass for a
  // choice.
  std::int32_t engine = -1;
  std::int32_t creation = -1;
  ASSERT_TRUE(dialog.GetInt32(PACK_RENDER_ENGINE, engine));
  ASSERT_TRUE(dialog.GetInt32(PACK_CREATION_MODE, creation));
  EXPECT_EQ(engine, 4);
  EXPECT_EQ(creation, 1);
}

}  // namespace
}  // namespace sylvanset2
