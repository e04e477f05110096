// The relax passes and the ray projection of scatter candidates.
#include "scatter/scatter_relax.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "host/ray_collider.h"
#include "portable_math/portable_math.h"
#include "scatter_fixture.h"
#include "shapeworks_client.h"

namespace verdanix {
namespace {

using host::Vector;

class ScatterRelax : public ScatterFixture {};

// The passes as the rule states them: a full scan in index order for every point, moving in place.
std::vector<Vector> RelaxByFullScan(std::vector<Vector> p, double radius, int iterations, int neighbours) {
  for (int pass = 0; pass < iterations; ++pass) {
    for (std::size_t i = 0; i < p.size(); ++i) {
      Vector sum;
      int count = 0;
      for (std::size_t j = 0; j < p.size(); ++j) {
        const Vector d = p[i] - p[j];
        if (host::Dot(d, d) <= radius && count <= neighbours) {
          sum += d;
          ++count;
        }
      }
      if (count == 0) continue;
      const Vector avg = sum / count;
      p[i] += avg * shapeworks::MapRangeClamped(host::Dot(avg, avg), 0.0, radius, 0.5, 0.0);
    }
  }
  return p;
}

TEST_F(ScatterRelax, TwoPointsAtDistanceOneMoveByTheWorkedAmounts) {
  std::vector<Vector> p{{0, 0, 0}, {1, 0, 0}};
  RelaxScatterPositions(p, 4.0, 1, 5);
  // i = 0: avg = (p0 - p1) / 2, |avg|^2 = 0.25, f = 0.5 (1 - 0.0625) = 0.46875: moves 0.234375 away.
  EXPECT_DOUBLE_EQ(p[0].x, -0.234375);
  EXPECT_DOUBLE_EQ(0.5 * (1.0 - 0.25 / 4.0), 0.46875);
  // i = 1 works with the moved p0: d = 1.234375, avg = 0.6171875, f = 0.5 (1 - 0.6171875^2 / 4).
  const double avg = 1.234375 / 2.0;
  EXPECT_DOUBLE_EQ(p[1].x, 1.0 + avg * 0.5 * (1.0 - avg * avg / 4.0));
}

TEST_F(ScatterRelax, TheRadiusIsComparedWithSquaredDistances) {
  std::vector<Vector> apart{{0, 0, 0}, {2, 0, 0}};
  RelaxScatterPositions(apart, 3.0, 1, 5);
  EXPECT_EQ(apart[0], (Vector{0, 0, 0}));
  EXPECT_EQ(apart[1], (Vector{2, 0, 0}));
  RelaxScatterPositions(apart, 4.0, 1, 5);
  EXPECT_LT(apart[0].x, 0.0);
}

TEST_F(ScatterRelax, NeighbourCapZeroTakesOnlyTheFirstWithinReach) {
  std::vector<Vector> p{{0, 0, 0}, {1, 0, 0}, {0.5, 0, 0}};
  const std::vector<Vector> expected = RelaxByFullScan(p, 4.0, 1, 0);
  RelaxScatterPositions(p, 4.0, 1, 0);
  EXPECT_EQ(p[0], (Vector{0, 0, 0}));  // its first candidate within reach is itself
  EXPECT_EQ(p, expected);
  EXPECT_GT(p[1].x, 1.0);  // straight away from candidate 0, its first within reach
}

TEST_F(ScatterRelax, ANegativeNeighbourCapMovesNothing) {
  std::vector<Vector> p{{0, 0, 0}, {1, 0, 0}};
  RelaxScatterPositions(p, 4.0, 3, -1);
  EXPECT_EQ(p[0], (Vector{0, 0, 0}));
  EXPECT_EQ(p[1], (Vector{1, 0, 0}));
  for (const Vector& v : p) EXPECT_TRUE(std::isfinite(v.x));
}

// On flat ground (one layer of cubes), on flat ground with a few points above and below it, and in a
// thick slab.
TEST_F(ScatterRelax, TheSpatialLookupChoosesTheSameNeighboursAsAFullScan) {
  struct Case {
    double radius;
    int neighbours;
    double height;    // of the slab the points lie in
    int liftedEvery;  // every so many points lie that far above or below the ground instead
  };
  const Case cases[] = {{25.0, 5, 0.0, 0},  {400.0, 3, 0.0, 0}, {4.0, 0, 0.0, 0},
                        {25.0, 5, 6.0, 37}, {25.0, 4, 20.0, 0}, {100.0, 6, 50.0, 0}};
  std::mt19937 engine(7);
  std::uniform_real_distribution<double> coordinate(-50.0, 50.0);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (const Case& c : cases) {
    std::vector<Vector> p(400);
    for (std::size_t i = 0; i < p.size(); ++i) {
      const bool lifted = c.liftedEvery > 0 && i % static_cast<std::size_t>(c.liftedEvery) == 0;
      const double y = lifted ? (i % 2 == 0 ? c.height : -c.height) : c.liftedEvery > 0 ? 0.0 : c.height * unit(engine);
      p[i] = {coordinate(engine), y, coordinate(engine)};
    }
    const std::vector<Vector> expected = RelaxByFullScan(p, c.radius, 3, c.neighbours);
    RelaxScatterPositions(p, c.radius, 3, c.neighbours);
    EXPECT_EQ(p, expected) << "radius " << c.radius << ", height " << c.height;
  }
}

TEST_F(ScatterRelax, UsualRelaxesRunEveryPassWithinTheWorkBudget) {
  std::mt19937 engine(11);
  std::uniform_real_distribution<double> coordinate(-50.0, 50.0);
  std::vector<Vector> p(400);
  for (Vector& v : p) v = {coordinate(engine), 0.0, coordinate(engine)};
  const ScatterRelaxOutcome outcome = RelaxScatterPositions(p, 25.0, 10, 5);
  EXPECT_FALSE(outcome.stopped);
  EXPECT_EQ(outcome.passes, 10);
}

TEST_F(ScatterRelax, APassThatMovesNothingEndsEvenEndlessPasses) {
  std::vector<Vector> apart{{0, 0, 0}, {10, 0, 0}, {0, 0, 10}};
  const ScatterRelaxOutcome outcome = RelaxScatterPositions(apart, 4.0, std::numeric_limits<std::int32_t>::max(), 5);
  EXPECT_FALSE(outcome.stopped);
  EXPECT_EQ(outcome.passes, 1);
  EXPECT_EQ(apart, (std::vector<Vector>{{0, 0, 0}, {10, 0, 0}, {0, 0, 10}}));
}

// Every point within reach of every other: each gathers them all on every pass. The relax stops where
// its work runs out, with every pass before that one as the plain passes make it.
TEST_F(ScatterRelax, ACrowdWithinOneReachStopsAtTheWorkBudget) {
  std::mt19937 engine(3);
  std::uniform_real_distribution<double> coordinate(-1.0, 1.0);
  std::vector<Vector> start(300);
  for (Vector& v : start) v = {coordinate(engine), 0.0, coordinate(engine)};
  std::vector<Vector> p = start;
  const ScatterRelaxOutcome outcome = RelaxScatterPositions(p, 1e300, 1000, 1000, 2'000'000);
  EXPECT_TRUE(outcome.stopped);
  EXPECT_GT(outcome.passes, 0);
  EXPECT_LT(outcome.passes, 1000);
  std::vector<Vector> wholePasses = start;
  RelaxScatterPositions(wholePasses, 1e300, static_cast<std::int32_t>(outcome.passes), 1000);
  EXPECT_EQ(wholePasses, RelaxByFullScan(start, 1e300, static_cast<int>(outcome.passes), 1000));
  for (const Vector& v : p) EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.z));

  std::vector<Vector> more = start;
  const ScatterRelaxOutcome larger = RelaxScatterPositions(more, 1e300, 1000, 1000, 8'000'000);
  EXPECT_GT(larger.passes, outcome.passes);
}

TEST_F(ScatterRelax, NonVerticalRaysTurnWithTheIndexAndAlternateInSign) {
  EXPECT_EQ(ScatterProjectionDirection(0), (Vector{0, -1, 0}));
  const double a = static_cast<double>(1.0f / 100.0f);
  const Vector d = ScatterProjectionDirection(1);
  EXPECT_DOUBLE_EQ(d.x, portable::Cos(a) * portable::Sin(a));
  EXPECT_DOUBLE_EQ(d.y, portable::Cos(a) * portable::Cos(a));
  EXPECT_DOUBLE_EQ(d.z, -portable::Sin(a));
  EXPECT_NEAR(host::Length(ScatterProjectionDirection(77)), 1.0, 1e-15);
  // The host's rotation of order 0 turns (0, 1, 0) the same way.
  EXPECT_NEAR(host::Length(host::TransformDirection(host::HpbToMatrix({a, a, a}), {0, 1, 0}) - d), 0.0, 1e-15);
}

class ScatterProjection : public ScatterFixture {
 protected:
  // A 10 x 10 grid of 100 units with the middle quad missing, and inputs that project vertically.
  void SetUp() override {
    ScatterFixture::SetUp();
    mesh_ = Grid(10, 10, 100.0);
    mesh_->Polygons().erase(mesh_->Polygons().begin() + 55);
    settings_.relax = true;
    settings_.relaxRadius = 1.0;
    settings_.relaxIterations = 0;
    settings_.relaxProject = true;
    settings_.relaxProjectVertical = true;
    settings_.mode = SCATTER_MODE_SURFACE;
    inputs_.settings = &settings_;
    inputs_.currentState = mesh_.get();
  }
  std::unique_ptr<host::PolygonObject> mesh_;
  ScatterSettings settings_;
  ScatterInputs inputs_;
};

TEST_F(ScatterProjection, VerticalRaysLayPointsOnTheMeshAndDropThoseOverAHole) {
  ScatterCandidates c;
  c.Append({-42, 30, -42}, {}, {1, 0, 0}, 0);
  c.Append({5, 30, 5}, {}, {1, 0, 0}, 0);  // over the missing quad 55
  ScatterList<std::int32_t> keep{1, 1};
  RelaxScatterCandidates(inputs_, c, keep);
  EXPECT_EQ(keep, (ScatterList<std::int32_t>{1, 0}));
  EXPECT_NEAR(c.positions[0].y, 0.0, 1e-9);
  EXPECT_EQ(c.normals[0], (Vector{0, 1, 0}));
  EXPECT_EQ(c.positions[1], (Vector{5, 30, 5}));
}

TEST_F(ScatterProjection, WithoutTheColliderLibraryEveryProjectedCandidateIsDropped) {
  host::SetRayColliderLibraryAvailable(false);
  ScatterCandidates c;
  c.Append({-42, 30, -42}, {}, {}, 0);
  ScatterList<std::int32_t> keep{1};
  RelaxScatterCandidates(inputs_, c, keep);
  EXPECT_EQ(keep[0], 0);
}

TEST_F(ScatterProjection, OtherModesAndAZeroRadiusNeverRelax) {
  ScatterCandidates c;
  c.Append({5, 30, 5}, {}, {}, 0);
  ScatterList<std::int32_t> keep{1};
  settings_.mode = SCATTER_MODE_POINTS;
  RelaxScatterCandidates(inputs_, c, keep);
  settings_.mode = SCATTER_MODE_SURFACE;
  settings_.relaxRadius = 0.0;
  RelaxScatterCandidates(inputs_, c, keep);
  EXPECT_EQ(keep[0], 1);
}

}  // namespace
}  // namespace verdanix
