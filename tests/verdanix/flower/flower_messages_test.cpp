/*
 * Presses the flower object's buttons and sends it host messages, then checks what changed in its
 * settings, its tags and the document's undo steps. The seed tests replace the host's timer so
 * that the draw gives a known number. The part tag tests write polygon counts straight into
 * lastBuild, from which the button picks the parts to tag, so they build no geometry first.
 */
#include <string>
#include <vector>

#include "flower/flower_params.h"
#include "host/undo.h"
#include "verdanix/flower/flower_buttons_fixture.h"

namespace verdanix {
namespace {

using Names = std::vector<std::string>;

TEST_F(FlowerButtons, NewSeedFromTimerZeroAndSeed1234Is9917InOneUndoStep) {
  host::SetTimerSource([] { return 0.0; });
  flower->Data().SetInt32(FLOWER_SEED, 1234);
  EXPECT_TRUE(Press(*flower, FLOWER_NEW_SEED));
  // Seeded with 0 + 1 + 1234; the Gaussian draw is about 0.59913, 59912 % 9999 = 9917.
  EXPECT_EQ(flower->Data().GetInt32(FLOWER_SEED), 9917);
  // One closed step holds the whole press, so a single undo brings back 1234. The size is asserted
  // because the undo below needs a step to take back.
  ASSERT_EQ(document->Undo().Steps().size(), 1u);
  EXPECT_FALSE(document->Undo().IsOpen());
  ASSERT_TRUE(host::DoUndo(*document));
  EXPECT_EQ(flower->Data().GetInt32(FLOWER_SEED), 1234);
}

TEST_F(FlowerButtons, NewSeedSurvivesTimerAndSeedAtTheirLimits) {
  // 1e300 fits no integer type, and the largest 32-bit seed plus 1 overflows, so the sum cannot
  // pass through a plain 32-bit integer on its way to the draw.
  host::SetTimerSource([] { return 1e300; });
  flower->Data().SetInt32(FLOWER_SEED, 2147483647);
  EXPECT_TRUE(Press(*flower, FLOWER_NEW_SEED));
  const std::int32_t seed = flower->Data().GetInt32(FLOWER_SEED);
  // A remainder by 9999 takes the sign of its dividend, so a negative seed is a valid result too.
  EXPECT_GT(seed, -9999);
  EXPECT_LT(seed, 9999);
}

TEST_F(FlowerButtons, NewSeedLeavesThePresetCountAlone) {
  flower->Data().SetBool(FLOWER_PRESET_CHANGES_SEED, true);
  Press(*flower, 10604);
  Press(*flower, FLOWER_NEW_SEED);
  EXPECT_EQ(Instance(*flower).presetPressCount, 1);
}

TEST_F(FlowerButtons, NewSeedOnAnObjectOutsideADocumentStillDrawsASeed) {
  // This object is never inserted, so it has no document to record an undo step in. The timer and
  // seed of the first test must still give 9917.
  auto loose = host::AllocObject(ID_FLOWER_OBJECT);
  host::SetTimerSource([] { return 0.0; });
  loose->Data().SetInt32(FLOWER_SEED, 1234);
  EXPECT_TRUE(Press(*loose, FLOWER_NEW_SEED));
  EXPECT_EQ(loose->Data().GetInt32(FLOWER_SEED), 9917);
}

TEST_F(FlowerButtons, NoticeInvertsTheToggleAndCallsTheServiceOnlyForItsFlags) {
  struct Case {
    bool firstFlag;
    bool secondFlag;
    int serviceCalls;
  };
  for (const Case c : {Case{false, true, 1}, Case{true, true, 0}, Case{false, false, 0}}) {
    // Both values are read again for each case, since every notice flips the toggle and the count
    // of service calls runs on through the loop.
    const bool before = flower->Data().GetBool(FLOWER_NOTICE_TOGGLE);
    const int callsBefore = host::DescriptionNoticeServiceCalls();
    host::DescriptionNoticeMessage notice;
    notice.firstFlag = c.firstFlag;
    notice.secondFlag = c.secondFlag;
    EXPECT_TRUE(host::SendObjectMessage(*flower, host::HOST_MSG_DESCRIPTION_NOTICE, &notice));
    EXPECT_EQ(flower->Data().GetBool(FLOWER_NOTICE_TOGGLE), !before);
    EXPECT_EQ(host::DescriptionNoticeServiceCalls() - callsBefore, c.serviceCalls);
  }
  // Without its record the notice still flips the toggle.
  const bool before = flower->Data().GetBool(FLOWER_NOTICE_TOGGLE);
  EXPECT_TRUE(host::SendObjectMessage(*flower, host::HOST_MSG_DESCRIPTION_NOTICE, nullptr));
  EXPECT_EQ(flower->Data().GetBool(FLOWER_NOTICE_TOGGLE), !before);
}

TEST_F(FlowerButtons, ButtonMessageWithoutDataAndUnknownButtonsChangeNothing) {
  const host::BaseContainer before = flower->Data();
  EXPECT_TRUE(host::SendObjectMessage(*flower, host::HOST_MSG_BUTTON, nullptr));
  EXPECT_TRUE(Press(*flower, 10655));
  // FLOWER_SEED is the id of a stored number, not of a button; pressing it must leave that number
  // as it is.
  EXPECT_TRUE(Press(*flower, FLOWER_SEED));
  EXPECT_TRUE(flower->Data() == before);
  EXPECT_TRUE(document->Undo().Steps().empty());
}

TEST_F(FlowerButtons, RemovingTextureTagsKeepsOtherTags) {
  flower->InsertTagLast(std::make_unique<host::BaseTag>(host::HOST_PHONG_TAG));
  // Counted after the phong tag and before the texture tags, so it covers whatever other tags the
  // flower began with.
  const std::size_t tagsWithoutTextures = flower->Tags().size();
  AddTextureTag(*flower, "grass1");
  AddTextureTag(*flower, "");
  Instance(*flower).materialsCreated = true;
  EXPECT_TRUE(Press(*flower, FLOWER_REMOVE_TEXTURE_TAGS));
  EXPECT_TRUE(TextureRestrictions(*flower).empty());
  EXPECT_EQ(flower->Tags().size(), tagsWithoutTextures);
  EXPECT_FALSE(Instance(*flower).materialsCreated);
  EXPECT_TRUE(document->Undo().Steps().empty());
  // Again, without texture tags: nothing changes.
  EXPECT_TRUE(Press(*flower, FLOWER_REMOVE_TEXTURE_TAGS));
  EXPECT_EQ(flower->Tags().size(), tagsWithoutTextures);
}

TEST_F(FlowerButtons, PartTextureTagsOfStemsAndGrassStandFirstWithGrassBeforeStem) {
  // This tag is missing from the expected list below: the press replaces the texture tags already
  // there.
  AddTextureTag(*flower, "mine");
  std::vector<const host::BaseTag*> otherTags;
  for (const auto& tag : flower->Tags()) {
    if (tag->GetType() != host::HOST_TEXTURE_TAG) otherTags.push_back(tag.get());
  }
  Instance(*flower).lastBuild.polygonCounts[flower::Index(flower::Part::kGrass)] = 40;
  Instance(*flower).lastBuild.polygonCounts[flower::Index(flower::Part::kStem)] = 12;
  EXPECT_TRUE(Press(*flower, FLOWER_CREATE_PART_TEXTURE_TAGS));
  ASSERT_EQ(flower->Tags().size(), 2 + otherTags.size());
  EXPECT_EQ(TextureRestrictions(*flower), (Names{"grass1", "stem"}));
  // Compares addresses: the other tags must be the same objects in the same order, moved back by
  // the two new ones.
  for (std::size_t i = 0; i < otherTags.size(); ++i) EXPECT_EQ(flower->Tags()[2 + i].get(), otherTags[i]);
  for (const auto& tag : {flower->Tags()[0].get(), flower->Tags()[1].get()}) {
    EXPECT_EQ(tag->Data().GetInt32(host::HOST_TEXTURE_PROJECTION), host::HOST_PROJECTION_UVW);
    EXPECT_EQ(tag->Data().GetLink(host::HOST_TEXTURE_MATERIAL).serial, 0u);
  }
  EXPECT_TRUE(document->Undo().Steps().empty());
}

TEST_F(FlowerButtons, PartTextureTagsFollowTheCountsOfEveryPart) {
  struct Case {
    const char* what;
    flower::Part part;
    std::vector<std::string> tags;
  };
  const std::vector<Case> cases{
      {"branch leaves alone", flower::Part::kBranchLeaf, {"leaf"}},
      {"branch filaments alone", flower::Part::kBranchFilament, {"filament"}},
      {"sub-branches alone", flower::Part::kSubBranch, {}},
      {"blades", flower::Part::kBlade, {"blade"}},
      {"sepals", flower::Part::kSepal, {"sepal"}},
      {"petals", flower::Part::kPetal, {"petal"}},
      {"stigma", flower::Part::kStigma, {"stigma"}},
      {"branches", flower::Part::kBranch, {"branch"}},
      {"branch petals", flower::Part::kBranchPetal, {"branchPetal"}},
      {"branch stigma", flower::Part::kBranchStigma, {"branchStigma"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new flower for each case keeps the counts and tags of one part out of the next.
    host::BaseObject* object = AddFlower();
    Instance(*object).lastBuild.polygonCounts[flower::Index(c.part)] = 3;
    Press(*object, FLOWER_CREATE_PART_TEXTURE_TAGS);
    EXPECT_EQ(TextureRestrictions(*object), c.tags);
  }
}

TEST_F(FlowerButtons, AllElevenPartTagsStandInReverseOrderOfMaking) {
  Grass& grass = Instance(*flower);
  // The counts are set in another order than the tags come out in, so the order checked below is
  // the button's own: stem is made first, and each later tag goes in front of it.
  for (flower::Part part :
       {flower::Part::kGrass, flower::Part::kStem, flower::Part::kBlade, flower::Part::kLeaf,
        flower::Part::kStigma, flower::Part::kSepal, flower::Part::kPetal, flower::Part::kBranch,
        flower::Part::kBranchStigma, flower::Part::kBranchPetal, flower::Part::kFilament}) {
    grass.lastBuild.polygonCounts[flower::Index(part)] = 1;
  }
  Press(*flower, FLOWER_CREATE_PART_TEXTURE_TAGS);
  EXPECT_EQ(TextureRestrictions(*flower), (Names{"branchStigma", "branchPetal", "branch", "filament", "stigma", "petal",
                                                 "sepal", "blade", "leaf", "grass1", "stem"}));
}

}  // namespace
}  // namespace verdanix
