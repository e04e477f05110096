#include "vertex_normals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/tags.h"

namespace vxhost {
namespace {

// A roof: two quads meeting at a ridge along z at 90 degrees, each sloping 45 degrees, and a point no
// face uses.
std::unique_ptr<host::PolygonObject> Roof() {
  auto roof = host::PolygonObject::Alloc(7, 2);
  roof->Points() = {{-1, 0, 0}, {0, 1, 0}, {0, 1, 1}, {-1, 0, 1}, {1, 0, 0}, {1, 0, 1}, {5, 5, 5}};
  roof->Polygons() = {{0, 3, 2, 1}, {1, 2, 5, 4}};
  return roof;
}

void ExpectNear(const host::Vector& a, const host::Vector& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-12) << what;
  EXPECT_NEAR(a.y, b.y, 1e-12) << what;
  EXPECT_NEAR(a.z, b.z, 1e-12) << what;
}

std::vector<host::Vector> AllPointNormals(const host::PolygonObject& mesh, const host::Matrix& world,
                                          std::int64_t perRun) {
  const PointNormals normals(mesh, world, perRun);
  std::vector<host::Vector> all;
  for (std::int64_t run = 0; run * perRun < mesh.GetPointCount(); ++run) {
    std::vector<host::Vector> part;
    normals.Run(run, part);
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

TEST(PointNormals, EachPointAveragesTheFacesAroundItWhateverTheRuns) {
  const std::unique_ptr<host::PolygonObject> roof = Roof();
  const double h = std::numbers::sqrt2 / 2;
  for (const std::int64_t perRun : {1, 3, 7, 64}) {
    const std::vector<host::Vector> n = AllPointNormals(*roof, host::Matrix{}, perRun);
    ASSERT_EQ(n.size(), 7u);
    ExpectNear(n[0], {-h, h, 0}, "eave, one face");
    ExpectNear(n[1], {0, 1, 0}, "ridge, both faces");
    ExpectNear(n[5], {h, h, 0}, "other eave");
    ExpectNear(n[6], {0, 1, 0}, "a point outside every face");
  }
}

// A placement that mirrors and stretches: normals follow the faces as placed, still of unit length.
TEST(PointNormals, NormalsFollowTheFacesAsTheMatrixPlacesThem) {
  const std::unique_ptr<host::PolygonObject> roof = Roof();
  host::Matrix world;
  world.xAxis = {-3, 0, 0};
  world.offset = {10, 20, 30};
  const std::vector<host::Vector> n = AllPointNormals(*roof, world, 64);
  // x mirrored and stretched threefold: the eave at x = 3 slopes at 1 in 3; the mirror turns the faces'
  // winding, and the normals keep to the winding as written.
  const host::Vector expected = host::Normalize({-1, -3, 0});
  ExpectNear(n[0], expected, "mirrored eave");
  EXPECT_NEAR(host::Length(n[1]), 1.0, 1e-12);
}

TEST(CornerNormals, AnEdgeSharperThanTheLimitSplitsTheNormals) {
  const std::unique_ptr<host::PolygonObject> roof = Roof();
  const double h = std::numbers::sqrt2 / 2;
  const struct {
    double limitDegrees;
    std::size_t values;
  } cases[] = {{89.0, 2}, {91.0, 3}};
  for (const auto& c : cases) {
    const CornerNormals normals(*roof, host::Matrix{}, c.limitDegrees * std::numbers::pi / 180.0);
    EXPECT_EQ(normals.Values().size(), c.values) << c.limitDegrees;
    const host::Vector& ridgeOfFirst = normals.Values()[static_cast<std::size_t>(normals.ValueOf(0, 3))];
    const host::Vector& ridgeOfSecond = normals.Values()[static_cast<std::size_t>(normals.ValueOf(1, 0))];
    if (c.values == 2) {
      ExpectNear(ridgeOfFirst, {-h, h, 0}, "split ridge");
      ExpectNear(ridgeOfSecond, {h, h, 0}, "split ridge");
    } else {
      ExpectNear(ridgeOfFirst, {0, 1, 0}, "smooth ridge");
      EXPECT_EQ(normals.ValueOf(0, 3), normals.ValueOf(1, 0));
    }
  }
}

// A face naming a point the mesh does not have adds to no normal and is read nowhere past the points.
TEST(PointNormals, AFaceNamingAMissingPointAddsNothing) {
  std::unique_ptr<host::PolygonObject> roof = Roof();
  roof->Polygons().push_back({1, 2, 70, 70});
  for (const std::int64_t perRun : {3, 64}) {
    const std::vector<host::Vector> n = AllPointNormals(*roof, host::Matrix{}, perRun);
    ExpectNear(n[1], {0, 1, 0}, "ridge");
  }
  const CornerNormals corners(*roof, host::Matrix{}, 0.5);
  EXPECT_EQ(corners.Values().size(), 3u);  // the two slopes and the fallback of the bad face
}

TEST(Smoothing, TheMeshsPhongTagComesFirstThenItsOwners) {
  host::BaseObject owner(host::HOST_NULL_OBJECT);
  std::unique_ptr<host::PolygonObject> mesh = Roof();
  EXPECT_FALSE(SmoothingOf(*mesh, &owner).smooth);

  host::BaseTag* ownerTag = host::MakePhongTag(owner);
  ownerTag->Data().SetBool(host::HOST_PHONG_ANGLE_LIMIT, true);
  ownerTag->Data().SetFloat(host::HOST_PHONG_ANGLE, 0.5);
  Smoothing s = SmoothingOf(*mesh, &owner);
  EXPECT_TRUE(s.smooth);
  ASSERT_TRUE(s.limitAngle.has_value());
  EXPECT_EQ(*s.limitAngle, 0.5);

  host::MakePhongTag(*mesh);  // no limit
  s = SmoothingOf(*mesh, &owner);
  EXPECT_TRUE(s.smooth);
  EXPECT_FALSE(s.limitAngle.has_value());

  // A limit of half a turn or more limits nothing.
  host::BaseTag* meshTag = host::FindTag(*mesh, host::HOST_PHONG_TAG);
  meshTag->Data().SetBool(host::HOST_PHONG_ANGLE_LIMIT, true);
  meshTag->Data().SetFloat(host::HOST_PHONG_ANGLE, std::numbers::pi);
  EXPECT_FALSE(SmoothingOf(*mesh, &owner).limitAngle.has_value());
}

}  // namespace
}  // namespace vxhost
