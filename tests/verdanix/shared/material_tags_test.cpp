/*
 * Checks that an object counts as textured on its own selection only through a texture tag whose
 * restriction string the caller's predicate accepts. Tags are added one by one to a single object,
 * so each expectation covers all those inserted so far.
 */
#include "shared/material_tags.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/selection_tag.h"
#include "host/tags.h"
#include "host/texture_tag.h"

namespace verdanix {
namespace {

bool IsTrunk(const std::string& selection) { return selection == "trunk"; }

void AddTag(host::BaseObject& object, std::int32_t type, const std::string& restriction) {
  auto tag = std::make_unique<host::BaseTag>(type);
  tag->Data().SetString(host::HOST_TEXTURE_RESTRICTION, restriction);
  object.InsertTagLast(std::move(tag));
}

TEST(MaterialTags, AnOwnSelectionCountsOnlyOnATextureTag) {
  host::BaseObject object(host::HOST_NULL_OBJECT);
  EXPECT_FALSE(HasTextureTagOnOwnSelection(object, &IsTrunk));
  AddTag(object, host::HOST_TEXTURE_TAG, "leaf");
  AddTag(object, host::HOST_POLYGON_SELECTION_TAG, "trunk");  // the same string on another kind of tag
  EXPECT_FALSE(HasTextureTagOnOwnSelection(object, &IsTrunk));
  AddTag(object, host::HOST_TEXTURE_TAG, "trunk");
  // The predicate refuses an empty restriction, and this last tag must not hide the match before
  // it.
  AddTag(object, host::HOST_TEXTURE_TAG, "");
  EXPECT_TRUE(HasTextureTagOnOwnSelection(object, &IsTrunk));
}

}  // namespace
}  // namespace verdanix
