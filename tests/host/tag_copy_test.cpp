/*
 * Checks copying one tag and copying an object's tags to another object. The fixture gives the
 * source four tags in a known order and the target one phong tag, so appended copies can be told
 * from what was there. Forced copy failures are shared state counted down by the copies, which is
 * why TearDown resets them.
 */
#include <gtest/gtest.h>

#include "host/objects.h"
#include "host/selection_tag.h"
#include "host/tags.h"
#include "host/texture_tag.h"
#include "host/uvw_tag.h"

namespace host {
namespace {

class TagCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    auto texture = std::make_unique<BaseTag>(HOST_TEXTURE_TAG);
    texture->Data().SetString(HOST_TEXTURE_RESTRICTION, "stem");
    // Inserting last keeps the tags in the written order, which the expected type lists depend on.
    source_.InsertTagLast(std::move(texture));
    source_.InsertTagLast(std::make_unique<SelectionTag>());
    source_.InsertTagLast(std::make_unique<BaseTag>(HOST_PHONG_TAG));
    source_.InsertTagLast(UVWTag::Alloc(2));
    target_.InsertTag(std::make_unique<BaseTag>(HOST_PHONG_TAG));
  }
  void TearDown() override { FailNextTagCopies(0); }

  std::vector<std::int32_t> TargetTypes() const {
    std::vector<std::int32_t> types;
    for (const auto& tag : target_.Tags()) types.push_back(tag->GetType());
    return types;
  }

  BaseObject source_{HOST_NULL_OBJECT};
  BaseObject target_{HOST_NULL_OBJECT};
};

TEST_F(TagCopy, ACopyHoldsWhatTheTagHoldsUntilAFailureIsForced) {
  const BaseTag& texture = *source_.GetFirstTag();
  std::unique_ptr<BaseTag> copy = CopyTag(texture);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy.get(), &texture);
  EXPECT_EQ(copy->GetType(), HOST_TEXTURE_TAG);
  EXPECT_EQ(copy->Data().GetString(HOST_TEXTURE_RESTRICTION), "stem");
  // The two failures are spent one per call, so the third copy succeeds.
  FailNextTagCopies(2);
  EXPECT_EQ(CopyTag(texture), nullptr);
  EXPECT_EQ(CopyTag(texture), nullptr);
  EXPECT_NE(CopyTag(texture), nullptr);
}

TEST_F(TagCopy, CopyingTagsToAnotherObjectChoosesByVisibilityAndVariability) {
  struct Case {
    std::int32_t visible;
    std::int32_t variable;
    std::vector<std::int32_t> appended;
  };
  const Case cases[] = {
      {1, 0, {HOST_TEXTURE_TAG, HOST_PHONG_TAG}},
      {1, 1, {HOST_POLYGON_SELECTION_TAG, HOST_UVW_TAG}},
      {HOST_TAG_SELECT_ANY,
       HOST_TAG_SELECT_ANY,
       {HOST_TEXTURE_TAG, HOST_POLYGON_SELECTION_TAG, HOST_PHONG_TAG, HOST_UVW_TAG}},
      {0, HOST_TAG_SELECT_ANY, {}},
  };
  // Each case first cuts the target back to its own phong tag, so copies from the case before do
  // not add up.
  for (const Case& c : cases) {
    while (target_.Tags().size() > 1) target_.RemoveTag(target_.Tags().back().get());
    // Visible and variable must both match, and HOST_TAG_SELECT_ANY leaves one of them open.
    // Choosing no tag still counts as success.
    EXPECT_TRUE(CopyTagsTo(source_, target_, c.visible, c.variable, 0));
    std::vector<std::int32_t> expected = {HOST_PHONG_TAG};
    expected.insert(expected.end(), c.appended.begin(), c.appended.end());
    EXPECT_EQ(TargetTypes(), expected) << c.visible << " " << c.variable;
  }
}

TEST_F(TagCopy, AFailedCopyStopsTheWalkAndKeepsTheCopiesMadeBeforeIt) {
  FailNextTagCopies(1, 1);  // the texture tag copies, the phong tag fails
  EXPECT_FALSE(CopyTagsTo(source_, target_, 1, 0, 0));
  // The selection tag between the two does not match and uses up no count, so the phong tag is the
  // second copy. The texture copy stays: nothing is rolled back.
  EXPECT_EQ(TargetTypes(), (std::vector<std::int32_t>{HOST_PHONG_TAG, HOST_TEXTURE_TAG}));
  EXPECT_NE(CopyTag(*source_.GetFirstTag()), nullptr) << "the forced failure is used up";
  EXPECT_FALSE(CopyTagsTo(source_, target_, 1, 0, 1)) << "hierarchical copies are not served";
}

}  // namespace
}  // namespace host
