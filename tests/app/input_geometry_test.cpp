/*
 * Builds a grid of 3 by 2 quads and checks that the cross product of each quad's edges from a to b
 * and from a to c points straight up along y.
 */
#include "input_geometry.h"

#include <gtest/gtest.h>

#include "host/math.h"

namespace vxhost {
namespace {

TEST(SceneGrid, EveryFaceOfTheGroundGridFacesUp) {
  const auto grid = MakeGrid(300.0, 200.0, 3, 2);
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->GetPolygonCount(), 6);
  for (const host::Polygon& q : grid->Polygons()) {
    const host::Vector& a = grid->Points()[q.a];
    const host::Vector normal = host::Cross(grid->Points()[q.b] - a, grid->Points()[q.c] - a);
    EXPECT_GT(normal.y, 0.0);
    EXPECT_EQ(normal.x, 0.0);
    EXPECT_EQ(normal.z, 0.0);
  }
}

}  // namespace
}  // namespace vxhost
