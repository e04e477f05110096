#include "flower/builder/strip_sweeps.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "host/allocator.h"
#include "host/registry.h"
#include "shapeworks_batch_lib.h"
#include "shapeworks_client.h"
#include "verdanix/flower/builder/flower_builder_fixture.h"

namespace verdanix::flower {
namespace {

using testing::FlowerBuilderTest;

bool SameBits(const host::Vector& a, const host::Vector& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Strips of one part: spines of 6 points, widths and frames of their own.
struct Strips {
  std::vector<host::Vector> spines;
  std::vector<double> widths;
  std::vector<host::Matrix> frames;
};
Strips MakeStrips(std::int32_t count, std::int32_t rows) {
  Strips strips;
  for (std::int32_t b = 0; b < count; ++b) {
    for (std::int32_t i = 0; i < rows; ++i) {
      const double t = static_cast<double>(i);
      strips.spines.push_back({std::sin(t + b), t * 0.7, 0.1 * b * t});
    }
    strips.widths.push_back(0.3 + 0.05 * b);
    strips.frames.push_back({{0, 0, 0}, {std::cos(0.3 * b), 0, std::sin(0.3 * b)}, {0, 1, 0},
                             {-std::sin(0.3 * b), 0, std::cos(0.3 * b)}});
  }
  return strips;
}

const host::FloatArray kProfile{0.5, 1.0, 0.8, 0.6, 0.4, 0.2};
const StripSweep kSweep{&kProfile, 80.0, 0.2, 0.9, 0.3, 10.0, 0.8, true};

// The points AppendGrid appends for each strip's own ArcSweep, after `first` points already in the list.
host::PointList OneByOne(const Strips& strips, PartBlock& r_block, std::size_t first) {
  host::PointList points(first);
  host::VectorArray spine;
  spine.Resize(r_block.rows);
  for (std::size_t b = 0; b < strips.frames.size(); ++b) {
    for (std::int32_t i = 0; i < r_block.rows; ++i) spine[i] = strips.spines[b * r_block.rows + i];
    AppendGrid(shapeworks::ArcSweep(spine, r_block.columns, strips.widths[b], kProfile, kSweep.foldAngle,
                                    kSweep.fadeStart, kSweep.fadeEnd, kSweep.tipFactor, strips.frames[b],
                                    kSweep.sectionAngle, kSweep.profileAmount, kSweep.centre),
               points, r_block);
  }
  return points;
}

// The strips appended together are the points of each appended alone, in order, after the points already in
// the list; with the library's batch record and, for a library without it, through the table's ArcSweep.
TEST_F(FlowerBuilderTest, StripsAppendedTogetherAreTheStripsAppendedOneByOne) {
  const Strips strips = MakeStrips(40, 6);
  PartBlock expectedBlock{GridKind::kStrip, 0, 6, 5, 3, 0};
  const host::PointList expected = OneByOne(strips, expectedBlock, 3);
  ASSERT_EQ(expectedBlock.instances, 40);
  for (const bool withBatchRecord : {true, false}) {
    SCOPED_TRACE(withBatchRecord ? "with the batch record" : "without it");
    if (!withBatchRecord) {
      // The table registered again, and a batch record of the first size, which has no entry for strips.
      const shapeworks::ShapeworksLib* table = shapeworks::GetShapeworksTable(0);
      ASSERT_NE(table, nullptr);
      static shapeworks::ShapeworksBatchLib firstRecord{1, 16, nullptr, nullptr, nullptr};
      host::ResetRegistry();
      shapeworks::testing::ForgetShapeworksTable();
      ASSERT_TRUE(host::RegisterLibrary(shapeworks::ID_SHAPEWORKS_LIBRARY, const_cast<shapeworks::ShapeworksLib*>(table)));
      ASSERT_TRUE(host::RegisterLibrary(shapeworks::ID_SHAPEWORKS_BATCH_LIBRARY, &firstRecord));
    }
    host::PointList points(3);
    PartBlock block{GridKind::kStrip, 0, 6, 5, 3, 0};
    EXPECT_EQ(AppendStrips(kSweep, strips.spines, strips.widths, strips.frames, points, block), 40u);
    EXPECT_EQ(block.instances, expectedBlock.instances);
    EXPECT_EQ(block.pointCount, expectedBlock.pointCount);
    EXPECT_FALSE(block.overflowed);
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_TRUE(SameBits(points[i], expected[i])) << "point " << i;
  }
}

// Strips of a single spine point have no grid and are passed over, as AppendGrid passes a missing grid
// over; a list that memory cannot grow takes none of the strips and marks the block.
TEST_F(FlowerBuilderTest, StripsWithoutAGridOrWithoutMemoryAreNotAppended) {
  const Strips single = MakeStrips(4, 1);
  host::PointList points;
  PartBlock block{GridKind::kStrip, 0, 1, 5, 0, 0};
  EXPECT_EQ(AppendStrips(kSweep, single.spines, single.widths, single.frames, points, block), 4u);
  EXPECT_TRUE(points.empty());
  EXPECT_EQ(block.instances, 0);
  EXPECT_FALSE(block.overflowed);

  const Strips strips = MakeStrips(4, 6);
  PartBlock full{GridKind::kStrip, 0, 6, 5, 0, 0};
  host::FailAllocationsLargerThan(1);
  AppendStrips(kSweep, strips.spines, strips.widths, strips.frames, points, full);
  host::FailAllocationsLargerThan(0);
  EXPECT_TRUE(full.overflowed);
  EXPECT_EQ(full.instances, 0);
  EXPECT_TRUE(points.empty());
}

}  // namespace
}  // namespace verdanix::flower
