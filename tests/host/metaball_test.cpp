#include "host/metaball.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "host/console.h"
#include "host/document.h"
#include "host/evaluation.h"

namespace host {
namespace {

constexpr double kHull = 10.0;
constexpr double kCell = 2.0;

std::unique_ptr<BaseObject> Metaball(double hull, double cell, const std::vector<Vector>& points) {
  auto metaball = std::make_unique<BaseObject>(HOST_METABALL_OBJECT);
  metaball->SetName("Blob");
  metaball->Data().SetFloat(HOST_METABALL_HULL, hull);
  metaball->Data().SetFloat(HOST_METABALL_EDITOR_SUBDIVISION, 99.0);
  metaball->Data().SetFloat(HOST_METABALL_RENDER_SUBDIVISION, cell);
  auto spline = std::make_unique<SplineObject>(static_cast<std::int32_t>(points.size()));
  spline->Points().assign(points.begin(), points.end());
  metaball->InsertUnder(std::move(spline));
  return metaball;
}

Vector Centroid(const PolygonObject& mesh, const Polygon& q) {
  const Vector* p = mesh.GetPointR();
  return (p[q.a] + p[q.b] + p[q.c] + p[q.d]) * 0.25;
}

// The host's polygon normal: (b - d) x (c - a).
Vector Normal(const PolygonObject& mesh, const Polygon& q) {
  const Vector* p = mesh.GetPointR();
  return Cross(p[q.b] - p[q.d], p[q.c] - p[q.a]);
}

TEST(Metaball, ALonePointBecomesAClosedSphereOfTheHullRadiusFacingOut) {
  const Vector centre{3.0, -4.0, 5.0};
  const auto metaball = Metaball(kHull, kCell, {centre});
  const auto surface = BuildMetaballSurface(*metaball);
  ASSERT_NE(surface, nullptr);
  ASSERT_GT(surface->GetPolygonCount(), 100);
  for (const Vector& p : surface->Points()) EXPECT_NEAR(Length(p - centre), kHull, kCell * 0.25);
  // Closed and consistently turned: every edge is used once in each direction.
  std::map<std::pair<std::int32_t, std::int32_t>, int> edges;
  for (const Polygon& q : surface->Polygons()) {
    // (A quad can fold to zero area where two cells share their crossings; none faces inward.)
    EXPECT_GE(Dot(Normal(*surface, q), Centroid(*surface, q) - centre), 0.0);
    const std::int32_t c[4] = {q.a, q.b, q.c, q.d};
    for (int e = 0; e < 4; ++e) ++edges[{c[e], c[(e + 1) % 4]}];
  }
  for (const auto& [edge, uses] : edges) {
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(edges.count({edge.second, edge.first}), 1u);
  }
}

TEST(Metaball, NearPointsMergeAndFarPointsStayApart) {
  // Two points one hull value apart make one body that reaches past both; four hull values apart, two.
  const auto merged = BuildMetaballSurface(*Metaball(kHull, kCell, {{0, 0, 0}, {kHull, 0, 0}}));
  const auto apart = BuildMetaballSurface(*Metaball(kHull, kCell, {{0, 0, 0}, {4 * kHull, 0, 0}}));
  ASSERT_NE(merged, nullptr);
  ASSERT_NE(apart, nullptr);
  bool between = false;
  for (const Vector& p : merged->Points()) between = between || (std::fabs(p.x - kHull / 2) < kCell && p.y > kHull);
  EXPECT_TRUE(between);  // the body's top runs over the gap, higher than a lone sphere would reach there
  for (const Vector& p : apart->Points()) {
    EXPECT_TRUE(std::fabs(Length(p) - kHull) < kCell || std::fabs(Length(p - Vector{4 * kHull, 0, 0}) - kHull) < kCell);
  }
}

TEST(Metaball, TheChildsMatrixPlacesItsPoints) {
  auto metaball = Metaball(kHull, kCell, {{0, 0, 0}});
  Matrix moved;
  moved.offset = {100.0, 0.0, 0.0};
  metaball->GetDown()->SetMl(moved);
  const auto surface = BuildMetaballSurface(*metaball);
  ASSERT_NE(surface, nullptr);
  for (const Vector& p : surface->Points()) EXPECT_NEAR(Length(p - moved.offset), kHull, kCell * 0.25);
}

TEST(Metaball, NothingToEncloseGivesNoSurface) {
  EXPECT_EQ(BuildMetaballSurface(*Metaball(kHull, kCell, {})), nullptr);
  EXPECT_EQ(BuildMetaballSurface(*Metaball(0.0, kCell, {{0, 0, 0}})), nullptr);
  EXPECT_EQ(BuildMetaballSurface(*Metaball(kHull, 0.0, {{0, 0, 0}})), nullptr);
  EXPECT_EQ(BuildMetaballSurface(*Metaball(kHull, -1.0, {{0, 0, 0}})), nullptr);
  EXPECT_EQ(BuildMetaballSurface(*Metaball(std::nan(""), kCell, {{0, 0, 0}})), nullptr);
  // A point that is not a finite number is left out.
  const auto surface = BuildMetaballSurface(*Metaball(kHull, kCell, {{0, 0, 0}, {INFINITY, 0, 0}}));
  ASSERT_NE(surface, nullptr);
  for (const Vector& p : surface->Points()) EXPECT_NEAR(Length(p), kHull, kCell * 0.25);
}

TEST(Metaball, AGridBeyondItsCapWidensItsCellsAndSaysSo) {
  ClearConsole();
  const auto surface = BuildMetaballSurface(*Metaball(kHull, 0.01, {{0, 0, 0}, {1000, 0, 0}, {0, 1000, 0}}));
  ASSERT_NE(surface, nullptr);
  EXPECT_GT(surface->GetPolygonCount(), 0);
  const std::vector<std::string> lines = ConsoleLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Metaball \"Blob\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("widened from 0.01 to"), std::string::npos) << lines[0];
}

// Points a grid cannot span (a tree's snow after settings carried its points out of range) are refused by
// the metaball's name, and no count of the grid leaves the range of whole numbers on the way.
TEST(Metaball, PointsOutOfRangeAreRefusedByName) {
  const struct {
    std::vector<Vector> points;
    double hull;
    bool refusedByName;
  } cases[] = {
      {{{0, 0, 0}, {1e200, 0, 0}}, kHull, true},
      {{{-1.7e308, 0, 0}, {1.7e308, 0, 0}}, kHull, true},
      {{{0, 0, 1.1e15}}, kHull, true},
      {{{0, -1e16, 0}}, kHull, true},
      {{{0, 0, 0}}, 1e300, false},  // a reach no grid spans: no surface, and no count past its cap
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points.back().x + c.points.back().y + c.points.back().z);
    ClearConsole();
    EXPECT_EQ(BuildMetaballSurface(*Metaball(c.hull, kCell, c.points)), nullptr);
    const std::vector<std::string> lines = ConsoleLines();
    if (c.refusedByName) {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0], "Metaball \"Blob\": its points reach beyond 1e+15 units; no surface is built");
    }
  }
}

TEST(Metaball, EvaluationKeepsTheSurfaceUntilTheMetaballOrItsSplineChanges) {
  BaseDocument document;
  BaseObject* metaball = document.InsertObject(Metaball(kHull, kCell, {{0, 0, 0}}));
  EXPECT_TRUE(IsGenerator(*metaball));
  EXPECT_TRUE(ChildrenAreInputs(*metaball));
  std::vector<OutputTiming> timings;
  ASSERT_TRUE(EvaluateDocument(document, &timings));
  const BaseObject* first = metaball->GetCache();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetType(), HOST_POLYGON_OBJECT);
  ASSERT_EQ(timings.size(), 1u);
  EXPECT_TRUE(timings[0].rebuilt);

  timings.clear();
  ASSERT_TRUE(EvaluateDocument(document, &timings));
  EXPECT_EQ(metaball->GetCache(), first);
  EXPECT_FALSE(timings[0].rebuilt);

  auto* spline = static_cast<SplineObject*>(metaball->GetDown());
  spline->Points()[0] = {50.0, 0.0, 0.0};
  spline->MarkChanged(HOST_DIRTY_POINTS);
  ASSERT_TRUE(EvaluateDocument(document));
  ASSERT_NE(metaball->GetCache(), nullptr);
  for (const Vector& p : static_cast<const PolygonObject*>(metaball->GetCache())->Points()) {
    EXPECT_NEAR(Length(p - Vector{50.0, 0.0, 0.0}), kHull, kCell * 0.25);
  }
}

}  // namespace
}  // namespace host
