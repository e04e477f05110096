// The tree pack's dialog: its layout and the initial values from the two state files.
#include "main_dialog.h"
#include "tree_pack_command.h"

#include <gtest/gtest.h>

#include "sylvanset1/tree_pack_fixture.h"
#include "tree_pack_ids.h"
#include "support/module_file.h"

namespace sylvanset1 {
namespace {

// Fixture on top of the pack's fixture. It holds one dialog built over TreePack(), so a test can
// open the same object several times and see what a later opening resets.
class TreePackDialog : public TreePackFixture {
 protected:
  // Opens with EXPECT_TRUE because gtest's ASSERT macros return without a value and cannot be used
  // in a function that returns a reference. After a failed opening the caller therefore still gets
  // Root().
  const host::DialogGadget& Open() {
    EXPECT_TRUE(dialog.Open(host::HOST_DIALOG_NON_MODAL, ID_TREE_PACK_COMMAND, -1, -1, 400, 200, 0));
    return dialog.Root();
  }
  std::int32_t Count(host::GadgetKind kind) const {
    std::int32_t n = 0;
    for (const host::DialogGadget* g : dialog.Gadgets()) n += g->kind == kind ? 1 : 0;
    return n;
  }
  // Gives nullopt when GetInt32 reports that it has no value, so a test can tell a gadget that was
  // left unset from one set to 0.
  std::optional<std::int32_t> Value(std::int32_t id) const {
    std::int32_t value = 0;
    if (!dialog.GetInt32(id, value)) return std::nullopt;
    return value;
  }
  sylvanset::MainDialog dialog{TreePack()};
};

// No thumbnail is written before the dialog opens, so hasImage has to be false on every button
// while the counts and sizes stay complete.
TEST_F(TreePackDialog, EveryImageMissingStillGivesEveryButtonAndLabel) {
  Open();
  EXPECT_EQ(dialog.GetTitle(), "Verdanix Sylvan Set 1: Timber Stands");
  std::int32_t buttons = 0;
  std::int32_t labels = 0;
  for (const host::DialogGadget* g : dialog.Gadgets()) {
    if (g->kind == host::GadgetKind::kCustomGui) {
      ++buttons;
      EXPECT_EQ(g->customGuiType, host::ID_HOST_BITMAP_BUTTON_GUI);
      EXPECT_EQ(g->text, "tester");
      EXPECT_EQ(g->width, 100);
      EXPECT_EQ(g->height, 100);
      EXPECT_FALSE(g->hasImage);
    }
    // The lower bound on the id leaves static texts with smaller ids out of the label count.
    if (g->kind == host::GadgetKind::kStaticText && g->id >= PACK_PRESET_LABELS) ++labels;
  }
  EXPECT_EQ(buttons, 1 + 3 * kPackSpeciesCount);  // the title image and the three pages' buttons
  EXPECT_EQ(labels, 3 * kPackSpeciesCount);
  // The title image is a bitmap button like the presets and differs from them here in having no
  // border.
  EXPECT_FALSE(dialog.FindGadget(PACK_TITLE_IMAGE)->settings.GetBool(host::ID_HOST_BITMAP_BUTTON_BORDER));
  EXPECT_TRUE(dialog.FindGadget(PACK_PRESET_BUTTONS)->settings.GetBool(host::ID_HOST_BITMAP_BUTTON_BORDER));
}

TEST_F(TreePackDialog, ButtonsShowTheirThumbnailsUnderTheirLabels) {
  // The files hold plain text, not picture data: the test depends on a file being found under the
  // expected name, not on its being decoded.
  WriteText((folder_ / "res/thumbnails/lowpoly-50.jpg").string(), "jpeg");
  WriteText((folder_ / "res/thumbnails/adult-0.jpg").string(), "jpeg");
  Open();
  // Button ids are 20000 plus 1000 per page plus the species index, so page 2 and index 50 give
  // 22050. The file name uses the same index, counted from 0.
  const host::DialogGadget* last = dialog.FindGadget(22050);
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->hasImage);
  EXPECT_EQ(last->imagePath, ModuleFile(folder_, "res/thumbnails/lowpoly-50.jpg"));
  EXPECT_TRUE(dialog.FindGadget(20000)->hasImage);
  // First button of the second page, for which no file was written: a thumbnail on one page must
  // not show on another.
  EXPECT_FALSE(dialog.FindGadget(21000)->hasImage);

  // Labels carry the same ids on all three pages; each sits in its cell beside its button.
  const host::DialogGadget& tabs = *dialog.FindGadget(PACK_PAGE_TABS);
  ASSERT_EQ(tabs.children.size(), 3u);
  const char* titles[] = {"Adult Trees", "Young Trees", "LowPoly Trees"};
  for (std::size_t page = 0; page < 3; ++page) {
    EXPECT_EQ(tabs.children[page]->text, titles[page]);
    // The grid lies two levels below its page, the page's first child being a wrapper around it.
    const host::DialogGadget& grid = *tabs.children[page]->children[0]->children[0];
    ASSERT_EQ(grid.children.size(), static_cast<std::size_t>(kPackSpeciesCount));
    const host::DialogGadget& cell = *grid.children[50];
    // Cell 50 has button ids 20050, 21050 and 22050 on the three pages, while its label id stays
    // 30050. The label text counts from 1 and has at least two digits: index 50 reads "51-" and
    // index 0 reads "01-".
    EXPECT_EQ(cell.children[0]->id, std::int32_t(20050 + 1000 * page));
    EXPECT_EQ(cell.children[1]->id, 30050);
    EXPECT_EQ(cell.children[1]->text, "51-Filamentia");
    EXPECT_EQ(grid.children[0]->children[1]->text, "01-Abies Grandis");
  }
}

TEST_F(TreePackDialog, StateFilesSetTheEngineAndTheCreationMode) {
  WriteText(PresetsPath("engine.txt"), "3");
  WriteText(PresetsPath("creation.txt"), "1");
  Open();
  // The helper's optional is compared with a plain number, so an unset gadget fails here just as a
  // wrong number does.
  ASSERT_EQ(Value(PACK_RENDER_ENGINE), 3);
  EXPECT_EQ(dialog.FindGadget(PACK_RENDER_ENGINE)->EntryText(3), "Redshift");
  ASSERT_EQ(Value(PACK_CREATION_MODE), 1);
  EXPECT_EQ(dialog.FindGadget(PACK_CREATION_MODE)->kind, host::GadgetKind::kComboBox);
  EXPECT_EQ(dialog.FindGadget(PACK_CREATION_MODE)->EntryText(1), "Modify Selected Tree");
}

// Runs a table of file contents against the values the gadgets take. nullopt stands for a missing
// file on the input side and for an unset gadget on the expected side.
TEST_F(TreePackDialog, StateFileCases) {
  struct Case {
    const char* name;
    std::optional<std::string> engine;
    std::optional<std::string> creation;
    std::optional<std::int32_t> engineValue;
    std::optional<std::int32_t> creationValue;
  };
  // The engine file is the gate: when it is missing or rejected, creation stays unset although its
  // own file holds "1". An empty engine file passes the gate and counts as 0.
  const Case cases[] = {
      {"engine missing leaves creation unread", std::nullopt, "1", std::nullopt, std::nullopt},
      {"empty engine file completes", "", "1", 0, 1},
      {"a value outside the entries is kept", "7", "0", 7, 0},
      {"creation missing", "2", std::nullopt, 2, std::nullopt},
      {"an oversized file is not a state file", std::string(64, '1'), "1", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    // Both files are removed first because the cases share one folder; otherwise a file from the
    // case before would stand in for one that should be missing.
    std::filesystem::remove(PresetsPath("engine.txt"));
    std::filesystem::remove(PresetsPath("creation.txt"));
    if (c.engine) WriteText(PresetsPath("engine.txt"), *c.engine);
    if (c.creation) WriteText(PresetsPath("creation.txt"), *c.creation);
    // The same dialog is opened again for each case, so values must not survive an opening:
    // "creation missing" expects nullopt right after a case that had set 0.
    Open();
    EXPECT_EQ(Value(PACK_RENDER_ENGINE), c.engineValue) << c.name;
    EXPECT_EQ(Value(PACK_CREATION_MODE), c.creationValue) << c.name;
  }
}

TEST_F(TreePackDialog, TheLeafCountOpensAtOneWithinOneToThreeAndTheSeasonOnSummer) {
  WriteText(PresetsPath("engine.txt"), "0");
  Open();
  // Moves both gadgets off their initial values, so the checks after the second opening prove that
  // opening resets them and does not keep the last choice.
  dialog.SetGadgetValue(PACK_LEAF_COUNT, 3);
  dialog.SetGadgetValue(PACK_SEASON, 2);
  Open();
  const host::DialogGadget& count = *dialog.FindGadget(PACK_LEAF_COUNT);
  EXPECT_EQ(count.value, 1);
  EXPECT_EQ(count.minimum, 1);
  EXPECT_EQ(count.maximum, 3);
  EXPECT_EQ(Value(PACK_SEASON), kPackSeasonSummer);
  EXPECT_EQ(dialog.FindGadget(PACK_SEASON)->EntryText(2), "Fall");
  EXPECT_EQ(dialog.OpenCount(), 2);
}

}  // namespace
}  // namespace sylvanset1
