/*
 * Turns sphere primitives into polygon meshes and checks them: points at the right distance from
 * the centre, quads that close and face outward, and texture coordinates that follow latitude and
 * longitude. Sphere builds a mesh with the radius left at its default, which the length checks
 * take to be 100. UvwOf then finds the texture tag, whose entry i belongs to polygon i of the
 * mesh. The last tests cover a failed tag allocation and the modelling command that yields a
 * polygon object.
 */
#include "portable_math/portable_math.h"
#include "host/sphere_primitive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "host/document.h"
#include "host/mesh_command.h"
#include "host/uvw_tag.h"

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
  // Six faces of s by s quads, welded along the cube's edges: s = 1 gives the 8 corners and 6
  // quads of a cube, s = 2 gives 26 points and 24 quads.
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
    // The cross product of the diagonals needs no flat quad. For a(0,0), b(1,0), c(1,1), d(0,1)
    // the diagonals (1,-1) and (1,1) give +2. A + C points outward because the sphere is centred
    // on the origin.
    const Vector normal = Cross(mesh->Points()[q.b] - mesh->Points()[q.d], C - A);
    EXPECT_GT(Dot(normal, A + C), 0.0);
  }
  for (const auto& [edge, uses] : edges) {
    // A second use of the same direction would mean two neighbours wound against each other; a
    // missing reverse would mean a border or points that were not welded.
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(edges.count({edge.second, edge.first}), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Segments, SpherePrimitive, ::testing::Values(1, 2, 5, 10));

TEST(SpherePrimitiveLimits, SegmentsAreHeldToTheirRangeAndTheRadiusIsRead) {
  // Both 0 and -5 give the 8 points of one segment, so the lower limit is 1.
  EXPECT_EQ(Sphere(0)->GetPointCount(), 8);
  EXPECT_EQ(Sphere(-5)->GetPointCount(), 8);
  auto sphere = AllocSpherePrimitive();
  sphere->Data().SetInt32(HOST_SPHERE_SEGMENTS, 1);
  sphere->Data().SetInt32(HOST_SPHERE_RADIUS, 7);
  const auto mesh = PolygonizeSphere(*sphere);
  EXPECT_NEAR(std::sqrt(Dot(mesh->Points()[0], mesh->Points()[0])), 7.0, 1e-12);
}

// The returned tag still belongs to the mesh, so the mesh must outlive the pointer. A mesh without
// the tag gives null.
const UVWTag* UvwOf(const PolygonObject& mesh) {
  for (const auto& tag : mesh.Tags()) {
    if (tag->GetType() == HOST_UVW_TAG) return static_cast<const UVWTag*>(tag.get());
  }
  return nullptr;
}

constexpr double kPi = 3.141592653589793;

// The test against zero is exact, so a pole's point must lie precisely on the axis; a tiny x or z
// would count as a real longitude.
bool OnPoleAxis(const Vector& p) { return p.x == 0.0 && p.z == 0.0; }

// Twice the signed area of a quad on the texture.
double UvArea(const Vector (&uv)[4]) {
  // Shoelace sum: the unit square (0,0), (1,0), (1,1), (0,1) gives 2, and the same corners in
  // reverse order give -2.
  double area = 0.0;
  for (int k = 0; k < 4; ++k) area += uv[k].x * uv[(k + 1) % 4].y - uv[(k + 1) % 4].x * uv[k].y;
  return area;
}

class SphereTexture : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(SphereTexture, EveryCornerLiesAtItsLatitudeAndLongitudeAndNoQuadSpansTheSeam) {
  const std::int32_t s = GetParam();
  const auto mesh = Sphere(s);
  ASSERT_NE(mesh, nullptr);
  const UVWTag* uvw = UvwOf(*mesh);
  ASSERT_NE(uvw, nullptr);
  ASSERT_EQ(uvw->GetPolygonCount(), mesh->GetPolygonCount());
  int areaSign = 0;
  for (std::int32_t i = 0; i < mesh->GetPolygonCount(); ++i) {
    const Polygon& q = mesh->Polygons()[static_cast<std::size_t>(i)];
    const UVWPolygon entry = uvw->Get(i);
    const Vector uv[4] = {entry.a, entry.b, entry.c, entry.d};
    const std::int32_t corners[4] = {q.a, q.b, q.c, q.d};
    Vector middle;
    for (int k = 0; k < 4; ++k) {
      const Vector p = mesh->Points()[static_cast<std::size_t>(corners[k])] / 100.0;
      middle = middle + p;
      // v runs from 0 at the top pole (y = 1) through 0.5 at the equator to 1 at the bottom. The
      // clamp keeps a y that rounding pushed past 1 from making the arc cosine NaN.
      EXPECT_NEAR(uv[k].y, portable::Acos(std::clamp(p.y, -1.0, 1.0)) / kPi, 1e-12) << i;
      EXPECT_EQ(uv[k].z, 0.0);
      if (OnPoleAxis(p)) continue;
      // The longitude, up to whole turns.
      const double turns = uv[k].x - (0.5 + portable::Atan2(p.x, -p.z) / (2.0 * kPi));
      // Whole turns are allowed because a quad touching the seam may need u = 1 where its point
      // alone would give 0.
      EXPECT_NEAR(turns, std::round(turns), 1e-12) << i;
    }
    // A quad centred on a pole has no longitude of its own; every other quad lies on one side of the seam
    // (the widest are those at a pole, a quarter turn) and keeps the winding of all the others.
    if (std::fabs(middle.x) < 1e-12 && std::fabs(middle.z) < 1e-12) continue;
    double low = uv[0].x;
    double high = uv[0].x;
    for (const Vector& corner : uv) {
      low = std::min(low, corner.x);
      high = std::max(high, corner.x);
    }
    // This is what catches a quad across the seam: corners at 0.95 and 0.05 measure 0.9, while
    // 0.95 and 1.05 measure 0.1. A corner on the pole must keep within the quarter turn too.
    EXPECT_LE(high - low, 0.25 + 1e-12) << i;
    const int sign = UvArea(uv) > 0.0 ? 1 : -1;
    // The first quad with a longitude sets the sign, so the test asks for one common winding
    // without fixing which.
    if (areaSign == 0) areaSign = sign;
    EXPECT_EQ(sign, areaSign) << "quad " << i << " is mirrored on the texture";
  }
}

INSTANTIATE_TEST_SUITE_P(Segments, SphereTexture, ::testing::Values(1, 2, 3, 5, 10, 37));

TEST(SphereTextureLandmarks, TheFrontFacesTheMiddleOfTheImageAndThePolesItsEdges) {
  const auto mesh = Sphere(2);
  const UVWTag* uvw = UvwOf(*mesh);
  ASSERT_NE(uvw, nullptr);
  struct Landmark {
    Vector point;
    double u;  // negative: any
    double v;
  };
  const Landmark landmarks[] = {{{0, 0, -100}, 0.5, 0.5}, {{100, 0, 0}, 0.75, 0.5}, {{-100, 0, 0}, 0.25, 0.5},
                                {{0, 100, 0}, -1.0, 0.0}, {{0, -100, 0}, -1.0, 1.0}};
  // With two segments the centre of each cube face is a mesh point, so all five landmarks exist as
  // points and can be found by position.
  for (const Landmark& landmark : landmarks) {
    int found = 0;
    for (std::int32_t i = 0; i < mesh->GetPolygonCount(); ++i) {
      const Polygon& q = mesh->Polygons()[static_cast<std::size_t>(i)];
      const UVWPolygon entry = uvw->Get(i);
      const std::pair<std::int32_t, Vector> corners[] = {{q.a, entry.a}, {q.b, entry.b}, {q.c, entry.c}, {q.d, entry.d}};
      for (const auto& [index, uv] : corners) {
        if (Length(mesh->Points()[static_cast<std::size_t>(index)] - landmark.point) > 1e-9) continue;
        ++found;
        if (landmark.u >= 0.0) {
          EXPECT_NEAR(uv.x, landmark.u, 1e-12);
        }
        EXPECT_NEAR(uv.y, landmark.v, 1e-12);
      }
    }
    // Four quads meet at a face centre. The count also keeps the loop from passing when no corner
    // matched at all.
    EXPECT_EQ(found, 4) << landmark.point.x << " " << landmark.point.y << " " << landmark.point.z;
  }
}

TEST(SphereTextureLandmarks, TheMappingDoesNotDependOnTheRadius) {
  const auto reference = Sphere(4);
  // Coordinates worked out from the scaled points would lose their direction at radius 0 and flip
  // it at a negative one, so both are compared with the default radius.
  for (const std::int32_t radius : {7, 0, -50}) {
    auto sphere = AllocSpherePrimitive();
    sphere->Data().SetInt32(HOST_SPHERE_SEGMENTS, 4);
    sphere->Data().SetInt32(HOST_SPHERE_RADIUS, radius);
    const auto mesh = PolygonizeSphere(*sphere);
    ASSERT_NE(UvwOf(*mesh), nullptr) << radius;
    for (std::int32_t i = 0; i < mesh->GetPolygonCount(); ++i) {
      ASSERT_EQ(UvwOf(*mesh)->Get(i), UvwOf(*reference)->Get(i)) << radius << " " << i;
    }
  }
}

TEST(SphereTextureLandmarks, TheCornersShareTheirPointsValuesInTheCompactForm) {
  for (const std::int32_t s : {1, 4, 25}) {
    const auto mesh = Sphere(s);
    const UVWTag* uvw = UvwOf(*mesh);
    ASSERT_NE(uvw, nullptr) << s;
    EXPECT_TRUE(uvw->IsCompact()) << s;
  }
}

TEST(SphereTextureLandmarks, WithoutMemoryForTheTagTheSphereComesWithoutTextureCoordinates) {
  FailNextUVWTagAllocations(1);
  const auto mesh = Sphere(3);
  // Clears a forced failure that was not used up, so that it cannot reach a later test.
  FailNextUVWTagAllocations(0);
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->GetPolygonCount(), 6 * 9);
  EXPECT_EQ(UvwOf(*mesh), nullptr);
}

TEST(PolygonizeCommand, TurnsASphereIntoItsPolygonFormAndRefusesOtherObjects) {
  BaseDocument scratch;
  ModelingCommandData data;
  data.document = &scratch;
  data.object = scratch.InsertObject(AllocSpherePrimitive());
  ASSERT_TRUE(SendModelingCommand(HOST_POLYGONIZE_COMMAND, data));
  ASSERT_EQ(data.result.size(), 1u);
  EXPECT_EQ(data.result[0]->GetType(), HOST_POLYGON_OBJECT);
  // The segments are left at their default of 24, which makes 3456 quads.
  EXPECT_EQ(static_cast<PolygonObject&>(*data.result[0]).GetPolygonCount(), 6 * 24 * 24);

  ModelingCommandData other;
  other.object = scratch.InsertObject(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  EXPECT_FALSE(SendModelingCommand(HOST_POLYGONIZE_COMMAND, other));
  EXPECT_TRUE(other.result.empty());
}

}  // namespace
}  // namespace host
