// The dialog's layout: every gadget with its id, flags and size, top to bottom.
#include <initializer_list>
#include <string>

#include "main_dialog.h"
#include "thumbnail_button.h"
#include "tree_pack_ids.h"
#include "tree_species_labels.h"

namespace sylvanset1 {
namespace {

using host::HOST_LAYOUT_CENTER;
using host::HOST_LAYOUT_FILL_HEIGHT;
using host::HOST_LAYOUT_FILL_WIDTH;
using host::HOST_LAYOUT_LEFT;

constexpr std::int32_t kGroupFlagsTitled = 1;
constexpr std::int32_t kTitledBorder = 5;
constexpr std::int32_t kBorderSpace = 10;
constexpr std::int32_t kTabType = 0;
constexpr std::int32_t kScrollFlags = 68;
constexpr std::int32_t kPageHeight = 300;
constexpr std::int32_t kTitleBorder = 0;
constexpr std::int32_t kThumbnailBorder = 4;

// One tab of thumbnails. Its button ids run from firstButton for PACK_SPECIES_COUNT ids, and these
// ranges must not overlap between pages, since Command finds the clicked preset from the button id
// alone.
struct PresetPage {
  std::int32_t pageId;
  const char* tabTitle;
  std::int32_t scrollId;
  std::int32_t gridWidth;
  std::int32_t firstButton;
  const char* imagePrefix;
};

// The tabs appear in this order.
constexpr PresetPage kPages[] = {
    {PACK_PRESET_PAGE, "Adult Trees", PACK_PRESET_SCROLL, 200, PACK_PRESET_BUTTONS, "adult-"},
    {PACK_YOUNG_PAGE, "Young Trees", PACK_YOUNG_SCROLL, 0, PACK_YOUNG_BUTTONS, "young-"},
    {PACK_LOWPOLY_PAGE, "LowPoly Trees", PACK_LOWPOLY_SCROLL, 0, PACK_LOWPOLY_BUTTONS, "lowpoly-"},
};

// A combo box whose entries take the values 0, 1, 2 ... in order.
void AddCombo(host::GeDialog& dialog, std::int32_t id, std::int32_t width, std::initializer_list<const char*> entries) {
  dialog.AddComboBox(id, HOST_LAYOUT_LEFT, width, 10);
  // An entry's value is its position, so inserting or reordering entries changes the number that
  // the commands read back.
  std::int32_t value = 0;
  for (const char* entry : entries) dialog.AddChild(id, value++, entry);
}

void AddTitle(host::GeDialog& dialog) {
  dialog.GroupBegin(PACK_TITLE_GROUP, HOST_LAYOUT_FILL_WIDTH, 1, 1, "Title", kGroupFlagsTitled, 0, 0);
  dialog.GroupBorderSpace(0, 0, 0, 0);
  sylvanset::AddThumbnailButton(dialog, PACK_TITLE_IMAGE, "title.jpg", kTitleBorder);
  dialog.GroupEnd();
}

void AddCreationOptions(host::GeDialog& dialog) {
  dialog.GroupBegin(PACK_CREATION_GROUP, HOST_LAYOUT_FILL_WIDTH, 1, 1, "Creation Options", kGroupFlagsTitled, 0, 0);
  dialog.GroupBorder(kTitledBorder);
  dialog.GroupBorderSpace(kBorderSpace, kBorderSpace, kBorderSpace, kBorderSpace);
  dialog.GroupBegin(PACK_CREATION_ROW, HOST_LAYOUT_LEFT, 2, 1, "Creation Options", 0, 0, 0);
  dialog.AddStaticText(PACK_CREATION_LABEL, HOST_LAYOUT_CENTER, 150, 10, "Creation Mode", 0);
  // Creating gets 0 and modifying gets 1; RememberCreationMode compares the value with
  // PACK_MODIFY_SELECTED, so the order here must agree with that constant.
  AddCombo(dialog, PACK_CREATION_MODE, 250, {"Create New Tree", "Modify Selected Tree"});
  dialog.GroupEnd();
  dialog.GroupEnd();
}

// Nests the page, a scroll area, a grid three columns wide and one cell per species, each cell
// holding a thumbnail above its label.
void AddPresetPage(host::GeDialog& dialog, const PresetPage& page) {
  dialog.GroupBegin(page.pageId, HOST_LAYOUT_FILL_WIDTH, 1, 0, page.tabTitle, 0, 0, kPageHeight);
  dialog.ScrollGroupBegin(page.scrollId, HOST_LAYOUT_FILL_WIDTH, kScrollFlags, 0, kPageHeight);
  // The grid, cell and label ids are the same on all three pages; only the page, scroll and
  // thumbnail ids tell the pages apart.
  dialog.GroupBegin(PACK_BUTTON_GRID, HOST_LAYOUT_LEFT, 3, 1, "MyButtonGroup", 0, page.gridWidth, 0);
  for (std::int32_t i = 0; i < PACK_SPECIES_COUNT; ++i) {
    dialog.GroupBegin(PACK_PRESET_CELLS + i, HOST_LAYOUT_LEFT, 1, 2, "MyButtonSubGroup", 0, 0, 0);
    // The index picks both the button id and the image: on the adult page i = 0 gives
    // PACK_PRESET_BUTTONS and "adult-0.jpg", i = 7 gives the id seven higher and "adult-7.jpg".
    sylvanset::AddThumbnailButton(dialog, page.firstButton + i, page.imagePrefix + std::to_string(i) + ".jpg",
                                  kThumbnailBorder);
    // The label depends on the index alone, so an index must stand for the same species on every
    // page, and the numbered images must follow that order.
    dialog.AddStaticText(PACK_PRESET_LABELS + i, HOST_LAYOUT_CENTER, 0, 0, std::string(SpeciesLabel(i)), 0);
    dialog.GroupEnd();
  }
  // The cells were closed inside the loop; these three calls close the grid, the scroll area and
  // the page, innermost first.
  dialog.GroupEnd();
  dialog.GroupEnd();
  dialog.GroupEnd();
}

void AddMaterialOptions(host::GeDialog& dialog) {
  dialog.GroupBegin(PACK_MATERIALS_GROUP, HOST_LAYOUT_FILL_WIDTH, 2, 2, "Materials", kGroupFlagsTitled, 0, 50);
  dialog.GroupBorder(kTitledBorder);
  dialog.GroupBorderSpace(kBorderSpace, kBorderSpace, kBorderSpace, kBorderSpace);

  dialog.GroupBegin(PACK_ENGINE_ROW, HOST_LAYOUT_LEFT, 2, 1, "Add Materials Group", 0, 0, 0);
  dialog.AddStaticText(PACK_ENGINE_LABEL, HOST_LAYOUT_CENTER, 150, 15, "Render Engine", 0);
  // The values run from 0 for Cinema 4D to 5 for VRay, and the material command passes the chosen
  // one on as the engine number, so the order matters.
  AddCombo(dialog, PACK_RENDER_ENGINE, 100, {"Cinema 4D", "Octane", "Arnold", "Redshift", "Corona", "VRay"});
  dialog.GroupEnd();

  dialog.GroupBegin(PACK_SEASON_ROW, HOST_LAYOUT_LEFT, 2, 1, "Select Season Group", 0, 0, 0);
  dialog.AddStaticText(PACK_SEASON_LABEL, HOST_LAYOUT_CENTER, 150, 15, "Select Season", 0);
  AddCombo(dialog, PACK_SEASON, 100, {"Spring", "Summer", "Fall"});
  // The season starts on summer at every opening, so that a material build without a choice names
  // images that exist.
  dialog.SetInt32(PACK_SEASON, PACK_SEASON_SUMMER);
  dialog.GroupEnd();

  dialog.GroupBegin(PACK_LEAF_COUNT_ROW, HOST_LAYOUT_FILL_WIDTH, 3, 1, "Leaf Material Count", 0, 0, 0);
  dialog.AddStaticText(PACK_LEAF_COUNT_LABEL, HOST_LAYOUT_CENTER, 200, 15, "Leaf Material Count", 0);
  dialog.AddEditNumberArrows(PACK_LEAF_COUNT, HOST_LAYOUT_FILL_WIDTH, 50, 15);
  // Starts at 1 and runs from 1 to 3 in steps of 1. The material command clamps the count again to
  // its own limits, so a wider range here has no effect beyond them.
  dialog.SetInt32(PACK_LEAF_COUNT, 1, 1, 3, 1);
  dialog.GroupEnd();

  dialog.AddButton(PACK_ADD_MATERIALS, HOST_LAYOUT_FILL_WIDTH, 0, 10, "Add Materials To Selected Tree");
  dialog.AddButton(PACK_REMOVE_UNUSED_MATERIALS, HOST_LAYOUT_LEFT, 0, 0, "Remove Unused Materials");
  dialog.GroupEnd();
}

}  // namespace

// The calls run in the order the sections appear in the window.
bool MainDialog::CreateLayout() {
  SetTitle("Verdanix Sylvan Set 1: Timber Stands");
  AddTitle(*this);
  AddCreationOptions(*this);
  // The tab group must stay open while the pages are added, because each page becomes a tab by
  // being its direct child; the material options come after GroupEnd and so stay visible under
  // every tab.
  TabGroupBegin(PACK_PAGE_TABS, HOST_LAYOUT_FILL_HEIGHT, kTabType);
  for (const PresetPage& page : kPages) AddPresetPage(*this, page);
  GroupEnd();
  AddMaterialOptions(*this);
  return true;
}

}  // namespace sylvanset1
