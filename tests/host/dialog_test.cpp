// The headless dialog: the gadget tree, lookups by id, values and the user's actions.
#include "host/dialog.h"

#include <gtest/gtest.h>

#include "host/bitmap.h"

namespace host {
namespace {

// Stands in for a real dialog and keeps a record of what the base class calls. The two counters
// show how often an opening built the layout and set the values, `commands` keeps the ids in the
// order they arrived, and setting `layoutResult` to false makes the next opening fail.
class RecordingDialog : public GeDialog {
 public:
  bool CreateLayout() override {
    ++layouts;
    GroupBegin(100, HOST_LAYOUT_FILL_WIDTH, 1, 1, "Outer", 0);
    AddComboBox(7, HOST_LAYOUT_LEFT, 100, 10);
    AddChild(7, 0, "Zero");
    AddChild(7, 1, "One");
    // This inner group reuses id 7 on purpose. The combo box was added before it, so a lookup of 7
    // has to stop at the combo and never reach the group.
    GroupBegin(7, HOST_LAYOUT_LEFT, 1, 1, "A group sharing the combo's id", 0);
    AddButton(8, 0, 0, 0, "Press");
    GroupEnd();
    GroupEnd();
    return layoutResult;
  }
  bool InitValues() override {
    ++initialisations;
    return true;
  }
  bool Command(std::int32_t id, const BaseContainer&) override {
    commands.push_back(id);
    // Id 99 is recorded first and refused afterwards, which lets a test tell a refused command
    // from one that was never delivered.
    return id != 99;
  }
  int layouts = 0;
  int initialisations = 0;
  bool layoutResult = true;
  std::vector<std::int32_t> commands;
};

TEST(Dialog, OpeningRunsLayoutThenInitialValuesEachTime) {
  RecordingDialog dialog;
  EXPECT_FALSE(dialog.IsOpen());
  ASSERT_TRUE(dialog.Open(HOST_DIALOG_NON_MODAL, 5, -1, -1, 400, 200));
  ASSERT_TRUE(dialog.Open(HOST_DIALOG_NON_MODAL, 5, -1, -1, 400, 200));
  EXPECT_EQ(dialog.layouts, 2);
  EXPECT_EQ(dialog.initialisations, 2);
  EXPECT_EQ(dialog.Root().children.size(), 1u);  // rebuilt, not appended
  EXPECT_EQ(FindOpenDialog(5), &dialog);
  dialog.layoutResult = false;
  EXPECT_FALSE(dialog.Open(HOST_DIALOG_NON_MODAL, 5, -1, -1, 400, 200));
  // The dialog was open under id 5 from the calls before, so a failed layout must also take it out
  // of the lookup.
  EXPECT_EQ(FindOpenDialog(5), nullptr);
}

TEST(Dialog, TheFirstGadgetOfAnIdWinsAndUnsetValuesCannotBeRead) {
  RecordingDialog dialog;
  ASSERT_TRUE(dialog.Open(HOST_DIALOG_NON_MODAL, 5, -1, -1, 400, 200));
  const DialogGadget* combo = dialog.FindGadget(7);
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->kind, GadgetKind::kComboBox);
  EXPECT_EQ(combo->EntryText(1), "One");
  std::int32_t value = -1;
  EXPECT_FALSE(dialog.GetInt32(7, value));
  // A failed read leaves the caller's variable alone, so the -1 put there beforehand is still
  // present.
  EXPECT_EQ(value, -1);
  EXPECT_TRUE(dialog.SetGadgetValue(7, 9));  // outside the entries: kept
  EXPECT_TRUE(dialog.GetInt32(7, value));
  EXPECT_EQ(value, 9);
  EXPECT_FALSE(dialog.SetGadgetValue(12345, 1));
}

TEST(Dialog, PressingRunsTheCommandOnlyWhileOpen) {
  RecordingDialog dialog;
  EXPECT_FALSE(dialog.PressGadget(8));
  ASSERT_TRUE(dialog.Open(HOST_DIALOG_NON_MODAL, 5, -1, -1, 400, 200));
  EXPECT_TRUE(dialog.PressGadget(8));
  EXPECT_FALSE(dialog.PressGadget(99));
  EXPECT_TRUE(dialog.PressGadget(10510));  // an id no gadget carries is delivered as well
  // The press made before Open is missing from the list, while 99 is in it although its press
  // returned false.
  EXPECT_EQ(dialog.commands, (std::vector<std::int32_t>{8, 99, 10510}));
  dialog.Close();
  EXPECT_FALSE(dialog.PressGadget(8));
}

TEST(Dialog, BitmapButtonsKeepTheImageTheyWereGiven) {
  RecordingDialog dialog;
  ASSERT_TRUE(dialog.Open(HOST_DIALOG_NON_MODAL, 5, -1, -1, 400, 200));
  DialogGadget* button = dialog.AddCustomGui(20, ID_HOST_BITMAP_BUTTON_GUI, "b", 56, 100, 100, {});
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->SetImage(nullptr, true, false));
  BaseBitmap bitmap;
  // The result of Load is ignored because the file does not exist; the button still accepts the
  // bitmap and takes over its path.
  bitmap.Load("/no/such/image.jpg");
  EXPECT_TRUE(button->SetImage(&bitmap, true, false));
  EXPECT_EQ(button->imagePath, "/no/such/image.jpg");
}

}  // namespace
}  // namespace host
