// The dialog's layout: every gadget with its id, flags and size, top to bottom.
#include <string>

#include "dialog_layout.h"
#include "main_dialog.h"
#include "pack_ids.h"
#include "pack_render_engines.h"
#include "thumbnail_button.h"

namespace sylvanset {
namespace {

using namespace pack_ids;
using host::HOST_LAYOUT_CENTER;
using host::HOST_LAYOUT_FILL_HEIGHT;
using host::HOST_LAYOUT_FILL_WIDTH;
using host::HOST_LAYOUT_LEFT;

constexpr std::int32_t kGroupFlagsTitled = 1;
constexpr std::int32_t kTitledBorder = 5;
constexpr std::int32_t kBorderSpace = 10;
constexpr std::int32_t kTabType = 0;
constexpr std::int32_t kScrollFlags = 68;
// Given to both the page group and the scroll group inside it, so the two stay equally high.
constexpr std::int32_t kPageHeight = 300;
constexpr std::int32_t kTitleBorder = 0;
constexpr std::int32_t kThumbnailBorder = 4;

// A group whose title shows in its frame, with 10 pixels of border space all round.
void BeginFramedGroup(host::GeDialog& dialog, std::int32_t id, std::int32_t columns, std::int32_t rows,
                      const char* title, std::int32_t height) {
  // Leaves the group open: the caller adds the contents and must close it with its own GroupEnd.
  dialog.GroupBegin(id, HOST_LAYOUT_FILL_WIDTH, columns, rows, title, kGroupFlagsTitled, 0, height);
  dialog.GroupBorder(kTitledBorder);
  dialog.GroupBorderSpace(kBorderSpace, kBorderSpace, kBorderSpace, kBorderSpace);
}

void AddTitle(host::GeDialog& dialog) {
  dialog.GroupBegin(PACK_TITLE_GROUP, HOST_LAYOUT_FILL_WIDTH, 1, 1, "Title", kGroupFlagsTitled, 0, 0);
  dialog.GroupBorderSpace(0, 0, 0, 0);
  // The title image uses the same kind of button as the presets, but with a border of 0 and no
  // preset file.
  AddThumbnailButton(dialog, PACK_TITLE_IMAGE, kPackTitleImageFile, kTitleBorder);
  dialog.GroupEnd();
}

void AddCreationOptions(host::GeDialog& dialog, const PackDefinition& pack) {
  BeginFramedGroup(dialog, PACK_CREATION_GROUP, 1, 1, "Creation Options", 0);
  dialog.GroupBegin(PACK_CREATION_ROW, HOST_LAYOUT_LEFT, 2, 1, "Creation Options", 0, 0, 0);
  dialog.AddStaticText(PACK_CREATION_LABEL, HOST_LAYOUT_CENTER, 150, 10, "Creation Mode", 0);
  // Entry positions become the combo's values, which RememberCreationMode compares with
  // PACK_MODIFY_SELECTED, so the pack's entries must keep the order those ids expect.
  AddCombo(dialog, PACK_CREATION_MODE, 250, pack.creationEntries);
  dialog.GroupEnd();
  dialog.GroupEnd();
}

// Nests a page group, a scroll group and a three-column grid, then one cell per preset with its
// thumbnail above its label. Each begin needs its matching GroupEnd, or later gadgets would land
// inside this page.
void AddPresetPage(host::GeDialog& dialog, const PackDefinition& pack, const PresetPage& page) {
  dialog.GroupBegin(page.pageId, HOST_LAYOUT_FILL_WIDTH, 1, 0, page.tabTitle, 0, 0, kPageHeight);
  dialog.ScrollGroupBegin(page.scrollId, HOST_LAYOUT_FILL_WIDTH, kScrollFlags, 0, kPageHeight);
  dialog.GroupBegin(PACK_BUTTON_GRID, HOST_LAYOUT_LEFT, 3, 1, "MyButtonGroup", 0, page.gridWidth, 0);
  // The preset count belongs to the pack, so every page shows the same number of entries.
  for (std::int32_t i = 0; i < pack.presetCount; ++i) {
    // Cell and label ids depend only on the entry and repeat from page to page; the button id is
    // what tells the pages apart.
    dialog.GroupBegin(PACK_PRESET_CELLS + i, HOST_LAYOUT_LEFT, 1, 2, "MyButtonSubGroup", 0, 0, 0);
    // Command later passes this id to presetFile to find the clicked preset. With firstButton at
    // 100, entry 4 is button 104, so the pages' ranges of presetCount ids must not overlap.
    const std::int32_t button = page.firstButton + i;
    AddThumbnailButton(dialog, button, ThumbnailFile(page, pack, i), kThumbnailBorder,
                       pack.presetFile(button).value_or(""));
    dialog.AddStaticText(PACK_PRESET_LABELS + i, HOST_LAYOUT_CENTER, 0, 0, std::string(pack.presetLabel(i)), 0);
    dialog.GroupEnd();
  }
  dialog.GroupEnd();
  dialog.GroupEnd();
  dialog.GroupEnd();
}

void AddMaterialOptions(host::GeDialog& dialog, const PackDefinition& pack) {
  BeginFramedGroup(dialog, PACK_MATERIALS_GROUP, 2, 2, "Materials", 50);
  dialog.GroupBegin(PACK_ENGINE_ROW, HOST_LAYOUT_LEFT, 2, 1, "Add Materials Group", 0, 0, 0);
  dialog.AddStaticText(PACK_ENGINE_LABEL, HOST_LAYOUT_CENTER, 150, 15, "Render Engine", 0);
  // The chosen position is the engine value that InitValues restores from the engine's state file,
  // so reordering the entries changes what a stored digit means.
  AddCombo(dialog, PACK_RENDER_ENGINE, 100, kEngineComboEntries);
  dialog.GroupEnd();

  // The pack's own options come between the engine row and the buttons and are placed in the still
  // open Materials group; a pack without any leaves the pointer null.
  if (pack.addMaterialOptions != nullptr) pack.addMaterialOptions(dialog);
  for (const MaterialButton& button : pack.materialButtons) {
    dialog.AddButton(button.id, button.flags, 0, button.height, button.text);
  }
  dialog.GroupEnd();
}

}  // namespace

// Entry numbers in file names start at 0. With the prefix "summer_" entry 3 gives "summer_3.jpg";
// with no prefix an entry labelled "Oak" gives "Oak.jpg", so the label must then match the file
// name.
std::string ThumbnailFile(const PresetPage& page, const PackDefinition& pack, std::int32_t entry) {
  if (page.imagePrefix == nullptr) return std::string(pack.presetLabel(entry)) + ".jpg";
  return page.imagePrefix + std::to_string(entry) + ".jpg";
}

bool MainDialog::CreateLayout() {
  SetTitle(pack_.title);
  AddTitle(*this);
  AddCreationOptions(*this, pack_);
  // The tab group stays open while the pages are added, which makes each page group one of its
  // tabs.
  TabGroupBegin(PACK_PAGE_TABS, HOST_LAYOUT_FILL_HEIGHT, kTabType);
  for (const PresetPage& page : pack_.pages) AddPresetPage(*this, pack_, page);
  GroupEnd();
  AddMaterialOptions(*this, pack_);
  return true;
}

}  // namespace sylvanset
