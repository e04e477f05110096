#include "host/sphere_primitive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "host/document.h"
#include "host/mesh_command.h"

namespace host {
namespace {

std::unique_ptr<PolygonObject> Sphere(std::int32_t segments) {
  auto sphere = AllocSpherePrimitive();
  sphere->Data().SetInt32(HOST_SPHERE_SEGMENTS, segments);
  return PolygonizeSphere(*sphere);
}

class SpherePrimitive : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(SpherePrimitive, IsAClosedWeldedMeshOnTheSphereWithOutwardWinding) {
  const std::int32_t s = GetParam();
  const auto mesh = Sphere(s);
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->GetPointCount(), 6 * s * s + 2);
  EXPECT_EQ(mesh->GetPolygonCount(), 6 * s * s);
  for (const Vector& p : mesh->Points()) EXPECT_NEAR(std::sqrt(Dot(p, p)), 100.0, 1e-9);

  // Closed and welded: every edge is used once in each direction.
  std::map<std::pair<std::int32_t, std::int32_t>, int> edges;
  for (const Polygon& q : mesh->Polygons()) {
    const std::int32_t corners[4] = {q.a, q.b, q.c, q.d};
    for (int k = 0; k < 4; ++k) ++edges[{corners[k], corners[(k + 1) % 4]}];
    // Counter-clockwise seen from outside: the quad's normal points away from the centre.
    const Vector& A = mesh->Points()[q.a];
    const Vector& C = mesh->Points()[q.c];
    const Vector normal = Cross(mesh->Points()[q.b] - mesh->Points()[q.d], C - A);
    EXPECT_GT(Dot(normal, A + C), 0.0);
  }
  for (const auto& [edge, uses] : edges) {
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(edges.count({edge.second, edge.first}), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Segments, SpherePrimitive, ::testing::Values(1, 2, 5, 10));

TEST(SpherePrimitiveLimits, SegmentsAreHeldToTheirRangeAndTheRadiusIsRead) {
  EXPECT_EQ(Sphere(0)->GetPointCount(), 8);
  EXPECT_EQ(Sphere(-5)->GetPointCount(), 8);
  auto sphere = AllocSpherePrimitive();
  sphere->Data().SetInt32(HOST_SPHERE_SEGMENTS, 1);
  sphere->Data().SetInt32(HOST_SPHERE_RADIUS, 7);
  const auto mesh = PolygonizeSphere(*sphere);
  EXPECT_NEAR(std::sqrt(Dot(mesh->Points()[0], mesh->Points()[0])), 7.0, 1e-12);
}

TEST(PolygonizeCommand, TurnsASphereIntoItsPolygonFormAndRefusesOtherObjects) {
  BaseDocument scratch;
  ModelingCommandData data;
  data.document = &scratch;
  data.object = scratch.InsertObject(AllocSpherePrimitive());
  ASSERT_TRUE(SendModelingCommand(HOST_POLYGONIZE_COMMAND, data));
  ASSERT_EQ(data.result.size(), 1u);
  EXPECT_EQ(data.result[0]->GetType(), HOST_POLYGON_OBJECT);
  EXPECT_EQ(static_cast<PolygonObject&>(*data.result[0]).GetPolygonCount(), 6 * 24 * 24);

  ModelingCommandData other;
  other.object = scratch.InsertObject(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  EXPECT_FALSE(SendModelingCommand(HOST_POLYGONIZE_COMMAND, other));
  EXPECT_TRUE(other.result.empty());
}

}  // namespace
}  // namespace host
