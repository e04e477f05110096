// The dialog's command operation: the prologue of every command and the preset click.
#include <gtest/gtest.h>

#include "host/spline_data.h"
#include "host/status_bar.h"
#include "host/undo.h"
#include "pack_template/profile_knot_probes.h"
#include "sylvanset1/tree_pack_fixture.h"
#include "tree/tree_params.h"

namespace sylvanset1 {
namespace {

using sylvanset::ExpectKnotPlaces;

constexpr const char* kVersionText =
    "Your Verdanix version is not compatible with Verdanix: Sylvan Set 1. Contact TESSALOOM to update to the "
    "latest version of Verdanix. Thank you for supporting Verdanix's development.";

class TreePresetClick : public TreePackFixture {
 protected:
  void SetUp() override {
    TreePackFixture::SetUp();
    // Ships files made from a default tree, so a click in these tests finds a readable preset
    // unless the test overwrites the file itself.
    ShipPresetFiles(*NewTree());
    OpenDialog();
  }
};

TEST_F(TreePresetClick, CreateModeInsertsOneSelectedTreePerClickAndUndoRemovesTheLast) {
  ASSERT_TRUE(Press(PACK_PRESET_BUTTONS));
  host::BaseObject* first = document->GetFirstObject();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(document->GetActiveObject(), first);
  // The offset from the page's first button is the species, so this is species 1 of the young
  // page; its index is 100 + 1 = 101, the value checked below.
  ASSERT_TRUE(Press(PACK_YOUNG_BUTTONS + 1));
  ASSERT_EQ(document->Objects().size(), 2u);
  // A new tree goes to the front of the document, so the first object is the one made by the
  // latest click.
  host::BaseObject* second = document->GetFirstObject();
  EXPECT_NE(second, first);
  EXPECT_EQ(document->GetActiveObject(), second);
  EXPECT_EQ(second->Data().GetInt32(verdanix::TREE_PACK_PRESET_INDEX), 101);
  EXPECT_EQ(CreationFile(), "0");

  // One undo takes back one click: the second tree goes and the first stays, as the very same
  // object.
  ASSERT_TRUE(host::DoUndo(*document));
  ASSERT_EQ(document->Objects().size(), 1u);
  EXPECT_EQ(document->GetFirstObject(), first);
}

// A preset file too short to hold a tree is refused before anything changes, and the click says why.
TEST_F(TreePresetClick, APresetFileTooShortIsRefusedWithItsNameAndLength) {
  // The needed length in the message is 49 one-byte booleans, 48 four-byte integers and 370
  // four-byte floats: 49 + 192 + 1480 = 1721.
  WriteText(PresetsPath("01-AbiesGrandis"), std::string(100, '\0'));
  EXPECT_FALSE(Press(PACK_PRESET_BUTTONS));
  EXPECT_EQ(host::GetStatus().text, "The preset file \"" + PresetsPath("01-AbiesGrandis") +
                                        "\" is 100 bytes long; a preset needs 1721 bytes. Nothing was loaded.");
  EXPECT_TRUE(document->Objects().empty());
  EXPECT_TRUE(document->Undo().Steps().empty());
}

// Species 0 has size factor 3 and index 100. The spline's three heights come from its table row,
// while the tangents are checked one by one because a knot's place says nothing about them.
TEST_F(TreePresetClick, WritesTheSpeciesSplineSizeAndIndex) {
  ASSERT_TRUE(Press(PACK_PRESET_BUTTONS));
  host::BaseObject* tree = document->GetFirstObject();
  EXPECT_EQ(tree->Data().GetFloat(verdanix::TREE_PRESET_SCALE), 3.0);
  EXPECT_EQ(tree->Data().GetInt32(verdanix::TREE_PACK_PRESET_INDEX), 100);
  const auto* curve = static_cast<const host::SplineData*>(
      tree->Data().GetCustomData(verdanix::TREE_PROFILE_SPLINE, host::ID_HOST_SPLINE_DATA));
  // GetCustomData may give null for a spline that was never written, so this stops the test before
  // the knots are read.
  ASSERT_NE(curve, nullptr);
  ExpectKnotPlaces(*curve, {{0.0, 0.766}, {0.18, 0.517}, {1.0, 0.117}}, 5);
  ASSERT_EQ(curve->KnotCount(), 3);
  const host::SplineKnot& k0 = curve->Knots()[0];
  const host::SplineKnot& k1 = curve->Knots()[1];
  const host::SplineKnot& k2 = curve->Knots()[2];
  EXPECT_EQ(k0.rightTangent, (host::Vector{0.02, -0.1, 0.0}));
  EXPECT_EQ(k1.leftTangent, (host::Vector{-0.03, 0.0, 0.0}));
  EXPECT_EQ(k1.rightTangent, (host::Vector{0.03, 0.0, 0.0}));
  EXPECT_EQ(k2.leftTangent, (host::Vector{0.0, 0.2, 0.0}));
}

TEST_F(TreePresetClick, Species13HasItsOwnFirstHeightForYoungAndLowPolyTrees) {
  // The three pages share one species index, 113, but the first height is 0.68 for the adult tree
  // and 0.508 for the young and low-poly ones. The index alone can't tell the variants apart.
  const std::pair<std::int32_t, double> cases[] = {
      {PACK_PRESET_BUTTONS + 13, 0.68}, {PACK_YOUNG_BUTTONS + 13, 0.508}, {PACK_LOWPOLY_BUTTONS + 13, 0.508}};
  for (const auto& [button, first] : cases) {
    ASSERT_TRUE(Press(button));
    const auto* curve = static_cast<const host::SplineData*>(
        document->GetFirstObject()->Data().GetCustomData(verdanix::TREE_PROFILE_SPLINE, host::ID_HOST_SPLINE_DATA));
    // Compared exactly, with no tolerance: the height must be the table's own double, not one that
    // has passed through the file's four-byte floats.
    EXPECT_EQ(curve->Knots()[0].y, first) << button;
    EXPECT_EQ(document->GetFirstObject()->Data().GetInt32(verdanix::TREE_PACK_PRESET_INDEX), 113);
  }
}

TEST_F(TreePresetClick, LoadsThePresetFileOfTheVariantAndNamesTheTreeAfterIt) {
  host::BaseObject* source = InsertTree();
  source->Data().SetInt32(verdanix::TREE_SEED, 9191);
  // Only the low-poly file carries seed 9191. The young and adult files stay as SetUp shipped
  // them, so the seed shows which file a click has read.
  WritePresetFixture(*source, "01-AbiesGrandis-L");
  // The document would otherwise still hold the source beside the clicked trees. The pointer is
  // not used after this.
  document->RemoveObject(source);
  ASSERT_TRUE(Press(PACK_LOWPOLY_BUTTONS));
  host::BaseObject* tree = document->GetFirstObject();
  EXPECT_EQ(tree->GetName(), "01-AbiesGrandis-L");
  EXPECT_EQ(tree->Data().GetInt32(verdanix::TREE_SEED), 9191);

  // The adult preset reads its own file.
  ASSERT_TRUE(Press(PACK_PRESET_BUTTONS));
  host::BaseObject* adult = document->GetFirstObject();
  EXPECT_EQ(adult->GetName(), "01-AbiesGrandis");
  // The adult file was written from a default tree, so finding 9191 here would mean the click had
  // read the low-poly file.
  EXPECT_NE(adult->Data().GetInt32(verdanix::TREE_SEED), 9191);
  EXPECT_EQ(adult->Data().GetInt32(verdanix::TREE_PACK_PRESET_INDEX), 100);
}

TEST_F(TreePresetClick, ModifyModeRewritesTheSelectedTreeInPlace) {
  // A second, unselected tree shows that the command touches the selection only: its index must
  // still be 0 at the end.
  host::BaseObject* other = InsertTree();
  host::BaseObject* tree = InsertTree();
  tree->SetName("Mine");
  document->SetActiveObject(tree);
  Set(PACK_CREATION_MODE, PACK_MODIFY_SELECTED);
  // Button offset 50 is species 50, whose file number is 51 and whose index is 150.
  ASSERT_TRUE(Press(PACK_PRESET_BUTTONS + 50));
  EXPECT_EQ(CreationFile(), "1");
  EXPECT_TRUE(dialog.ModifyMode());
  // Still two objects, with the same one in front: the preset was written into the selected tree
  // and no new tree was made.
  ASSERT_EQ(document->Objects().size(), 2u);
  EXPECT_EQ(document->GetFirstObject(), tree);
  EXPECT_EQ(tree->GetName(), "51-Filamentia");  // the preset file's
  EXPECT_EQ(tree->Data().GetInt32(verdanix::TREE_PACK_PRESET_INDEX), 150);
  EXPECT_EQ(other->Data().GetInt32(verdanix::TREE_PACK_PRESET_INDEX), 0);
  // In modify mode the undo step restores the tree's values, so the index goes back to 0 while the
  // tree itself stays in the document.
  ASSERT_TRUE(host::DoUndo(*document));
  EXPECT_EQ(tree->Data().GetInt32(verdanix::TREE_PACK_PRESET_INDEX), 0);
}

TEST_F(TreePresetClick, VersionStampsFrom130AreAccepted) {
  Set(PACK_CREATION_MODE, PACK_MODIFY_SELECTED);
  host::BaseObject* tree = InsertTree();
  document->SetActiveObject(tree);
  // 130 is the lowest stamp accepted and 129 the highest refused; an absent stamp is refused like
  // an old one.
  const std::pair<std::optional<std::int32_t>, bool> cases[] = {{130, true}, {129, false}, {std::nullopt, false}};
  for (const auto& [stamp, accepted] : cases) {
    // Dialogs pile up over the cases, and the count below must be that of this press alone.
    host::ClearMessageDialogs();
    if (stamp) {
      tree->Data().SetInt32(ID_DATA_VERSION, *stamp);
    } else {
      // The stamp is not part of the preset file, so the load in the first case neither brings it
      // back nor changes it, and each case starts from the stamp set here.
      tree->Data().Remove(ID_DATA_VERSION);
    }
    EXPECT_EQ(Press(PACK_PRESET_BUTTONS), accepted);
    EXPECT_EQ(host::ShownMessageDialogs().size(), accepted ? 0u : 1u);
    if (!accepted) {
      EXPECT_EQ(host::ShownMessageDialogs()[0].text, kVersionText);
      EXPECT_EQ(host::ShownMessageDialogs()[0].flags, 48);
    }
  }
}

TEST_F(TreePresetClick, ModifyModeWithoutATreeRefusesEveryCommand) {
  Set(PACK_CREATION_MODE, PACK_MODIFY_SELECTED);
  // An object is selected, but it is not a tree, so the refusal depends on the kind of object and
  // not just on an empty selection. InsertObject takes over ownership and returns the pointer that
  // is made active.
  document->SetActiveObject(document->InsertObject(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT)));
  // One command of each kind: a preset click, two settings and a material command. They share the
  // check made ahead of each command.
  for (std::int32_t id : {PACK_PRESET_BUTTONS, PACK_RENDER_ENGINE, PACK_SEASON, PACK_ADD_MATERIALS}) {
    host::ClearStatus();
    EXPECT_FALSE(Press(id)) << id;
    EXPECT_EQ(host::GetStatus().text, "Please select a Verdanix tree to modify") << id;
  }
  // Only the null object is there, so no refused press made a tree in its stead, and the stored
  // creation mode is still modify.
  EXPECT_EQ(document->Objects().size(), 1u);
  EXPECT_EQ(CreationFile(), "1");
}

TEST_F(TreePresetClick, RemoveUnusedMaterialsRunsBeforeTheChecks) {
  Set(PACK_CREATION_MODE, PACK_MODIFY_SELECTED);
  document->InsertMaterial(host::AllocMaterial(host::HOST_STANDARD_MATERIAL));
  // The press reports failure because nothing is selected, yet the unused material is gone. The
  // removal therefore has to come before the selection check; swapping the two would leave the
  // material in place.
  EXPECT_FALSE(Press(PACK_REMOVE_UNUSED_MATERIALS));
  EXPECT_TRUE(document->Materials().empty());
  EXPECT_EQ(host::GetStatus().text, "Please select a Verdanix tree to modify");
}

TEST_F(TreePresetClick, UserPresetCommandsNeedASelection) {
  EXPECT_FALSE(Press(PACK_SAVE_PRESET));
  EXPECT_FALSE(Press(PACK_LOAD_PRESET));
  // The refusal comes before the file dialog opens, so the user is not asked for a file that could
  // not be used.
  EXPECT_TRUE(host::FileDialogRequests().empty());
  host::BaseObject* tree = InsertTree();
  document->SetActiveObject(tree);
  // The answer has to be queued before the press, since the dialog is answered from it while the
  // command runs.
  host::ScriptFileDialog(PresetsPath("VerdanixTrees/saved"));
  EXPECT_TRUE(Press(PACK_SAVE_PRESET));
  EXPECT_TRUE(std::filesystem::exists(PresetsPath("VerdanixTrees/saved")));
}

TEST_F(TreePresetClick, AMissingOrUnallocatableGeneratorStopsEveryCommand) {
  // One failed allocation is enough to stop the click, with the generator still registered.
  host::FailNextAllocations(1);
  EXPECT_FALSE(Press(PACK_PRESET_BUTTONS));
  // Ends the forced failures, so the second refusal can only come from the emptied registry.
  host::FailNextAllocations(0);
  EXPECT_NE(host::GetStatus().text.find("Verdanix not found"), std::string::npos);
  // From here the generator is unknown altogether. The status is cleared next, so the earlier
  // message can't pass for the new one.
  host::ResetRegistry();
  host::ClearStatus();
  EXPECT_FALSE(Press(PACK_SEASON));
  EXPECT_NE(host::GetStatus().text.find("Verdanix not found"), std::string::npos);
  EXPECT_TRUE(document->Objects().empty());
}

}  // namespace
}  // namespace sylvanset1
