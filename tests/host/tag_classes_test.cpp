/*
 * Checks the selection and texture coordinate tags on their own and then as part of a copied
 * object. Indices outside a tag's range are ignored on writing and read as unselected or as an
 * empty entry. The forced allocation failure is shared state that the next creation uses up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "host/objects.h"
#include "host/plugin_objects.h"
#include "host/selection_tag.h"
#include "host/uvw_tag.h"

namespace host {
namespace {

TEST(SelectionTag, HoldsTheSelectedPolygonIndices) {
  SelectionTag tag;
  EXPECT_EQ(tag.GetType(), HOST_POLYGON_SELECTION_TAG);
  // The repeated 4 counts once and the negative index is dropped, which leaves 1 and 4.
  for (std::int32_t index : {4, 1, 4, -3}) tag.Select(index);
  EXPECT_EQ(tag.SelectedCount(), 2);
  EXPECT_TRUE(tag.IsSelected(1));
  EXPECT_TRUE(tag.IsSelected(4));
  EXPECT_FALSE(tag.IsSelected(2));
  EXPECT_FALSE(tag.IsSelected(-3));
  tag.Clear();
  EXPECT_EQ(tag.SelectedCount(), 0);
  EXPECT_FALSE(tag.IsSelected(1));
}

TEST(SelectionTag, RangesAddEachIndexOnceWhereverTheyStartAndEnd) {
  struct Range {
    std::int32_t first, count;
  };
  // Across a word boundary, inside one word, overlapping earlier ranges, partly negative, empty, one
  // whole word, and partly over indices already selected.
  const Range ranges[] = {{60, 10}, {0, 3}, {62, 4}, {-5, 7}, {128, 64}, {150, 0}, {190, 5}, {7, -2}, {63, 1}};
  SelectionTag tag;
  std::set<std::int32_t> expected;
  for (const Range& r : ranges) {
    tag.SelectRange(r.first, r.count);
    // The set is the plain model of a range: {-5, 7} ends before 2 and so adds just 0 and 1, and a
    // negative count adds nothing.
    for (std::int32_t i = std::max(r.first, 0); i < r.first + r.count; ++i) expected.insert(i);
    // Checked after each range, so indices counted twice show at once: {190, 5} adds three, since
    // 190 and 191 came with {128, 64}, and the total goes from 77 to 80.
    EXPECT_EQ(tag.SelectedCount(), static_cast<std::int32_t>(expected.size())) << r.first << " " << r.count;
  }
  EXPECT_EQ(tag.Selected(), std::vector<std::int32_t>(expected.begin(), expected.end()));
}

TEST(UVWTag, OneEntryPerPolygonAndNothingOutOfRange) {
  auto tag = UVWTag::Alloc(2);
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->GetType(), HOST_UVW_TAG);
  EXPECT_EQ(tag->GetPolygonCount(), 2);
  const UVWPolygon corners{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  tag->Set(1, corners);
  tag->Set(2, corners);
  // Two polygons have the indices 0 and 1, so 2 is the first one past the end.
  tag->Set(-1, corners);
  EXPECT_EQ(tag->Get(1), corners);
  EXPECT_EQ(tag->Get(0), UVWPolygon{});
  EXPECT_EQ(tag->Get(2), UVWPolygon{});
  EXPECT_EQ(UVWTag::Alloc(-1), nullptr);
}

TEST(UVWTag, CreationCanBeMadeToFail) {
  FailNextUVWTagAllocations(1);
  EXPECT_EQ(UVWTag::Alloc(3), nullptr);
  EXPECT_NE(UVWTag::Alloc(3), nullptr);
}

TEST(TagClasses, ACopiedObjectKeepsItsTagsWithTheirContents) {
  PolygonObject mesh(4, 1);
  auto uvw = UVWTag::Alloc(1);
  uvw->Set(0, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  mesh.InsertTag(std::move(uvw));
  auto selection = std::make_unique<SelectionTag>();
  selection->SetName("trunk");
  selection->Select(0);
  mesh.InsertTag(std::move(selection));

  auto copy = CopyObject(mesh);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->Tags().size(), 2u);
  // InsertTag puts a tag in front, so the selection tag, inserted second, comes first, and the
  // copy keeps that order.
  const auto* copiedSelection = dynamic_cast<const SelectionTag*>(copy->Tags()[0].get());
  const auto* copiedUvw = dynamic_cast<const UVWTag*>(copy->Tags()[1].get());
  ASSERT_NE(copiedSelection, nullptr);
  ASSERT_NE(copiedUvw, nullptr);
  EXPECT_EQ(copiedSelection->GetName(), "trunk");
  EXPECT_TRUE(copiedSelection->IsSelected(0));
  EXPECT_EQ(copiedUvw->Get(0).c, (Vector{1, 1, 0}));
}

}  // namespace
}  // namespace host
