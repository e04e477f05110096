#include "flower/builder/part_block.h"

#include <gtest/gtest.h>

#include "host/allocator.h"
#include "verdanix/flower/builder/flower_builder_fixture.h"

namespace verdanix::flower {
namespace {

using testing::FlowerBuilderTest;

// A list that memory cannot grow takes no more: the block is marked so that the part's loop stops, and the
// assembly does not describe a part that lost instances.
TEST_F(FlowerBuilderTest, AGridThatMemoryCannotHoldMarksTheBlockOverflowed) {
  PartBlock block{GridKind::kStrip, 0, 2, 3, 0, 0};
  host::VectorArray grid;
  ASSERT_TRUE(grid.Resize(6));
  host::PointList points;
  ASSERT_TRUE(AppendGrid(grid, points, block));
  points.resize(points.capacity());
  block.pointCount = PointCount(points);
  host::FailAllocationsLargerThan(1);
  EXPECT_FALSE(AppendGrid(grid, points, block));
  host::FailAllocationsLargerThan(0);
  EXPECT_TRUE(block.overflowed);
  EXPECT_EQ(block.instances, 1);

  PartBlock mismatched{GridKind::kStrip, 0, 2, 4, PointCount(points), 0};
  EXPECT_FALSE(AppendGrid(grid, points, mismatched)) << "a grid of another size is not appended";
  EXPECT_FALSE(mismatched.overflowed) << "but the list can still take the next one";
}

}  // namespace
}  // namespace verdanix::flower
