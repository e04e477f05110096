// A click on a shrub preset: the prologue every command runs, then a new (or the selected) flower
// generator rewritten from the preset's file, with its two profile splines and its index, in one undo step.
#include <gtest/gtest.h>

#include "flower/flower_params.h"
#include "generator_checks.h"
#include "host/registry.h"
#include "host/spline_data.h"
#include "host/undo.h"
#include "shrub_pack_command.h"
#include "shrub_pack_ids.h"
#include "sylvanset2/shrub_pack_fixture.h"

namespace sylvanset2 {
namespace {

// Presses gadgets of the pack's dialog by id and checks what each click leaves in the document,
// the undo steps, the status text and creation.txt. Button 20000 + n applies preset n and stamps
// the plant with index 100 + n, so 20012 gives 112. Every test starts with preset files shipped
// from one default flower, so a test that must recognise its file first overwrites it with a seed
// of its own. Modify mode is chosen through the combo and acts on the document's active object,
// which has to be set before the press.
constexpr std::int32_t kTreeObject = 1035497;
constexpr const char* kNotFound = "Verdanix not found";

// The cast is unchecked and relies on asking for the spline type id. A null result passes through,
// so callers test for null before reading knots.
const host::SplineData* Curve(const host::BaseObject& flower, std::int32_t id) {
  return static_cast<const host::SplineData*>(flower.Data().GetCustomData(id, host::ID_HOST_SPLINE_DATA));
}

class ShrubPresetClick : public ShrubPackFixture {
 protected:
  void SetUp() override {
    ShrubPackFixture::SetUp();
    // The temporary flower lives until the end of this statement, long enough for the call that
    // reads it.
    ShipPresetFiles(*NewFlower());
    OpenDialog();
  }
};

TEST_F(ShrubPresetClick, CreateModeInsertsOneSelectedPlantPerClickAndUndoRemovesIt) {
  ASSERT_TRUE(Press(20001));
  host::BaseObject* first = document->GetFirstObject();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(sylvanset::IsGenerator(first, ShrubPack().generator));
  EXPECT_EQ(document->GetActiveObject(), first);
  EXPECT_EQ(first->Data().GetInt32(FLOWER_PACK_PRESET_INDEX), 101);
  // The first plant is still selected here; in create mode the click must add a second one rather
  // than rewrite the selection.
  ASSERT_TRUE(Press(20051));
  ASSERT_EQ(document->Objects().size(), 2u);
  // A new plant goes to the front of the object list, so the first object is the one the latest
  // click made. Other tests here rely on this too.
  host::BaseObject* second = document->GetFirstObject();
  EXPECT_NE(second, first);
  EXPECT_EQ(document->GetActiveObject(), second);
  EXPECT_EQ(second->Data().GetInt32(FLOWER_PACK_PRESET_INDEX), 151);
  EXPECT_EQ(CreationFile(), "0");

  // Each click is one step whose only entry is the new plant, registered as new.
  const std::vector<host::UndoStep>& steps = document->Undo().Steps();
  ASSERT_EQ(steps.size(), 2u);
  ASSERT_EQ(steps.back().entries.size(), 1u);
  EXPECT_EQ(steps.back().entries[0].kind, host::HOST_UNDO_NEW);
  EXPECT_EQ(steps.back().entries[0].object, second->Serial());
  // One undo takes back one click: the second plant goes and the first stays.
  ASSERT_TRUE(host::DoUndo(*document));
  ASSERT_EQ(document->Objects().size(), 1u);
  EXPECT_EQ(document->GetFirstObject(), first);
}

TEST_F(ShrubPresetClick, TheShippedFileIsReadAndNamesThePlant) {
  std::unique_ptr<host::BaseObject> source = NewFlower();
  source->Data().SetInt32(verdanix::FLOWER_SEED, 4321);
  // One source object serves both files. Changing its seed after the first write does not touch
  // that file, which still yields 4321 below.
  WritePresetFixture(*source, "01-Baccharis");
  // Preset 22's file is spelled "22-Archillea", unlike its label.
  source->Data().SetInt32(verdanix::FLOWER_SEED, 2222);
  WritePresetFixture(*source, "22-Archillea");

  ASSERT_TRUE(Press(20001));
  EXPECT_EQ(document->GetFirstObject()->GetName(), "01-Baccharis");
  EXPECT_EQ(document->GetFirstObject()->Data().GetInt32(verdanix::FLOWER_SEED), 4321);
  ASSERT_TRUE(Press(20022));
  EXPECT_EQ(document->GetFirstObject()->GetName(), "22-Archillea");
  EXPECT_EQ(document->GetFirstObject()->Data().GetInt32(verdanix::FLOWER_SEED), 2222);
  EXPECT_EQ(document->GetFirstObject()->Data().GetInt32(FLOWER_PACK_PRESET_INDEX), 122);
}

// Refused before a plant is made: a plant of the defaults would pass a broken install off as the preset.
TEST_F(ShrubPresetClick, AMissingFileIsRefusedBeforeAnythingIsMade) {
  std::filesystem::remove(PresetsPath("02-Allamanda"));
  EXPECT_FALSE(Press(20002));
  EXPECT_EQ(host::GetStatus().text, "The preset file \"" + PresetsPath("02-Allamanda") +
                                        "\" cannot be opened: there is no such file. Nothing was loaded.");
  EXPECT_TRUE(document->Objects().empty());
  // The file is checked before the undo step opens, so not even an empty step remains. A plant
  // that fails to be made later in the click does leave one.
  EXPECT_TRUE(document->Undo().Steps().empty());
}

TEST_F(ShrubPresetClick, BothProfilesCarryThePresetsNumbersKnotForKnot) {
  // Heights and end slopes that differ between presets: b is the middle knot's y, c the last
  // knot's y, d the y of the first knot's right tangent and e the y of the last knot's left
  // tangent. For button 20039 the knot heights are 0.002, 0.68 and 0, with end tangents (0.1,
  // 0.17, 0) and (-0.1, 0.25, 0).
  struct Case {
    std::int32_t button;
    double b;
    double c;
    double d;
    double e;
  };
  const Case cases[] = {
      {20040, 0.64, 0.002, 0.0, 0.0},  // 40-Lily: level end tangents
      {20039, 0.68, 0.0, 0.17, 0.25},  // 39-Rosales: ends at 0
      {20047, 0.9, 0.1, 0.05, 0.15},   // 47-Leucophyllum: ends at 0.1
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Press(c.button)) << c.button;
    const host::BaseObject& flower = *document->GetFirstObject();
    const host::SplineData* petal = Curve(flower, FLOWER_PETAL_PROFILE);
    const host::SplineData* branchPetal = Curve(flower, FLOWER_BRANCH_PETAL_PROFILE);
    ASSERT_NE(petal, nullptr);
    ASSERT_NE(branchPetal, nullptr);
    ASSERT_EQ(petal->KnotCount(), 3);
    // With the two knot lists equal, the checks below need to read only the petal curve. They
    // compare exactly, so the numbers must arrive without rounding.
    EXPECT_EQ(petal->Knots(), branchPetal->Knots()) << c.button;
    EXPECT_EQ(petal->Knots()[0].y, 0.002);
    EXPECT_EQ(petal->Knots()[1].x, 0.55);
    EXPECT_EQ(petal->Knots()[1].y, c.b);
    EXPECT_EQ(petal->Knots()[2].y, c.c) << c.button;
    EXPECT_EQ(petal->Knots()[0].rightTangent, (host::Vector{0.1, c.d, 0.0})) << c.button;
    EXPECT_EQ(petal->Knots()[2].leftTangent, (host::Vector{-0.1, c.e, 0.0})) << c.button;
  }
}

TEST_F(ShrubPresetClick, ModifyModeRewritesTheSelectedPlantInPlaceAndUndoRestoresIt) {
  std::unique_ptr<host::BaseObject> source = NewFlower();
  source->Data().SetInt32(verdanix::FLOWER_SEED, 555);
  WritePresetFixture(*source, "12-Peonies");
  // An unselected second flower; its index must still be 0 at the end, which shows that only the
  // active object is rewritten.
  host::BaseObject* other = InsertFlower();
  host::BaseObject* flower = InsertFlower();
  flower->SetName("Mine");
  // The name, index and seed set here all differ from what preset 12 brings, so both the rewrite
  // and its undo are visible in each of them.
  flower->Data().SetInt32(FLOWER_PACK_PRESET_INDEX, 140);
  flower->Data().SetInt32(verdanix::FLOWER_SEED, 7);
  document->SetActiveObject(flower);
  Set(PACK_CREATION_MODE, PACK_MODIFY_SELECTED);

  ASSERT_TRUE(Press(20012));
  EXPECT_TRUE(dialog.ModifyMode());
  EXPECT_EQ(CreationFile(), "1");
  ASSERT_EQ(document->Objects().size(), 2u);
  // The plant keeps its identity: the pointer taken before the click still refers to the object in
  // the document.
  EXPECT_EQ(document->GetFirstObject(), flower);
  EXPECT_EQ(flower->GetName(), "12-Peonies");
  EXPECT_EQ(flower->Data().GetInt32(verdanix::FLOWER_SEED), 555);
  EXPECT_EQ(flower->Data().GetInt32(FLOWER_PACK_PRESET_INDEX), 112);
  EXPECT_EQ(other->Data().GetInt32(FLOWER_PACK_PRESET_INDEX), 0);

  const host::UndoStep& step = document->Undo().Steps().back();
  // A single change entry has to cover the name, the seed and the index, since one undo restores
  // all three.
  ASSERT_EQ(step.entries.size(), 1u);
  EXPECT_EQ(step.entries[0].kind, host::HOST_UNDO_CHANGE);
  ASSERT_TRUE(host::DoUndo(*document));
  EXPECT_EQ(flower->GetName(), "Mine");
  EXPECT_EQ(flower->Data().GetInt32(verdanix::FLOWER_SEED), 7);
  EXPECT_EQ(flower->Data().GetInt32(FLOWER_PACK_PRESET_INDEX), 140);
}

TEST_F(ShrubPresetClick, ModifyModeWithoutAPlantRefusesEveryCommand) {
  auto tree = std::make_unique<host::BaseObject>(kTreeObject);
  // The document takes ownership; the raw pointer is kept only to select the tree.
  host::BaseObject* selected = document->InsertObject(std::move(tree));
  Set(PACK_CREATION_MODE, PACK_MODIFY_SELECTED);
  // A selected object of the wrong kind and no selection at all must be refused alike. The cast
  // gives both list elements one type, without which the list's type could not be deduced.
  for (host::BaseObject* selection : {selected, static_cast<host::BaseObject*>(nullptr)}) {
    document->SetActiveObject(selection);
    for (std::int32_t id : {20001, PACK_RENDER_ENGINE, PACK_CREATION_MODE}) {
      // Clearing first keeps the message of an earlier pass from satisfying the check.
      host::ClearStatus();
      EXPECT_FALSE(Press(id)) << id;
      EXPECT_EQ(host::GetStatus().text, "Please select a Verdanix Bloomweave to modify") << id;
      // The click saves the mode before it looks for a plant, so the file reads 1 even though the
      // command is refused.
      EXPECT_EQ(CreationFile(), "1");
    }
  }
  EXPECT_EQ(document->Objects().size(), 1u);
  EXPECT_TRUE(document->Undo().Steps().empty());
}

TEST_F(ShrubPresetClick, AStampOf150PassesAnd149IsRefused) {
  host::BaseObject* flower = InsertFlower();
  document->SetActiveObject(flower);
  Set(PACK_CREATION_MODE, PACK_MODIFY_SELECTED);
  // The two stamps sit on either side of the limit: 149 is refused with a message dialog, and 150
  // is the lowest accepted.
  flower->Data().SetInt32(ID_DATA_VERSION, 149);
  EXPECT_FALSE(Press(20005));
  ASSERT_EQ(host::ShownMessageDialogs().size(), 1u);
  EXPECT_EQ(host::ShownMessageDialogs()[0].text, sylvanset::VersionMismatchText(ShrubPack().generator));
  EXPECT_EQ(host::ShownMessageDialogs()[0].flags, host::HOST_MESSAGE_DIALOG_OK_EXCLAMATION);
  // The refusal comes before any write, so the index is still unset.
  EXPECT_EQ(flower->Data().GetInt32(FLOWER_PACK_PRESET_INDEX), 0);
  flower->Data().SetInt32(ID_DATA_VERSION, 150);
  EXPECT_TRUE(Press(20005));
  EXPECT_EQ(flower->Data().GetInt32(FLOWER_PACK_PRESET_INDEX), 105);
  // The list of shown dialogs accumulates, so a count still at one means the accepted click showed
  // none.
  EXPECT_EQ(host::ShownMessageDialogs().size(), 1u);
}

// Without the flower generator, its id finds the function library, of which no object can be made: the
// click fails with the not-found text and the document stays empty.
TEST_F(ShrubPresetClick, AMissingGeneratorOrTheLibraryUnderItsIdFailsCleanly) {
  host::ResetRegistry();
  EXPECT_FALSE(Press(20001));
  EXPECT_NE(host::GetStatus().text.find(kNotFound), std::string::npos);
  int record = 0;
  ASSERT_TRUE(host::RegisterLibrary(ID_FLOWER_OBJECT, &record));
  host::ClearStatus();
  EXPECT_FALSE(Press(20001));
  EXPECT_NE(host::GetStatus().text.find(kNotFound), std::string::npos);
  EXPECT_TRUE(document->Objects().empty());
  EXPECT_TRUE(document->Undo().Steps().empty());
  // A missing generator is reported through the status text alone, unlike a version mismatch,
  // which opens a dialog.
  EXPECT_TRUE(host::ShownMessageDialogs().empty());
  EXPECT_EQ(CreationFile(), "0");
}

// The generator passes the checks but the host cannot make the new plant: the click fails with the
// not-found text, closes its undo step and inserts nothing.
host::NodeData* AllocFlowerOnce() {
  // The first call hands out a real node and each later one returns null. The counter is static,
  // so it does not start again for another test.
  static int calls = 0;
  return calls++ == 0 ? verdanix::Grass::Alloc() : nullptr;
}

TEST_F(ShrubPresetClick, APlantThatCannotBeMadeFailsTheClickCleanly) {
  // The reset drops the real generator, so that its id leads to the allocator above.
  host::ResetRegistry();
  ASSERT_TRUE(host::RegisterObjectPlugin(ID_FLOWER_OBJECT, "Bloomweave", host::HOST_OBJECT_GENERATOR,
                                         &AllocFlowerOnce, "ograss", nullptr, 0));
  EXPECT_FALSE(Press(20001));
  EXPECT_NE(host::GetStatus().text.find(kNotFound), std::string::npos);
  EXPECT_TRUE(host::ShownMessageDialogs().empty());
  EXPECT_TRUE(document->Objects().empty());
  // The click's step was opened (the checks passed) and closed again, empty.
  ASSERT_EQ(document->Undo().Steps().size(), 1u);
  EXPECT_TRUE(document->Undo().Steps()[0].entries.empty());
  EXPECT_FALSE(document->Undo().IsOpen());
}

TEST_F(ShrubPresetClick, OtherGadgetsRunOnlyThePrologue) {
  // The last two ids probe the ends of the preset button range. 20000 lies just below the first
  // button, 20001, and must not be taken for a preset.
  for (std::int32_t id :
       {PACK_RENDER_ENGINE, PACK_CREATION_MODE, PACK_TITLE_IMAGE, 20000, PACK_PRESET_BUTTONS + kPackPresetCount}) {
    EXPECT_TRUE(Press(id)) << id;
  }
  EXPECT_TRUE(document->Objects().empty());
  EXPECT_TRUE(document->Undo().Steps().empty());
}

TEST_F(ShrubPresetClick, RemoveUnusedMaterialsRunsTheHostCommandBeforeTheChecks) {
  host::ResetRegistry();
  // The press still returns false because the empty registry fails the later generator check; the
  // recorded call shows that the cleanup did not wait for it.
  EXPECT_FALSE(Press(PACK_REMOVE_UNUSED_MATERIALS));
  ASSERT_EQ(host::CommandCalls().size(), 1u);
  EXPECT_EQ(host::CommandCalls()[0].id, host::ID_HOST_REMOVE_UNUSED_MATERIALS);
}

// A "creation.txt" that cannot be opened is not written; the command still follows the combo.
TEST_F(ShrubPresetClick, ACreationFileThatCannotBeOpenedIsSkipped) {
  WriteText(PresetsPath("creation.txt"), "0");
  host::BaseObject* flower = InsertFlower();
  document->SetActiveObject(flower);
  Set(PACK_CREATION_MODE, PACK_MODIFY_SELECTED);
  // The failure is armed just before the press and covers one open. The click opens creation.txt
  // first, so that file takes the failure and the preset file still loads.
  host::FailNextFileOpens(1);
  ASSERT_TRUE(Press(20003));
  EXPECT_TRUE(dialog.ModifyMode());
  // This is the text written at the start of the test; a successful save would have made it 1.
  EXPECT_EQ(CreationFile(), "0");
  EXPECT_EQ(document->Objects().size(), 1u);
  EXPECT_EQ(flower->Data().GetInt32(FLOWER_PACK_PRESET_INDEX), 103);
}

}  // namespace
}  // namespace sylvanset2
