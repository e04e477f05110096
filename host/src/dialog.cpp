/*
 * Models dialogs as trees of gadgets in memory. Open empties the tree and runs CreateLayout, whose
 * calls reach Add and hang each gadget in the innermost open group; the dialog is then listed as
 * open and InitValues runs. Groups own their children, while created_ and openGroups_ only point
 * into the tree. A mutex guards the list of open dialogs and the count of opens that are to fail,
 * both shared by all dialogs.
 */
#include "host/dialog.h"

#include <algorithm>
#include <mutex>

#include "host/bitmap.h"

namespace host {
namespace {

std::mutex gMutex;
// Not owned: Close and the destructor take a dialog out, so that no pointer here outlives its
// dialog.
std::vector<GeDialog*> gOpenDialogs;
int gFailOpens = 0;

bool IsGroup(GadgetKind kind) {
  return kind == GadgetKind::kRoot || kind == GadgetKind::kGroup || kind == GadgetKind::kTabGroup ||
         kind == GadgetKind::kScrollGroup;
}

// Does nothing for a dialog that is not listed, so the destructor may call it whether or not the
// dialog is open.
void Forget(GeDialog* dialog) {
  std::lock_guard lock(gMutex);
  std::erase(gOpenDialogs, dialog);
}

}  // namespace

// Keeps only the bitmap's path, not its pixels. A null bitmap is refused and leaves an earlier
// image in place.
bool DialogGadget::SetImage(const BaseBitmap* bitmap, bool, bool) {
  if (bitmap == nullptr) return false;
  hasImage = true;
  imagePath = bitmap->Path();
  return true;
}

std::string DialogGadget::EntryText(std::int32_t entryValue) const {
  for (const auto& [v, t] : entries) {
    if (v == entryValue) return t;
  }
  return {};
}

GeDialog::GeDialog() = default;

GeDialog::~GeDialog() { Forget(this); }

bool GeDialog::CreateLayout() { return true; }

bool GeDialog::InitValues() { return true; }

bool GeDialog::Command(std::int32_t, const BaseContainer&) { return true; }

bool GeDialog::Message(const BaseContainer&, BaseContainer&) { return false; }

bool GeDialog::Open(std::int32_t dialogType, std::int32_t pluginId, std::int32_t, std::int32_t, std::int32_t,
                    std::int32_t, std::int32_t) {
  {
    std::lock_guard lock(gMutex);
    // A requested failure returns before Close, so a dialog that is already open stays open with
    // its gadgets.
    if (gFailOpens > 0) {
      --gFailOpens;
      return false;
    }
  }
  // Keeps a reopened dialog from being listed twice. Close locks gMutex through Forget, and
  // std::mutex cannot be locked twice by one thread, so the block above must have released it.
  Close();
  dialogType_ = dialogType;
  pluginId_ = pluginId;
  title_.clear();
  // Destroys the old gadgets, so the pointers in created_ and openGroups_ have to be reset before
  // anything uses them.
  root_.children.clear();
  created_.clear();
  openGroups_.assign(1, &root_);
  // On failure the dialog stays closed and unlisted, but the gadgets made so far remain until the
  // next Open.
  if (!CreateLayout()) return false;
  // Drops groups that CreateLayout began but did not end, so that gadgets added later go under the
  // root.
  openGroups_.assign(1, &root_);
  open_ = true;
  ++openCount_;
  {
    std::lock_guard lock(gMutex);
    gOpenDialogs.push_back(this);
  }
  // Runs with open_ already set, so SetGadgetValue works inside it, and without the lock, so it
  // may call FindOpenDialog. Its result does not affect Open.
  InitValues();
  return true;
}

bool GeDialog::RestoreLayout(std::int32_t pluginId, std::int32_t subId, void*) {
  return Open(HOST_DIALOG_NON_MODAL, pluginId, -1, -1, 0, 0, subId);
}

// The gadgets are kept, so GetInt32 and FindGadget still answer after closing.
bool GeDialog::Close() {
  if (!open_) return false;
  open_ = false;
  Forget(this);
  return true;
}

DialogGadget* GeDialog::Add(GadgetKind kind, std::int32_t id, std::int32_t flags, std::int32_t width,
                            std::int32_t height) {
  if (openGroups_.empty()) return nullptr;
  auto gadget = std::make_unique<DialogGadget>();
  gadget->kind = kind;
  gadget->id = id;
  gadget->flags = flags;
  gadget->width = width;
  gadget->height = height;
  // Taken before the move. The address stays good while the tree grows, because the lists hold
  // pointers and the gadget itself does not move.
  DialogGadget* added = gadget.get();
  openGroups_.back()->children.push_back(std::move(gadget));
  created_.push_back(added);
  // Gadgets that follow go inside the new group until GroupEnd: GroupBegin, AddButton, GroupEnd,
  // AddButton puts the first button in the group and the second beside it.
  if (IsGroup(kind)) openGroups_.push_back(added);
  return added;
}

bool GeDialog::SetTitle(const std::string& title) {
  title_ = title;
  return true;
}

bool GeDialog::GroupBegin(std::int32_t id, std::int32_t flags, std::int32_t columns, std::int32_t rows,
                          const std::string& title, std::int32_t groupFlags, std::int32_t width, std::int32_t height) {
  DialogGadget* group = Add(GadgetKind::kGroup, id, flags, width, height);
  if (group == nullptr) return false;
  group->columns = columns;
  group->rows = rows;
  group->text = title;
  group->groupFlags = groupFlags;
  return true;
}

bool GeDialog::GroupEnd() {
  // The root at the bottom is not popped, so one GroupEnd too many returns false and later gadgets
  // still have a parent.
  if (openGroups_.size() <= 1) return false;
  openGroups_.pop_back();
  return true;
}

bool GeDialog::GroupBorderSpace(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  // With only the root on the stack, no group has been begun that could take the border.
  if (openGroups_.size() <= 1) return false;
  DialogGadget* group = openGroups_.back();
  group->borderSpace[0] = left;
  group->borderSpace[1] = top;
  group->borderSpace[2] = right;
  group->borderSpace[3] = bottom;
  return true;
}

bool GeDialog::GroupBorder(std::int32_t style) {
  if (openGroups_.size() <= 1) return false;
  openGroups_.back()->borderStyle = style;
  return true;
}

bool GeDialog::TabGroupBegin(std::int32_t id, std::int32_t flags, std::int32_t tabType) {
  DialogGadget* group = Add(GadgetKind::kTabGroup, id, flags, 0, 0);
  if (group == nullptr) return false;
  group->tabType = tabType;
  return true;
}

bool GeDialog::ScrollGroupBegin(std::int32_t id, std::int32_t flags, std::int32_t scrollFlags, std::int32_t width,
                                std::int32_t height) {
  DialogGadget* group = Add(GadgetKind::kScrollGroup, id, flags, width, height);
  if (group == nullptr) return false;
  group->scrollFlags = scrollFlags;
  return true;
}

bool GeDialog::AddStaticText(std::int32_t id, std::int32_t flags, std::int32_t width, std::int32_t height,
                             const std::string& text, std::int32_t borderStyle) {
  DialogGadget* gadget = Add(GadgetKind::kStaticText, id, flags, width, height);
  if (gadget == nullptr) return false;
  gadget->text = text;
  gadget->borderStyle = borderStyle;
  return true;
}

bool GeDialog::AddComboBox(std::int32_t id, std::int32_t flags, std::int32_t width, std::int32_t height) {
  return Add(GadgetKind::kComboBox, id, flags, width, height) != nullptr;
}

// The combo box has to be added before its entries. Repeated values are kept, but EntryText gives
// the text of the first.
bool GeDialog::AddChild(std::int32_t id, std::int32_t value, const std::string& text) {
  DialogGadget* combo = FindWritable(id);
  if (combo == nullptr || combo->kind != GadgetKind::kComboBox) return false;
  combo->entries.emplace_back(value, text);
  return true;
}

bool GeDialog::AddEditNumberArrows(std::int32_t id, std::int32_t flags, std::int32_t width, std::int32_t height) {
  return Add(GadgetKind::kNumberArrows, id, flags, width, height) != nullptr;
}

bool GeDialog::AddButton(std::int32_t id, std::int32_t flags, std::int32_t width, std::int32_t height,
                         const std::string& text) {
  DialogGadget* gadget = Add(GadgetKind::kButton, id, flags, width, height);
  if (gadget == nullptr) return false;
  gadget->text = text;
  return true;
}

DialogGadget* GeDialog::AddCustomGui(std::int32_t id, std::int32_t guiType, const std::string& name, std::int32_t flags,
                                     std::int32_t minWidth, std::int32_t minHeight, const BaseContainer& settings) {
  DialogGadget* gadget = Add(GadgetKind::kCustomGui, id, flags, minWidth, minHeight);
  if (gadget == nullptr) return nullptr;
  gadget->customGuiType = guiType;
  gadget->text = name;
  gadget->settings = settings;
  return gadget;
}

bool GeDialog::SetInt32(std::int32_t id, std::int32_t value, std::int32_t minimum, std::int32_t maximum,
                        std::int32_t step) {
  DialogGadget* gadget = FindWritable(id);
  if (gadget == nullptr) return false;
  gadget->hasValue = true;
  // The value is stored as given, not clamped to the limits beside it. An open dialog is not
  // required, so CreateLayout can set values too.
  gadget->value = value;
  gadget->minimum = minimum;
  gadget->maximum = maximum;
  gadget->step = step;
  return true;
}

bool GeDialog::GetInt32(std::int32_t id, std::int32_t& value) const {
  const DialogGadget* gadget = FindGadget(id);
  // A gadget that was never given a value answers false, and the caller's variable keeps its
  // content.
  if (gadget == nullptr || !gadget->hasValue) return false;
  value = gadget->value;
  return true;
}

const DialogGadget* GeDialog::FindGadget(std::int32_t id) const { return FindWritable(id); }

// The first gadget created with the id wins, so a later one with the same id cannot be reached
// this way.
DialogGadget* GeDialog::FindWritable(std::int32_t id) const {
  auto it = std::find_if(created_.begin(), created_.end(), [&](const DialogGadget* g) { return g->id == id; });
  return it != created_.end() ? *it : nullptr;
}

bool GeDialog::SetGadgetValue(std::int32_t id, std::int32_t value) {
  DialogGadget* gadget = FindWritable(id);
  // Unlike SetInt32, this needs an open dialog and leaves the limits alone. It does not call
  // Command; use PressGadget for that.
  if (!open_ || gadget == nullptr) return false;
  gadget->hasValue = true;
  gadget->value = value;
  return true;
}

bool GeDialog::PressGadget(std::int32_t id) {
  if (!open_) return false;
  // The id is not looked up, so Command also runs for an id that no gadget has.
  return Command(id, BaseContainer{});
}

GeDialog* FindOpenDialog(std::int32_t pluginId) {
  std::lock_guard lock(gMutex);
  // Among dialogs sharing a plugin id, the one opened earliest is found.
  for (GeDialog* dialog : gOpenDialogs) {
    if (dialog->PluginId() == pluginId) return dialog;
  }
  return nullptr;
}

void FailNextDialogOpens(int count) {
  std::lock_guard lock(gMutex);
  // Replaces a count still pending instead of adding to it; zero or less means that no open is
  // made to fail.
  gFailOpens = count;
}

}  // namespace host
