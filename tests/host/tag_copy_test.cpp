#include <gtest/gtest.h>

#include "host/objects.h"
#include "host/tags.h"
#include "host/texture_tag.h"

namespace host {
namespace {

TEST(TagCopy, AppendsCopiesOfEveryTagInOrderAndFailsWithoutCopyingAnything) {
  BaseObject source(HOST_NULL_OBJECT);
  MakePhongTag(source);
  auto texture = std::make_unique<BaseTag>(HOST_TEXTURE_TAG);
  texture->SetName("rock");
  source.InsertTagLast(std::move(texture));
  BaseObject destination(HOST_POLYGON_OBJECT);
  destination.InsertTag(std::make_unique<BaseTag>(HOST_TEXTURE_TAG));

  FailNextTagCopies(1);
  EXPECT_FALSE(CopyTagsTo(source, destination));
  EXPECT_EQ(destination.Tags().size(), 1u);

  ASSERT_TRUE(CopyTagsTo(source, destination));
  ASSERT_EQ(destination.Tags().size(), 3u);
  EXPECT_EQ(destination.Tags()[1]->GetType(), HOST_PHONG_TAG);
  EXPECT_EQ(destination.Tags()[2]->GetName(), "rock");
  EXPECT_NE(destination.Tags()[2].get(), source.Tags()[1].get());
  EXPECT_EQ(source.Tags().size(), 2u);

  FailNextTagCopies(1);
  EXPECT_EQ(CopyTag(*source.GetFirstTag()), nullptr);
  EXPECT_NE(CopyTag(*source.GetFirstTag()), nullptr);
}

}  // namespace
}  // namespace host
