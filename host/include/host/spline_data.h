// Spline data: a curve of knots over x in [0, 1], each with flags and a left and a right tangent.
//
// This host's choices: a fresh value is the straight two-knot curve (0, 0)-(1, 1); knots keep ascending x,
// and a knot inserted at the x of existing knots goes after them; an inserted knot has zero tangents.
// Evaluation interpolates each span as a cubic Bezier curve whose inner control points are the knots plus
// their tangents (x and y alike), solved for x; it is this host's and does not claim to match any other.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "host/custom_data.h"
#include "host/math.h"

namespace host {

constexpr std::int32_t ID_HOST_SPLINE_DATA = 1009060;

struct SplineKnot {
  double x = 0.0;
  double y = 0.0;
  std::int32_t flags = 0;
  Vector leftTangent;
  Vector rightTangent;
  bool operator==(const SplineKnot&) const = default;
};

class SplineData : public CustomData {
 public:
  static constexpr std::int32_t kTypeId = ID_HOST_SPLINE_DATA;

  SplineData();

  std::int32_t TypeId() const override { return kTypeId; }
  std::unique_ptr<CustomData> Clone() const override;
  bool Equals(const CustomData& other) const override;

  // The set-up calls every curve writer makes before inserting its own knots:
  // replaces the curve by `count` knots spaced evenly on the straight line (0, 0)-(1, 1) (count >= 0).
  void ResetToLine(std::int32_t count);
  // The second construction: replaces the curve by `count` knots spaced evenly in x on the level line
  // y = 1 (count >= 0).
  void ResetToLevel(std::int32_t count);
  // Flattens the outer tangent of the first (`first`) and last (`last`) knot to zero.
  void FlattenEndTangents(bool first, bool last);
  // Puts the knots in ascending x, keeping the order of knots with equal x.
  void SortKnots();

  // Inserts a knot with zero tangents; answers its index.
  std::int32_t InsertKnot(double x, double y, std::int32_t flags);
  // Removes knot `index`; nothing happens when there is no such knot.
  void DeleteKnot(std::int32_t index);
  // Knot `index`, or nullptr when there is none.
  SplineKnot* GetKnot(std::int32_t index);
  const SplineKnot* GetKnot(std::int32_t index) const;
  std::int32_t KnotCount() const { return static_cast<std::int32_t>(knots_.size()); }
  const std::vector<SplineKnot>& Knots() const { return knots_; }

  // The curve's y at x (clamped to the knots' range); 0 for an empty curve, the knot's y for one knot.
  double Evaluate(double x) const;
  // Stand-in extension (docs/host.md): the real host evaluates one x per call; the modules reach this only
  // through their curve seam, which falls back to `Evaluate`.
  // `Evaluate` of every x into `r_values` (as many as both spans hold): the same values, bit for bit, the
  // searches of several x run side by side where the processor has the vector instructions for it.
  void EvaluateMany(std::span<const double> x, std::span<double> r_values) const;

 private:
  std::vector<SplineKnot> knots_;
};

}  // namespace host
