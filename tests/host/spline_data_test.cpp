#include "host/spline_data.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "host/container.h"
#include "host/data_types.h"
#include "lane_widths.h"

namespace host {
namespace {

TEST(SplineData, AFreshValueIsTheStraightTwoKnotCurve) {
  SplineData curve;
  ASSERT_EQ(curve.KnotCount(), 2);
  EXPECT_EQ(curve.GetKnot(0)->x, 0.0);
  EXPECT_EQ(curve.GetKnot(0)->y, 0.0);
  EXPECT_EQ(curve.GetKnot(1)->x, 1.0);
  EXPECT_EQ(curve.GetKnot(1)->y, 1.0);
  EXPECT_EQ(curve.GetKnot(2), nullptr);
}

TEST(SplineData, TheWritersPreparationLeavesNoKnot) {
  SplineData curve;
  curve.InsertKnot(0.5, 0.25, 5);
  curve.ResetToLine(2);
  curve.FlattenEndTangents(true, true);
  curve.SortKnots();
  curve.DeleteKnot(0);
  curve.DeleteKnot(0);
  EXPECT_EQ(curve.KnotCount(), 0);
  EXPECT_EQ(curve.Evaluate(0.5), 0.0);
}

TEST(SplineData, RemovingAMissingKnotDoesNothing) {
  SplineData curve;
  for (std::int32_t index : {-1, 2, 100}) {
    curve.DeleteKnot(index);
    EXPECT_EQ(curve.KnotCount(), 2) << index;
  }
}

TEST(SplineData, AKnotInsertedAtAnExistingXGoesAfterItWithZeroTangents) {
  SplineData curve;
  EXPECT_EQ(curve.InsertKnot(1.0, 0.4, 0), 2);
  EXPECT_EQ(curve.InsertKnot(0.0, 0.7, 5), 1);
  EXPECT_EQ(curve.InsertKnot(0.5, 0.3, 5), 2);
  const double expectedY[] = {0.0, 0.7, 0.3, 1.0, 0.4};
  ASSERT_EQ(curve.KnotCount(), 5);
  for (std::int32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(curve.GetKnot(i)->y, expectedY[i]) << i;
    EXPECT_EQ(curve.GetKnot(i)->leftTangent, Vector{}) << i;
    EXPECT_EQ(curve.GetKnot(i)->rightTangent, Vector{}) << i;
  }
}

TEST(SplineData, EvaluationPassesThroughEveryKnot) {
  SplineData curve;
  curve.InsertKnot(0.15, 0.65, 5);
  curve.GetKnot(1)->leftTangent = {-0.1, 0.1, 0.0};
  curve.GetKnot(1)->rightTangent = {0.1, -0.1, 0.0};
  for (const SplineKnot& k : curve.Knots()) EXPECT_NEAR(curve.Evaluate(k.x), k.y, 1e-9) << k.x;
  EXPECT_EQ(curve.Evaluate(-1.0), 0.0);
  EXPECT_EQ(curve.Evaluate(2.0), 1.0);
}

// The plain search the evaluation must match bit for bit: sixty single halvings of the span parameter
// of a two-knot curve from (0, 0) to (1, 1) with the given inner control values.
double HalvingSearch(double x1, double x2, double y1, double y2, double x) {
  const auto bezier = [](double p0, double p1, double p2, double p3, double s) {
    const double u = 1.0 - s;
    return u * u * u * p0 + 3.0 * u * u * s * p1 + 3.0 * u * s * s * p2 + s * s * s * p3;
  };
  double lo = 0.0, hi = 1.0;
  for (int step = 0; step < 60; ++step) {
    const double mid = 0.5 * (lo + hi);
    (bezier(0.0, x1, x2, 1.0, mid) < x ? lo : hi) = mid;
  }
  return bezier(0.0, y1, y2, 1.0, 0.5 * (lo + hi));
}

TEST(SplineData, EvaluationLandsExactlyWhereSingleHalvingsDo) {
  struct Tangents {
    Vector right;  // of the first knot
    Vector left;   // of the second knot
  };
  const Tangents cases[] = {
      {{}, {}},
      {{0.3, 0.5, 0.0}, {-0.1, -0.4, 0.0}},
      {{0.0, 1.0, 0.0}, {0.0, 1.0, 0.0}},
      {{0.45, -0.2, 0.0}, {-0.45, 0.2, 0.0}},
      {{1.5, 0.2, 0.0}, {-1.5, -0.3, 0.0}},  // x turns back inside the span
      {{0.0, 0.3, 0.0}, {-1.0, 0.0, 0.0}},   // flat at both ends
  };
  std::vector<double> xs = {1e-300, 1e-9, 0.001, 0.1, 0.25, 1.0 / 3.0, 0.5, 0.7, 0.999999, 1.0 - 1e-16,
                            std::numeric_limits<double>::quiet_NaN()};
  // A dense sweep as curve samplers ask: evenly spaced, and just either side of binary fractions.
  constexpr int kSweep = 4096;
  for (int i = 1; i < kSweep; ++i) {
    const double x = static_cast<double>(i) / kSweep;
    xs.insert(xs.end(), {static_cast<double>(i) / (kSweep + 1), std::nextafter(x, 0.0), std::nextafter(x, 1.0)});
  }
  for (const int width : vxtest::kLaneWidths) {
    const vxtest::LanesAtMost cap(width);
    for (const Tangents& t : cases) {
      SplineData curve;
      curve.GetKnot(0)->rightTangent = t.right;
      curve.GetKnot(1)->leftTangent = t.left;
      for (double x : xs) {
        const double expected = HalvingSearch(t.right.x, 1.0 + t.left.x, t.right.y, 1.0 + t.left.y, x);
        EXPECT_EQ(curve.Evaluate(x), expected) << t.right.x << " " << x << " width " << width;
      }
    }
  }
}

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

TEST(SplineData, ManyValuesAtOnceHaveTheBitsOfOneAtATime) {
  // Curves of two and more knots, tangents that keep x rising and that turn it back, a span of no width,
  // and the curves without a span; x inside and outside, at knots, not a number and infinite.
  std::vector<SplineData> curves(6);
  curves[1].GetKnot(0)->rightTangent = {0.3, 0.5, 0.0};
  curves[1].GetKnot(1)->leftTangent = {-0.1, -0.4, 0.0};
  curves[2].InsertKnot(0.15, 0.65, 0);
  curves[2].InsertKnot(0.6, 0.2, 0);
  curves[2].GetKnot(1)->leftTangent = {-0.1, 0.1, 0.0};
  curves[2].GetKnot(1)->rightTangent = {0.1, -0.1, 0.0};
  curves[2].GetKnot(2)->rightTangent = {1.5, 0.3, 0.0};  // x turns back inside the span
  curves[3].InsertKnot(0.5, 0.9, 0);
  curves[3].InsertKnot(0.5, 0.1, 0);  // a span of no width
  curves[4].ResetToLine(1);
  curves[5].ResetToLine(0);
  std::vector<double> xs = {-1.0, 0.0, 0.15, 0.5, 0.6, 1.0, 2.0, 1e-300, 1.0 - 1e-16,
                            std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
  // Many more than a group of lanes, so the groups are full and one is left over.
  for (int i = 0; i < 1001; ++i) xs.push_back(std::nextafter(static_cast<double>(i) / 997.0, 0.5));
  std::vector<std::vector<double>> oneAtATime(curves.size());
  {
    const vxtest::LanesAtMost plain(lanes::kPlain);
    for (std::size_t c = 0; c < curves.size(); ++c) {
      for (const double x : xs) oneAtATime[c].push_back(curves[c].Evaluate(x));
    }
  }
  for (const int width : vxtest::kLaneWidths) {
    const vxtest::LanesAtMost cap(width);
    for (std::size_t c = 0; c < curves.size(); ++c) {
      std::vector<double> many(xs.size(), -7.0);
      curves[c].EvaluateMany(xs, many);
      for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_TRUE(SameBits(many[i], oneAtATime[c][i])) << "curve " << c << " x " << xs[i] << " width " << width;
      }
    }
  }
}

TEST(SplineData, FewValuesAtOnceHaveTheBitsOfOneAtATime) {
  // Fewer x than the groups a search takes side by side, so that a group is left over, and that only
  // partly filled: one x, a group of lanes and one more or less, and one short of several groups; some x
  // answered without a search in between. The rock's detail curve: several spans with flat tangents.
  SplineData curve;
  curve.FlattenEndTangents(true, true);
  for (const auto& [x, y] : {std::pair{0.25, 0.0}, {0.4, 0.1}, {0.5, 0.55}, {0.65, 0.55}, {0.75, 0.9}}) {
    curve.InsertKnot(x, y, 5);
  }
  std::vector<double> xs;
  for (int i = 0; i < 40; ++i) xs.push_back(i % 9 == 4 ? 1.5 : 0.2 + 0.6 * std::sin(0.37 * i) * std::sin(0.37 * i));
  std::vector<double> oneAtATime;
  {
    const vxtest::LanesAtMost plain(lanes::kPlain);
    for (const double x : xs) oneAtATime.push_back(curve.Evaluate(x));
  }
  for (const int width : vxtest::kLaneWidths) {
    const vxtest::LanesAtMost cap(width);
    for (const std::size_t count : {1u, 3u, 7u, 8u, 9u, 17u, 31u, 33u, 40u}) {
      std::vector<double> many(count, -7.0);
      curve.EvaluateMany(std::span(xs).first(count), many);
      for (std::size_t i = 0; i < count; ++i) {
        EXPECT_TRUE(SameBits(many[i], oneAtATime[i])) << "count " << count << " x " << xs[i] << " width " << width;
      }
    }
  }
}

TEST(SplineData, ContainersKeepTheirOwnCopy) {
  BaseContainer data;
  SplineData curve;
  data.SetCustomData(7, curve);
  curve.DeleteKnot(0);
  const auto* stored = static_cast<const SplineData*>(data.GetCustomData(7, ID_HOST_SPLINE_DATA));
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->KnotCount(), 2);
}

TEST(CustomDataAllocation, FailsWhenForcedAndForUnknownTypes) {
  EXPECT_NE(AllocCustomDataOf<SplineData>(), nullptr);
  EXPECT_EQ(AllocCustomData(12345), nullptr);
  FailNextCustomDataAllocations(1, 1);
  EXPECT_NE(AllocCustomDataOf<SplineData>(), nullptr);
  EXPECT_EQ(AllocCustomDataOf<SplineData>(), nullptr);
  EXPECT_NE(AllocCustomDataOf<SplineData>(), nullptr);
}

}  // namespace
}  // namespace host
