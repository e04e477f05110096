/*
 * Checks how the grids of the parts become one polygon object with its UV tag. The first tests
 * take the quad and UV arithmetic of a single block; the later ones fill a PartPoints with
 * numbered points, describe the grass and the stem that lie in it, and run AssembleFlower on the
 * two together. The blocks hold just sizes and first points, so they must agree with the order in
 * which the points were appended. The last tests make an allocation fail and check what is left of
 * the result.
 */
#include "flower/builder/flower_assembly.h"

#include <gtest/gtest.h>

#include "host/messages.h"
#include "verdanix/flower/builder/flower_builder_fixture.h"

namespace verdanix::flower {
namespace {

using testing::FlowerBuilderTest;

// Points are counted row by row across the columns, and the block starts at point 0 until a test
// moves it.
PartBlock Strip(std::int32_t rows, std::int32_t columns, std::int64_t instances = 1) {
  return {GridKind::kStrip, instances, rows, columns, 0, instances * rows * columns};
}
// For a tube the rows are rings and the columns are sides. The rings number one more than the
// spine points, so a stem of 20 segments has 21 spine points and 22 rings.
PartBlock Tube(std::int32_t rows, std::int32_t sides, std::int64_t instances = 1) {
  return {GridKind::kTube, instances, rows, sides, 0, instances * rows * sides};
}

// `grassBlades` grass blades of 11 by 3 points and one stem of 22 rings of 4 points from `stemFirstPoint`.
AssemblyInput GrassAndStem(PartPoints& points, std::int64_t grassBlades, std::int64_t stemFirstPoint) {
  // The input keeps the address of `points`, so the caller's object has to live until
  // AssembleFlower has returned. A first stem point beyond 33 * `grassBlades` leaves a gap of
  // points that belong to no part.
  AssemblyInput input;
  input.points = &points;
  input.blocks[Index(Part::kGrass)] = Strip(11, 3, grassBlades);
  input.blocks[Index(Part::kStem)] = Tube(22, 4);
  input.blocks[Index(Part::kStem)].firstPoint = stemFirstPoint;
  return input;
}

TEST_F(FlowerBuilderTest, ABladeOfTenSegmentsAndOneWidthSegmentHasTwentyQuads) {
  const PartBlock blade = Strip(11, 3);
  EXPECT_EQ(blade.PointsPerInstance(), 33);
  // 11 rows and 3 columns leave 10 x 2 cells.
  EXPECT_EQ(blade.PolygonsPerInstance(), 20);
  EXPECT_EQ(GridQuad(blade, 0, 0, 0, 0), (host::Polygon{0, 1, 4, 3}));
  EXPECT_EQ(GridQuad(blade, 0, 0, 0, 1), (host::Polygon{1, 2, 5, 4}));
  // The corner index is base + instance * 33 + row * 3 + column: 100 + 33 gives 133, and the next
  // row starts 3 later at 136.
  EXPECT_EQ(GridQuad(blade, 100, 1, 0, 0), (host::Polygon{133, 134, 137, 136})) << "second blade after a base";
}

TEST_F(FlowerBuilderTest, AStemOfTwentySegmentsAndFourSidesIsClosedAround) {
  const PartBlock stem = Tube(22, 4);
  EXPECT_EQ(stem.PointsPerInstance(), 88);
  // 21 bands between 22 rings, with 4 quads each because the last side joins the first.
  EXPECT_EQ(stem.PolygonsPerInstance(), 84);
  // On side 3 the next column wraps to 0, so the corners are 3 and 0 on the first ring and 4 and 7
  // on the second.
  EXPECT_EQ(GridQuad(stem, 0, 0, 0, 3), (host::Polygon{3, 0, 4, 7}));
}

TEST_F(FlowerBuilderTest, GrassUvsOfTheFirstQuadWithSignsAndSwap) {
  const PartBlock blade = Strip(11, 3);
  struct Case {
    UvSettings uv;
    host::UVWPolygon first;
  };
  // U starts at 1 and falls by half the UV width per column, V grows by a tenth of the UV length
  // per row. The signs are applied to these values, and the swap exchanges the two: (1, 0) becomes
  // (0, 1).
  const Case cases[] = {
      {{1.0, 1.0, false, -1.0, -1.0}, {{-1, 0, 0}, {-0.5, 0, 0}, {-0.5, -0.1, 0}, {-1, -0.1, 0}}},
      {{1.0, 1.0, false, 1.0, 1.0}, {{1, 0, 0}, {0.5, 0, 0}, {0.5, 0.1, 0}, {1, 0.1, 0}}},
      {{1.0, 1.0, true, 1.0, 1.0}, {{0, 1, 0}, {0, 0.5, 0}, {0.1, 0.5, 0}, {0.1, 1, 0}}},
  };
  for (const Case& c : cases) {
    const host::UVWPolygon uv = GridQuadUv(blade, c.uv, nullptr, 0, 0);
    EXPECT_EQ(uv.a, c.first.a);
    EXPECT_EQ(uv.b, c.first.b);
    EXPECT_EQ(uv.c.x, c.first.c.x);
    EXPECT_DOUBLE_EQ(uv.c.y, c.first.c.y);
    EXPECT_DOUBLE_EQ(uv.d.y, c.first.d.y);
    // `c.x` is already compared above, so the sum settles `d.x`.
    EXPECT_DOUBLE_EQ(uv.c.x + uv.d.x, c.first.c.x + c.first.d.x);
  }
}

TEST_F(FlowerBuilderTest, StemRingsRunFromZeroToTheUvLengthAndTheClosingRingOneStepBeyond) {
  const PartBlock stem = Tube(22, 4);
  const UvSettings uv{2.0, 0.5, false, 1.0, 1.0};
  // V is the ring number over the 20 spine segments times the UV length of 2: ring 10 has V 1. The
  // last ring, number 21, lies at 21 / 20 of the length.
  for (std::int32_t j = 0; j < 21; ++j) {
    const host::UVWPolygon q = GridQuadUv(stem, uv, nullptr, j, 0);
    EXPECT_DOUBLE_EQ(q.a.y, j * 2.0 / 20) << j;
  }
  EXPECT_DOUBLE_EQ(GridQuadUv(stem, uv, nullptr, 20, 0).d.y, 2.0 * 1.05);
  // Unlike the point indices, the UV of the closing side does not wrap: its far edge counts as
  // column 4, not 0, or the texture would run backwards across that one side.
  const host::UVWPolygon closing = GridQuadUv(stem, uv, nullptr, 0, 3);
  EXPECT_DOUBLE_EQ(closing.b.x, 1.0 - 0.5) << "u(4) is the UV width";
  EXPECT_DOUBLE_EQ(closing.c.x, 1.0 - 0.5);
  // With one spine point there is no segment to divide by, and V is 0 on both rings.
  EXPECT_EQ(GridQuadUv(Tube(2, 4), uv, nullptr, 0, 0).d.y, 0.0) << "a single spine point has V 0";
}

// Part points 0, 1, 2, ... with x the point's number.
void AppendNumberedPoints(std::int64_t count, PartPoints& r_points) {
  // The number in x shows where a point came from after the assembly has moved or scaled it.
  for (std::int64_t i = 0; i < count; ++i) r_points.List().push_back({static_cast<double>(i), 0, 0});
}

TEST_F(FlowerBuilderTest, AssemblyWritesEveryPartInOrderWithOneUvEntryPerPolygon) {
  PartPoints points(2 * 33 + 88);
  AppendNumberedPoints(2 * 33 + 88, points);
  // Taken after the appending, since a growing list may move its storage.
  const host::Vector* written = points.List().data();
  AssemblyInput input = GrassAndStem(points, 2, 66);
  input.pointScale = 2.0;
  const Assembly assembly = AssembleFlower(input);
  // The type is checked before the cast because a failed build returns a null object instead of a
  // mesh.
  ASSERT_EQ(assembly.object->GetType(), host::HOST_POLYGON_OBJECT);
  const auto& mesh = static_cast<const host::PolygonObject&>(*assembly.object);
  EXPECT_EQ(mesh.GetPointCount(), 154);
  EXPECT_EQ(mesh.GetPolygonCount(), 124);
  EXPECT_EQ(assembly.polygonCounts[Index(Part::kGrass)], 40);
  EXPECT_EQ(assembly.polygonCounts[Index(Part::kStem)], 84);
  EXPECT_EQ(mesh.Points()[10].x, 20.0) << "scaled by the disc mode's scale";
  // Polygon 40 is the first of the stem, after 2 x 20 grass quads, and its corners start at point
  // 66.
  EXPECT_EQ(mesh.Polygons()[40], (host::Polygon{66, 67, 71, 70})) << "the stem follows the grass";
  const auto* uvw = static_cast<const host::UVWTag*>(mesh.GetFirstTag());
  ASSERT_NE(uvw, nullptr);
  EXPECT_EQ(uvw->GetType(), host::HOST_UVW_TAG);
  EXPECT_EQ(uvw->GetPolygonCount(), 124);
  EXPECT_EQ(uvw->Get(20), uvw->Get(0)) << "every instance covers the same texture region";
  EXPECT_EQ(host::CountSentMessages(mesh.Serial(), host::HOST_MSG_UPDATE), 1);
  EXPECT_EQ(mesh.Points().data(), written) << "the points stay where the parts wrote them";
}

TEST_F(FlowerBuilderTest, PointsOfNoPartAreDroppedAndThePartsCloseUp) {
  // The 7 points between grass and stem, numbers 33 to 39, belong to no block. Dropping them moves
  // the stem down by 7, from point 40 to 33, and its last point, number 127, to 120.
  PartPoints points(33 + 7 + 88);
  AppendNumberedPoints(33 + 7 + 88, points);
  const AssemblyInput input = GrassAndStem(points, 1, 40);
  const Assembly assembly = AssembleFlower(input);
  ASSERT_EQ(assembly.object->GetType(), host::HOST_POLYGON_OBJECT);
  const auto& mesh = static_cast<const host::PolygonObject&>(*assembly.object);
  ASSERT_EQ(mesh.GetPointCount(), 33 + 88);
  EXPECT_EQ(mesh.Points()[32].x, 32.0) << "the grass stays";
  EXPECT_EQ(mesh.Points()[33].x, 40.0) << "the stem follows the grass at once";
  EXPECT_EQ(mesh.Points()[33 + 87].x, 127.0);
  EXPECT_EQ(mesh.Polygons()[20], (host::Polygon{33, 34, 38, 37})) << "its quads index the moved points";
}

TEST_F(FlowerBuilderTest, WithoutPartsTheObjectIsEmptyAndWithoutAUvTagItStaysWhole) {
  PartPoints none(0);
  AssemblyInput input;
  input.points = &none;
  const Assembly empty = AssembleFlower(input);
  ASSERT_EQ(empty.object->GetType(), host::HOST_POLYGON_OBJECT);
  EXPECT_EQ(static_cast<const host::PolygonObject&>(*empty.object).GetPointCount(), 0);

  PartPoints points(33);
  AppendNumberedPoints(33, points);
  input.points = &points;
  input.blocks[Index(Part::kGrass)] = Strip(11, 3);
  host::FailNextUVWTagAllocations(1);
  const Assembly bare = AssembleFlower(input);
  // Set back at once so that no failure stays armed for a later allocation.
  host::FailNextUVWTagAllocations(0);
  EXPECT_EQ(static_cast<const host::PolygonObject&>(*bare.object).GetPolygonCount(), 20);
  EXPECT_EQ(bare.object->GetFirstTag(), nullptr);
}

TEST_F(FlowerBuilderTest, WithoutMemoryForThePolygonObjectNoPartCountsRemain) {
  // The failure is armed just while the PartPoints is constructed, since the polygon object is
  // allocated there and not in AssembleFlower. The object still takes the points, and the assembly
  // reports the loss.
  host::FailNextPolygonObjectAllocations(1);
  PartPoints points(33 + 88);
  host::FailNextPolygonObjectAllocations(0);
  AppendNumberedPoints(33 + 88, points);
  AssemblyInput input = GrassAndStem(points, 1, 33);
  const Assembly failed = AssembleFlower(input);
  EXPECT_EQ(failed.object->GetType(), host::HOST_NULL_OBJECT);
  EXPECT_EQ(failed.polygonCounts, PerPart<std::int64_t>{}) << "the buttons read these counts for the output";

  // A new PartPoints is needed because the first one carries the failed allocation with it; the
  // blocks of the input are used again unchanged.
  PartPoints again(33 + 88);
  AppendNumberedPoints(33 + 88, again);
  input.points = &again;
  const Assembly built = AssembleFlower(input);
  EXPECT_EQ(built.polygonCounts[Index(Part::kGrass)], 20) << "the same input builds once memory is back";
  EXPECT_EQ(built.polygonCounts[Index(Part::kStem)], 84);
}

}  // namespace
}  // namespace verdanix::flower
