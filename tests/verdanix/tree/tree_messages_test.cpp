/*
 * Sends messages and button presses to a tree in a document and checks what comes back or changes:
 * button images, a toggle, tags and a metaball object for snow. The snow tests build no tree.
 * StoreBranches writes branch counts and points straight into the instance's last build, Press
 * runs the button on them, and Snow looks up the result in the document. StoreBranches also sets
 * the segment count, so a test that wants another one has to set it afterwards.
 */
#include <vector>

#include "host/metaball.h"
#include "host/tags.h"
#include "tree/tree_params.h"
#include "tree/tree_preset_table.h"
#include "verdanix/tree/tree_buttons_fixture.h"
#include "support/module_file.h"

namespace verdanix {
namespace {

// The bitmap starts as null, so a null result means that the tree handled the message without
// supplying an image. The message must return true either way. The caller takes ownership of the
// bitmap.
std::unique_ptr<host::BaseBitmap> RequestBitmap(host::BaseObject& object, std::int32_t id) {
  host::GetBitmapMessage request{host::DescId{id}, nullptr};
  EXPECT_TRUE(host::SendObjectMessage(object, host::HOST_MSG_GET_BITMAP, &request));
  return std::move(request.bitmap);
}

TEST_F(TreeButtons, BitmapRequestsHandOutThePresetButtonImages) {
  for (const TreePresetRow& row : TreePresetRows()) {
    const auto bitmap = RequestBitmap(*tree, row.button);
    ASSERT_NE(bitmap, nullptr) << row.button;
    EXPECT_EQ(bitmap->Path(), ModuleFile(kTestModuleFolder, std::string("res/treeLibrary1/") + row.buttonImage));
    EXPECT_FALSE(bitmap->Loaded());  // the file is missing, and the bitmap is handed over all the same
  }
}

TEST_F(TreeButtons, BitmapRequestForTheTitleAndForOtherIds) {
  const auto title = RequestBitmap(*tree, TREE_TITLE_IMAGE);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Path(), ModuleFile(kTestModuleFolder, "res/verdanixTitle.tif"));
  // None of these ids has an image: the gap among the preset buttons, a plain setting and a button
  // without a picture.
  for (std::int32_t id : {kTreePresetButtonGap, TREE_SEED, TREE_NEW_SEED}) {
    EXPECT_EQ(RequestBitmap(*tree, id), nullptr) << id;
  }
}

// Two flags of a notice and the service calls expected for one such message.
struct NoticeCase {
  bool firstFlag;
  bool secondFlag;
  std::int32_t serviceCalls;
};

class TreeNotice : public TreeButtons, public ::testing::WithParamInterface<NoticeCase> {};

// The same notice goes out twice. The toggle flips each time whatever the flags are, so the second
// message restores the first value. The service count covers both messages: 2 for false and true,
// 0 for the other three pairs.
TEST_P(TreeNotice, FlipsTheToggleAndCallsTheServiceOnlyForOffOn) {
  const NoticeCase c = GetParam();
  host::DescriptionNoticeMessage notice;
  notice.firstFlag = c.firstFlag;
  notice.secondFlag = c.secondFlag;
  const bool before = tree->Data().GetBool(TREE_CHANGE_TOGGLE);
  EXPECT_TRUE(host::SendObjectMessage(*tree, host::HOST_MSG_DESCRIPTION_NOTICE, &notice));
  EXPECT_EQ(tree->Data().GetBool(TREE_CHANGE_TOGGLE), !before);
  EXPECT_TRUE(host::SendObjectMessage(*tree, host::HOST_MSG_DESCRIPTION_NOTICE, &notice));
  EXPECT_EQ(tree->Data().GetBool(TREE_CHANGE_TOGGLE), before);
  EXPECT_EQ(host::DescriptionNoticeServiceCalls(), 2 * c.serviceCalls);
}

INSTANTIATE_TEST_SUITE_P(Cases, TreeNotice,
                         ::testing::Values(NoticeCase{false, true, 1}, NoticeCase{false, false, 0},
                                           NoticeCase{true, true, 0}, NoticeCase{true, false, 0}));

// Ids without an action and unknown messages still return true. The whole container is compared,
// and the empty undo list shows that no step was opened for a press that did nothing.
TEST_F(TreeButtons, UnknownButtonsAndMessagesChangeNothing) {
  const host::BaseContainer before = tree->Data();
  for (std::int32_t id : {kTreePresetButtonGap, TREE_SEED, 999999}) EXPECT_TRUE(Press(*tree, id));
  EXPECT_TRUE(host::SendObjectMessage(*tree, host::HOST_MSG_UPDATE));
  EXPECT_TRUE(host::SendObjectMessage(*tree, 123456));
  EXPECT_TRUE(tree->Data() == before);
  EXPECT_TRUE(document->Undo().Steps().empty());
  EXPECT_EQ(document->Objects().size(), 1u);
}

TEST_F(TreeButtons, RemoveTextureTagsOnATreeWithoutTagsOnlyClearsTheFlag) {
  // The flag is set by hand, as no material is created here; the press must clear it even though
  // there is no tag to remove.
  Instance(*tree)->materialsCreated = true;
  const std::size_t tags = tree->Tags().size();
  EXPECT_TRUE(Press(*tree, TREE_REMOVE_TEXTURE_TAGS));
  EXPECT_FALSE(Instance(*tree)->materialsCreated);
  EXPECT_EQ(tree->Tags().size(), tags);
}

// Snow: branches of `pointsPerBranch` points; point i of branch b is (b, i, 0).
class TreeSnow : public TreeButtons {
 protected:
  // Numbers the branches on through all levels: counts 2, 3 and 4 give branches 0 to 1, 2 to 4 and
  // 5 to 8. The points form one flat list, branch after branch. Both arrays are appended to, so a
  // second call would add to the first. The recorded points per branch are left alone.
  void StoreBranches(const std::vector<std::int32_t>& levelCounts, std::int32_t pointsPerBranch) {
    Verdanix* instance = Instance(*tree);
    std::int32_t branches = 0;
    for (std::int32_t count : levelCounts) {
      instance->lastBuild.levelBranchCounts.Append(count);
      branches += count;
    }
    for (std::int32_t b = 0; b < branches; ++b) {
      for (std::int32_t i = 0; i < pointsPerBranch; ++i)
        instance->lastBuild.snowPoints.Append({double(b), double(i), 0.0});
    }
    // A branch of n points has n - 1 segments, so 4 points are stored as 3.
    tree->Data().SetInt32(TREE_BRANCH_SEGMENTS, pointsPerBranch - 1);
    // The two scales multiply to 3.0, the factor the expected spline points carry.
    tree->Data().SetFloat(TREE_SCALE, 2.0);
    tree->Data().SetFloat(TREE_PRESET_SCALE, 1.5);
    tree->Data().SetFloat(TREE_SNOW_OFFSET, 10.0);
  }

  // Looks at the top level of the document only and gives the first metaball, or null. The
  // document keeps ownership.
  host::BaseObject* Snow() const {
    for (const auto& object : document->Objects()) {
      if (object->GetType() == host::HOST_METABALL_OBJECT) return object.get();
    }
    return nullptr;
  }
};

// Settings for one press and the branches it must cover. Levels count from 1: with 2, 3 and 4
// branches, level 2 starts at branch 2 and level 3 at branch 5, while 0 starts at branch 0 just as
// 1 does. A negative skip counts as 0.
struct SnowCase {
  std::int32_t firstLevel;
  std::int32_t step;
  std::int32_t skip;
  std::vector<std::int32_t> branches;  // expected snow branches
  std::int32_t firstPoint;             // expected first point index within a branch
};

class TreeSnowCases : public TreeSnow, public ::testing::WithParamInterface<SnowCase> {};

TEST_P(TreeSnowCases, RunsASplineThroughTheChosenBranchPoints) {
  const SnowCase c = GetParam();
  StoreBranches({2, 3, 4}, 4);
  tree->Data().SetInt32(TREE_SNOW_FIRST_LEVEL, c.firstLevel);
  tree->Data().SetInt32(TREE_SNOW_BRANCH_STEP, c.step);
  tree->Data().SetInt32(TREE_SNOW_SKIP_POINTS, c.skip);
  EXPECT_TRUE(Press(*tree, TREE_CREATE_SNOW));

  host::BaseObject* snow = Snow();
  ASSERT_NE(snow, nullptr);
  EXPECT_EQ(document->GetFirstObject(), snow);
  EXPECT_EQ(snow->GetName(), "Tree Snow");
  EXPECT_NE(host::FindTag(*snow, host::HOST_PHONG_TAG), nullptr);
  const auto* spline = dynamic_cast<const host::SplineObject*>(snow->GetDown());
  ASSERT_NE(spline, nullptr);
  // Points left in each branch after the skip: skipping 1 of 4 leaves 3.
  const std::int32_t m = 4 - c.firstPoint;
  ASSERT_EQ(spline->Segments().size(), c.branches.size());
  ASSERT_EQ(spline->GetPointCount(), static_cast<std::int32_t>(c.branches.size()) * m);
  // The spline holds its segments one after another, all of length m, so segment j starts at point
  // j * m.
  for (std::size_t j = 0; j < c.branches.size(); ++j) {
    EXPECT_EQ(spline->Segments()[j].count, m);
    for (std::int32_t i = 0; i < m; ++i) {
      // The offset is added to y before scaling. Branch 3 with one point skipped starts at (3, 1 +
      // 10, 0) * 3 = (9, 33, 0).
      const host::Vector expected = host::Vector{double(c.branches[j]), double(c.firstPoint + i) + 10.0, 0.0} * 3.0;
      EXPECT_EQ(spline->Points()[j * m + i], expected) << j << " " << i;
    }
  }
  EXPECT_EQ(host::CountSentMessages(spline->Serial(), host::HOST_MSG_UPDATE), 1);
}

// The step runs on across levels: from branch 0 with step 3 it takes 0, 3 and 6. From level 3 with
// step 2 it takes 5 and 7, and 9 is past the last of the 9 branches.
INSTANTIATE_TEST_SUITE_P(Cases, TreeSnowCases,
                         ::testing::Values(SnowCase{2, 1, 0, {2, 3, 4, 5, 6, 7, 8}, 0},
                                           SnowCase{1, 1, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 0},
                                           SnowCase{0, 3, 1, {0, 3, 6}, 1}, SnowCase{3, 2, -4, {5, 7}, 0},
                                           // A step below 1 counts as 1 instead of never ending.
                                           SnowCase{3, 0, 2, {5, 6, 7, 8}, 2}, SnowCase{3, -2, 0, {5, 6, 7, 8}, 0}));

TEST_F(TreeSnow, TakesTheTreeGlobalMatrix) {
  StoreBranches({2}, 3);
  tree->Data().SetInt32(TREE_SNOW_FIRST_LEVEL, 1);
  host::BaseObject* holder = document->InsertObject(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
  host::Matrix moved;
  moved.offset = {5.0, 0.0, -2.0};
  holder->SetMl(moved);
  // The tree moves from the document's list to a child of the holder. It stays the same object, so
  // `tree` can still be pressed below.
  host::BaseObject* child = holder->InsertUnder(document->RemoveObject(tree));
  host::Matrix local;
  local.offset = {0.0, 7.0, 0.0};
  child->SetMl(local);
  EXPECT_TRUE(Press(*tree, TREE_CREATE_SNOW));
  ASSERT_NE(Snow(), nullptr);
  // Neither matrix turns or scales, so the offsets simply add: (5, 0, -2) + (0, 7, 0). The snow
  // has no parent, so its local matrix has to hold the tree's global one.
  EXPECT_EQ(Snow()->GetMl().offset, (host::Vector{5.0, 7.0, -2.0}));
  EXPECT_EQ(Snow()->GetUp(), nullptr);
}

// The setting now says 1 segment, which would cut the 12 stored points into pairs. The recorded 4
// must win and give 3 segments of 4 points, with point 4 as the first of branch 1.
TEST_F(TreeSnow, GroupsPointsByTheCountTheBuildRecorded) {
  StoreBranches({3}, 4);
  Instance(*tree)->lastBuild.storedBranchPoints = 4;
  tree->Data().SetInt32(TREE_BRANCH_SEGMENTS, 1);  // changed since the build
  tree->Data().SetInt32(TREE_SNOW_FIRST_LEVEL, 1);
  tree->Data().SetInt32(TREE_SNOW_BRANCH_STEP, 1);
  tree->Data().SetInt32(TREE_SNOW_SKIP_POINTS, 0);
  EXPECT_TRUE(Press(*tree, TREE_CREATE_SNOW));
  ASSERT_NE(Snow(), nullptr);
  const auto* spline = dynamic_cast<const host::SplineObject*>(Snow()->GetDown());
  ASSERT_EQ(spline->Segments().size(), 3u);
  EXPECT_EQ(spline->Segments()[0].count, 4);
  EXPECT_EQ(spline->Points()[4], (host::Vector{1.0, 10.0, 0.0} * 3.0));
}

// With -1 segments, the setting plus one is 0 points per branch. All 2 * 3 = 6 stored points must
// still reach the spline.
TEST_F(TreeSnow, ANegativeSegmentCountCannotDivideByZero) {
  StoreBranches({2}, 3);
  tree->Data().SetInt32(TREE_BRANCH_SEGMENTS, -1);
  tree->Data().SetInt32(TREE_SNOW_FIRST_LEVEL, 1);
  tree->Data().SetInt32(TREE_SNOW_BRANCH_STEP, 1);
  tree->Data().SetInt32(TREE_SNOW_SKIP_POINTS, 0);
  EXPECT_TRUE(Press(*tree, TREE_CREATE_SNOW));
  ASSERT_NE(Snow(), nullptr);
  EXPECT_EQ(dynamic_cast<const host::SplineObject*>(Snow()->GetDown())->GetPointCount(), 6);
}

// Each press leaves the document without snow, so the next one can be checked in the same test.
// Levels 3 and 9 both start past the 5 stored branches, and a skip of 10 uses up all 4 points of a
// branch.
TEST_F(TreeSnow, InsertsNothingWhenNoBranchCarriesSnow) {
  StoreBranches({2, 3}, 4);
  tree->Data().SetInt32(TREE_SNOW_FIRST_LEVEL, 3);
  tree->Data().SetInt32(TREE_SNOW_BRANCH_STEP, 1);
  EXPECT_TRUE(Press(*tree, TREE_CREATE_SNOW));
  EXPECT_EQ(Snow(), nullptr);
  // Levels beyond the stored ones add no branches: the first snow branch lies past the last one.
  tree->Data().SetInt32(TREE_SNOW_FIRST_LEVEL, 9);
  EXPECT_TRUE(Press(*tree, TREE_CREATE_SNOW));
  EXPECT_EQ(Snow(), nullptr);
  tree->Data().SetInt32(TREE_SNOW_FIRST_LEVEL, 1);
  tree->Data().SetInt32(TREE_SNOW_SKIP_POINTS, 10);  // every point skipped
  EXPECT_TRUE(Press(*tree, TREE_CREATE_SNOW));
  EXPECT_EQ(Snow(), nullptr);
}

}  // namespace
}  // namespace verdanix
