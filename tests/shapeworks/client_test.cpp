#include <gtest/gtest.h>

#include <vector>

#include "host/registry.h"
#include "shapeworks_batch_lib.h"
#include "shapeworks_client.h"

namespace shapeworks {
namespace {

double FakeLerp(double a, double b, double t) { return a + (b - a) * t + 1000.0; }
double FakeMapRange(double, double, double, double, double) { return 42.0; }
double FakeDegrees(double) { return 7.0; }
// Frames that say which path made them: the table's entry puts the direction in the offset, the batch
// record's entry the up.
Matrix FakeFrame(Vector direction, Vector) { return {direction, {}, {}, {}}; }
void FakeFrames(const Vector*, const Vector* ups, std::int64_t count, Matrix* r_frames) {
  for (std::int64_t i = 0; i < count; ++i) r_frames[i] = {ups[i], {}, {}, {}};
}
// Rings that say which path made them: the table's entry repeats the path's first point with the radius
// added to x, the batch record's entry with it added to y.
VectorArray FakeRingSweep(const VectorArray& path, std::int32_t N, double radius, double, double, double, double) {
  VectorArray rings;
  for (std::int64_t i = 0; i < (path.Count() + 1) * N; ++i) rings.Append(path[0] + Vector{radius, 0, 0});
  return rings;
}
bool FakeRingSweeps(const Vector* paths, std::int64_t n, std::int64_t count, std::int32_t N, double radius, double,
                    double, double, double, Vector* r_points) {
  for (std::int64_t t = 0; t < count; ++t) {
    for (std::int64_t i = 0; i < (n + 1) * N; ++i) *r_points++ = paths[t * n] + Vector{0, radius, 0};
  }
  return true;
}

// Strips that say which path swept them: the table's ArcSweep gives N points of (width, spine length, 1) for
// each spine point (no grid at all for a width of 0), the batch record's entry points of (width, spine's
// first x, 2).
VectorArray FakeArcSweep(const VectorArray& spine, std::int32_t N, double width, const FloatArray&, double, double,
                         double, double, Matrix, double, double, bool) {
  VectorArray grid;
  if (width == 0.0) return grid;
  for (std::int64_t i = 0; i < spine.Count() * N; ++i) grid.Append({width, static_cast<double>(spine.Count()), 1});
  return grid;
}
bool FakeArcSweeps(const ArcStripArguments& shared, const Vector* spines, const double* widths, const Matrix*,
                   std::int64_t count, Vector* r_points) {
  for (std::int64_t i = 0; i < count * shared.spinePoints * shared.N; ++i) {
    const std::int64_t strip = i / (shared.spinePoints * shared.N);
    r_points[i] = {widths[strip], spines[strip * shared.spinePoints].x, 2};
  }
  return true;
}

class ClientSide : public ::testing::Test {
 protected:
  void SetUp() override {
    host::ResetRegistry();
    testing::ForgetShapeworksTable();
    table_.version = SHAPEWORKS_LIB_VERSION;
    table_.size = SHAPEWORKS_LIB_SIZE;
    table_.Lerp = FakeLerp;
    table_.MapRangeClamped = FakeMapRange;
    table_.DegreesToRadians = FakeDegrees;
    table_.MatrixFromDirection = FakeFrame;
    table_.RingSweepB = FakeRingSweep;
    table_.ArcSweep = FakeArcSweep;
    batch_ = {SHAPEWORKS_BATCH_LIB_VERSION, SHAPEWORKS_BATCH_LIB_SIZE, FakeFrames, FakeRingSweeps, FakeArcSweeps};
  }
  void TearDown() override {
    host::ResetRegistry();
    testing::ForgetShapeworksTable();
  }
  ShapeworksLib table_{};
  ShapeworksBatchLib batch_{};
};

TEST_F(ClientSide, NeutralResultsWithoutTheLibrary) {
  EXPECT_EQ(Lerp(2, 4, 0.5), 0.0);
  EXPECT_EQ(MatrixFromDirection({0, 0, 1}, {0, 1, 0}), Matrix{});
  EXPECT_TRUE(LinspaceFloat(0, 1, 5).Empty());
  EXPECT_EQ(LerpVector({1, 1, 1}, {2, 2, 2}, 0.5), Vector{});
  EXPECT_FALSE(IsNot42(1, "x"));
  host::IntArray values{0, 1, 2, 3};
  ShuffleIndices(values, 1234);
  EXPECT_EQ(values[0], 0);
  EXPECT_EQ(values[3], 3);
  EXPECT_EQ(values.Count(), 4);
  // Every call asked the host again.
  EXPECT_EQ(host::LibraryLookupCount(), 6);
}

TEST_F(ClientSide, NullEntriesGiveNeutralResults) {
  ASSERT_TRUE(host::RegisterLibrary(ID_SHAPEWORKS_LIBRARY, &table_));
  EXPECT_EQ(Lerp(2, 4, 0.5), 1003.0);
  EXPECT_EQ(MaxInt(host::IntArray{1, 5}), 0);  // entry left null
}

TEST_F(ClientSide, TheHostIsAskedOnlyUntilTheFirstSuccessfulLookup) {
  EXPECT_EQ(Lerp(0, 1, 0), 0.0);
  EXPECT_EQ(host::LibraryLookupCount(), 1);
  // The library registers after the first call: the next call picks it up.
  ASSERT_TRUE(host::RegisterLibrary(ID_SHAPEWORKS_LIBRARY, &table_));
  EXPECT_EQ(Lerp(0, 1, 0), 1000.0);
  EXPECT_EQ(host::LibraryLookupCount(), 2);
  EXPECT_EQ(MapRangeClamped(0, 0, 1, 0, 1), 42.0);
  EXPECT_EQ(DegreesToRadians(1), 7.0);
  EXPECT_EQ(host::LibraryLookupCount(), 2);
}

TEST_F(ClientSide, AWrongVersionIsUsedAllTheSame) {
  table_.version = 7;
  ASSERT_TRUE(host::RegisterLibrary(ID_SHAPEWORKS_LIBRARY, &table_));
  EXPECT_EQ(Lerp(1, 1, 0), 1001.0);
}

TEST_F(ClientSide, AShortTableServesOnlyEntriesThatLieWhollyInsideIt) {
  table_.size = 104;  // version, size and the entries at 8 .. 96
  ASSERT_TRUE(host::RegisterLibrary(ID_SHAPEWORKS_LIBRARY, &table_));
  EXPECT_NE(GetShapeworksTable(96), nullptr);
  EXPECT_EQ(GetShapeworksTable(104), nullptr);
  EXPECT_EQ(Lerp(0, 0, 0), 1000.0);                // offset 24
  EXPECT_EQ(MapRangeClamped(0, 0, 1, 0, 1), 0.0);  // offset 120: outside

  table_.size = 100;  // the entry at 96 would end at byte 104: not served
  EXPECT_NE(GetShapeworksTable(88), nullptr);
  EXPECT_EQ(GetShapeworksTable(96), nullptr);
  EXPECT_EQ(GetShapeworksTable(-8), nullptr);
}

TEST_F(ClientSide, TheTableLayoutMatchesTheRecord) {
  EXPECT_EQ(sizeof(ShapeworksLib), 288u);
  EXPECT_EQ(offsetof(ShapeworksLib, IsNot42), 8u);
  EXPECT_EQ(offsetof(ShapeworksLib, LinspaceIntEx), 280u);
}

TEST_F(ClientSide, BatchedFramesTakeTheBatchRecordWhereItIsAndTheTableEntryOtherwise) {
  const std::vector<Vector> directions = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  const std::vector<Vector> ups = {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
  std::vector<Matrix> frames(3, Matrix{{9, 9, 9}, {}, {}, {}});
  const auto offsets = [&frames] {
    std::vector<Vector> offsets;
    for (const Matrix& m : frames) offsets.push_back(m.offset);
    return offsets;
  };
  // No library: the neutral frame of each, as MatrixFromDirection gives.
  MatricesFromDirections(directions, ups, frames);
  EXPECT_EQ(frames, std::vector<Matrix>(3, Matrix{}));
  // The table alone: its entry once per frame.
  ASSERT_TRUE(host::RegisterLibrary(ID_SHAPEWORKS_LIBRARY, &table_));
  MatricesFromDirections(directions, ups, frames);
  EXPECT_EQ(offsets(), directions);
  // With the batch record, one call of its entry; only as many frames as every span holds.
  ASSERT_TRUE(host::RegisterLibrary(ID_SHAPEWORKS_BATCH_LIBRARY, &batch_));
  MatricesFromDirections(directions, std::span(ups).first(2), frames);
  EXPECT_EQ(offsets(), (std::vector<Vector>{ups[0], ups[1], directions[2]}));
}

TEST_F(ClientSide, ABatchRecordTooShortForAnEntryIsPassedOver) {
  ASSERT_TRUE(host::RegisterLibrary(ID_SHAPEWORKS_LIBRARY, &table_));
  batch_.size = 8;
  ASSERT_TRUE(host::RegisterLibrary(ID_SHAPEWORKS_BATCH_LIBRARY, &batch_));
  const std::vector<Vector> directions = {{1, 2, 3}};
  std::vector<Matrix> frames(1);
  MatricesFromDirections(directions, std::vector<Vector>{{0, 1, 0}}, frames);
  EXPECT_EQ(frames[0].offset, directions[0]);
}

TEST_F(ClientSide, BatchedRingSweepsTakeTheBatchRecordWhereItIsAndTheTableEntryOtherwise) {
  const std::vector<Vector> paths = {{1, 0, 0}, {1, 1, 0}, {2, 0, 0}, {2, 1, 0}, {3, 0, 0}};  // two whole paths
  std::vector<Vector> rings(2 * 3 * 2, Vector{9, 9, 9});
  const auto firstOfEachPath = [&rings] { return std::vector<Vector>{rings[0], rings[5], rings[6], rings[11]}; };
  // No library: no sweep, nothing written.
  EXPECT_FALSE(RingSweepsB(paths, 2, 2, 0.5, 0, 1, 0, 0, rings));
  EXPECT_EQ(rings, std::vector<Vector>(12, Vector{9, 9, 9}));
  // The table alone: its entry once per path.
  ASSERT_TRUE(host::RegisterLibrary(ID_SHAPEWORKS_LIBRARY, &table_));
  EXPECT_TRUE(RingSweepsB(paths, 2, 2, 0.5, 0, 1, 0, 0, rings));
  EXPECT_EQ(firstOfEachPath(), (std::vector<Vector>{{1.5, 0, 0}, {1.5, 0, 0}, {2.5, 0, 0}, {2.5, 0, 0}}));
  // With the batch record, one call of its entry.
  ASSERT_TRUE(host::RegisterLibrary(ID_SHAPEWORKS_BATCH_LIBRARY, &batch_));
  EXPECT_TRUE(RingSweepsB(paths, 2, 2, 0.5, 0, 1, 0, 0, rings));
  EXPECT_EQ(firstOfEachPath(), (std::vector<Vector>{{1, 0.5, 0}, {1, 0.5, 0}, {2, 0.5, 0}, {2, 0.5, 0}}));
  // A record too short for the entry is passed over for the table's.
  batch_.size = 16;
  EXPECT_TRUE(RingSweepsB(paths, 2, 2, 0.5, 0, 1, 0, 0, rings));
  EXPECT_EQ(firstOfEachPath()[2], Vector(2.5, 0, 0));
}

TEST_F(ClientSide, BatchedStripsTakeTheBatchRecordWhereItIsAndTheTableEntryOtherwise) {
  const FloatArray profile{1, 1};
  const std::vector<Vector> spines = {{5, 0, 0}, {5, 1, 0}, {6, 0, 0}, {6, 1, 0}};
  const std::vector<double> widths = {0.5, 0.25};
  const std::vector<Matrix> frames(2);
  const ArcStripArguments shared{3, 2, &profile, 30, 0, 1, 0, 0, 1, false};
  std::vector<Vector> out(12, Vector{9, 9, 9});
  // No library: no strip has a grid.
  EXPECT_FALSE(ArcSweeps(shared, spines, widths, frames, out.data()));
  // The table alone: its ArcSweep once per strip, each grid in its place.
  ASSERT_TRUE(host::RegisterLibrary(ID_SHAPEWORKS_LIBRARY, &table_));
  ASSERT_TRUE(ArcSweeps(shared, spines, widths, frames, out.data()));
  EXPECT_EQ(out[0], (Vector{0.5, 2, 1}));
  EXPECT_EQ(out[11], (Vector{0.25, 2, 1}));
  // A strip the table's entry gives no grid fails the batch.
  EXPECT_FALSE(ArcSweeps(shared, spines, std::vector<double>{0.5, 0.0}, frames, out.data()));
  // Too few spine points or widths for the frames: nothing is swept.
  EXPECT_FALSE(ArcSweeps(shared, std::span(spines).first(3), widths, frames, out.data()));
  EXPECT_FALSE(ArcSweeps(shared, spines, std::span(widths).first(1), frames, out.data()));
  // With the batch record, one call of its entry.
  ASSERT_TRUE(host::RegisterLibrary(ID_SHAPEWORKS_BATCH_LIBRARY, &batch_));
  ASSERT_TRUE(ArcSweeps(shared, spines, widths, frames, out.data()));
  EXPECT_EQ(out[0], (Vector{0.5, 5, 2}));
  EXPECT_EQ(out[6], (Vector{0.25, 6, 2}));
  // A record that ends just before the entry is passed over.
  batch_.size = 24;
  ASSERT_TRUE(ArcSweeps(shared, spines, widths, frames, out.data()));
  EXPECT_EQ(out[6], (Vector{0.25, 2, 1}));
}

}  // namespace
}  // namespace shapeworks
