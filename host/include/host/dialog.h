// Dialogs without a screen: a GeDialog builds a tree of gadgets in its layout operation, each with an id,
// a kind, flags, a size, a text, combo entries, an integer value (unset until something sets it) and, for
// bitmap buttons, an image. Tests and the host program open dialogs, set gadget values and press gadgets.
//
// This host's choices: several gadgets may share an id; a lookup by id finds the one created first. A
// gadget that was never given a value cannot be read (GetInt32 answers false), and any value set on a
// combo box is kept, also one outside its entries.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/container.h"

namespace host {

class BaseBitmap;

// Dialog types.
constexpr std::int32_t HOST_DIALOG_NON_MODAL = 20;
// Layout flags.
constexpr std::int32_t HOST_LAYOUT_CENTER = 0;
constexpr std::int32_t HOST_LAYOUT_FILL_HEIGHT = 3;
constexpr std::int32_t HOST_LAYOUT_LEFT = 8;
constexpr std::int32_t HOST_LAYOUT_FILL_WIDTH = 56;
// The custom GUI of bitmap buttons, its border setting (bool) and the text the host shows while the
// pointer rests on it (string).
constexpr std::int32_t ID_HOST_BITMAP_BUTTON_GUI = 1000479;
constexpr std::int32_t ID_HOST_BITMAP_BUTTON_BORDER = 1651663986;
constexpr std::int32_t ID_HOST_BITMAP_BUTTON_TOOLTIP = 1651798128;

enum class GadgetKind : std::uint8_t {
  kRoot,
  kGroup,
  kTabGroup,
  kScrollGroup,
  kStaticText,
  kComboBox,
  kNumberArrows,
  kButton,
  kCustomGui,
};

class DialogGadget {
 public:
  GadgetKind kind = GadgetKind::kRoot;
  std::int32_t id = 0;
  std::int32_t flags = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::string text;  // title of a group, text of a static text or button, name of a custom GUI
  // Groups.
  std::int32_t columns = 0;
  std::int32_t rows = 0;
  std::int32_t groupFlags = 0;
  std::int32_t borderStyle = 0;
  std::int32_t borderSpace[4] = {0, 0, 0, 0};  // left, top, right, bottom
  std::int32_t tabType = 0;
  std::int32_t scrollFlags = 0;
  // Combo boxes: entries as (value, text).
  std::vector<std::pair<std::int32_t, std::string>> entries;
  // Values of combo boxes and number fields.
  bool hasValue = false;
  std::int32_t value = 0;
  std::int32_t minimum = std::numeric_limits<std::int32_t>::min();
  std::int32_t maximum = std::numeric_limits<std::int32_t>::max();
  std::int32_t step = 1;
  // Custom GUIs: the GUI type, its settings and, for a bitmap button, the image it shows.
  std::int32_t customGuiType = 0;
  BaseContainer settings;
  bool hasImage = false;
  std::string imagePath;

  std::vector<std::unique_ptr<DialogGadget>> children;

  // A bitmap button shows a copy of `bitmap` from now on; false for a null bitmap.
  bool SetImage(const BaseBitmap* bitmap, bool copy, bool secondState);
  // The text of the entry `value` of a combo box, or "" when there is none.
  std::string EntryText(std::int32_t value) const;
};

class GeDialog {
 public:
  GeDialog();
  virtual ~GeDialog();
  GeDialog(const GeDialog&) = delete;
  GeDialog& operator=(const GeDialog&) = delete;

  // Builds the gadgets; called at every opening. Default: true.
  virtual bool CreateLayout();
  // Fills in values after the layout; called at every opening. Default: true.
  virtual bool InitValues();
  // A gadget was used. Default: true.
  virtual bool Command(std::int32_t id, const BaseContainer& message);
  // A message to the dialog. Default: false (not handled).
  virtual bool Message(const BaseContainer& message, BaseContainer& result);

  // Opens the dialog: a fresh layout, then the initial values. False when the host cannot open it or the
  // layout fails. Opening an open dialog rebuilds it.
  bool Open(std::int32_t dialogType, std::int32_t pluginId, std::int32_t x, std::int32_t y, std::int32_t width,
            std::int32_t height, std::int32_t subId = 0);
  // Reopens the dialog from a saved window layout, as Open does.
  bool RestoreLayout(std::int32_t pluginId, std::int32_t subId, void* layoutData);
  bool Close();
  bool IsOpen() const { return open_; }
  std::int32_t OpenCount() const { return openCount_; }
  std::int32_t DialogType() const { return dialogType_; }
  std::int32_t PluginId() const { return pluginId_; }

  // Layout primitives, used from CreateLayout. A gadget goes into the innermost open group.
  bool SetTitle(const std::string& title);
  const std::string& GetTitle() const { return title_; }
  bool GroupBegin(std::int32_t id, std::int32_t flags, std::int32_t columns, std::int32_t rows,
                  const std::string& title, std::int32_t groupFlags, std::int32_t width = 0, std::int32_t height = 0);
  bool GroupEnd();
  bool GroupBorderSpace(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
  bool GroupBorder(std::int32_t style);
  bool TabGroupBegin(std::int32_t id, std::int32_t flags, std::int32_t tabType);
  bool ScrollGroupBegin(std::int32_t id, std::int32_t flags, std::int32_t scrollFlags, std::int32_t width,
                        std::int32_t height);
  bool AddStaticText(std::int32_t id, std::int32_t flags, std::int32_t width, std::int32_t height,
                     const std::string& text, std::int32_t borderStyle);
  bool AddComboBox(std::int32_t id, std::int32_t flags, std::int32_t width, std::int32_t height);
  // Adds an entry to the combo box `id`.
  bool AddChild(std::int32_t id, std::int32_t value, const std::string& text);
  bool AddEditNumberArrows(std::int32_t id, std::int32_t flags, std::int32_t width, std::int32_t height);
  bool AddButton(std::int32_t id, std::int32_t flags, std::int32_t width, std::int32_t height, const std::string& text);
  // Adds a custom GUI gadget; nullptr when the host refuses it.
  DialogGadget* AddCustomGui(std::int32_t id, std::int32_t guiType, const std::string& name, std::int32_t flags,
                             std::int32_t minWidth, std::int32_t minHeight, const BaseContainer& settings);

  // Values. Setting with limits clamps nothing: the limits are what the gadget's arrows allow.
  bool SetInt32(std::int32_t id, std::int32_t value, std::int32_t minimum = std::numeric_limits<std::int32_t>::min(),
                std::int32_t maximum = std::numeric_limits<std::int32_t>::max(), std::int32_t step = 1);
  // False (and `value` untouched) when there is no such gadget or it holds no value.
  bool GetInt32(std::int32_t id, std::int32_t& value) const;

  // Inspection: the gadget tree, and the gadget of `id` created first.
  const DialogGadget& Root() const { return root_; }
  const DialogGadget* FindGadget(std::int32_t id) const;
  // Every gadget in creation order.
  const std::vector<DialogGadget*>& Gadgets() const { return created_; }

  // What a user does: sets a gadget's value (no command follows; false when the dialog is not open or has
  // no such gadget), or uses a gadget: its command runs and its result is answered (false when the dialog
  // is not open). PressGadget delivers ids that no gadget carries too, as the host delivers such commands.
  bool SetGadgetValue(std::int32_t id, std::int32_t value);
  bool PressGadget(std::int32_t id);

 private:
  DialogGadget* Add(GadgetKind kind, std::int32_t id, std::int32_t flags, std::int32_t width, std::int32_t height);
  DialogGadget* FindWritable(std::int32_t id) const;

  std::string title_;
  DialogGadget root_;
  std::vector<DialogGadget*> created_;
  std::vector<DialogGadget*> openGroups_;
  bool open_ = false;
  std::int32_t openCount_ = 0;
  std::int32_t dialogType_ = 0;
  std::int32_t pluginId_ = 0;
};

// The open dialog that was opened under `pluginId`, or nullptr.
GeDialog* FindOpenDialog(std::int32_t pluginId);
// The next `count` dialog opens fail (0 clears).
void FailNextDialogOpens(int count);

}  // namespace host
