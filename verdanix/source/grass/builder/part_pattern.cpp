/*
 * Shared arithmetic for bending the spines of flower parts. A spine is a row of points:
 * CurlWeights gives the share of the curl angle at each point, the curl functions lay the points
 * out again from the root with those shares, and the clamp functions then shorten segments that
 * are too long. Each pass runs from root to tip, because a point is placed from its already moved
 * predecessor. The plural forms do the same for several spines stored one after the other.
 */
#include "portable_math/portable_math.h"
#include "grass/builder/part_pattern.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shapeworks_client.h"
#include "shared/builder_operations.h"

namespace verdanix::flower {

// Meant for counts of zero or more. Dividing first keeps the test itself from overflowing: for a =
// 4 and b = 2^62, b exceeds kLargest / 4, so kLargest is given.
std::int64_t SaturatedProduct(std::int64_t a, std::int64_t b) {
  constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
  return a != 0 && b > kLargest / a ? kLargest : a * b;
}

// With two or more items the last index meets its own bound: for n = 5, index 4 is set against 4.
// A single item keeps n = 1, so that the bound passed is not 0.
double IndexFraction(std::int64_t k, std::int64_t n) {
  return n >= 2 ? SingleFraction(k, n - 1) : SingleFraction(k, n);
}

// Moves a sample's middle from 0.5 to 0 and doubles its spread: 0.75 becomes 0.5, and 0.25 becomes
// -0.5.
double SignedPartNoise(const BuildNoise& noise, const host::Vector& p) {
  return 2.0 * (noise.Sample(PART_NOISE_TYPE, p, 0.0, PART_NOISE_OCTAVES) - 0.5);
}

host::Matrix RotationDegrees(CurlAxis axis, double degrees) {
  const double radians = shapeworks::DegreesToRadians(degrees);
  return axis == CurlAxis::kX ? host::RotX(radians) : host::RotZ(radians);
}

host::Matrix RotationYDegrees(double degrees) { return host::RotY(shapeworks::DegreesToRadians(degrees)); }

std::vector<double> CurlWeights(std::int64_t S, double detail, double start, double end) {
  std::vector<double> weights(static_cast<std::size_t>(std::max<std::int64_t>(S, 0)), 0.0);
  // Less detail flattens the whole ramp: at detail 0.5 its upper end is about 0.38 before
  // SmoothStep, at detail 1 it is 1.
  const double weightEnd = portable::Pow(detail, 1.4);
  // Weight 0 keeps its 0.0, as the root point is never turned.
  for (std::int64_t j = 1; j < S; ++j) {
    weights[static_cast<std::size_t>(j)] =
        SmoothStep(0.0, 1.0, shapeworks::MapRangeClamped(SingleFraction(j, S), start, end, 0.0, weightEnd));
  }
  return weights;
}

namespace {

// CurlSpine with the turn of spine point j by `degrees` from turn(degrees, j).
template <typename Turn>
void CurlSpineWith(std::span<host::Vector> r_spine, double seglen, std::span<const double> weights,
                   const CurlSettings& curl, Turn turn) {
  const auto S = static_cast<std::int64_t>(std::min(r_spine.size(), weights.size()));
  for (std::int64_t j = 1; j < S; ++j) {
    // Points from the moved predecessor to this point's old position. Only the direction survives:
    // the new segment is seglen * stepFactor long whatever the old distance was.
    const host::Vector d = host::Normalize(r_spine[j] - r_spine[j - 1]) * (seglen * curl.stepFactor);
    const double s = weights[static_cast<std::size_t>(j)];
    r_spine[j] = r_spine[j - 1] + host::TransformDirection(turn(-s * curl.angle, j), d);
  }
}

}  // namespace

void CurlSpine(std::span<host::Vector> r_spine, double seglen, std::span<const double> weights,
               const CurlSettings& curl) {
  CurlSpineWith(r_spine, seglen, weights, curl,
                [&curl](double degrees, std::int64_t) { return RotationDegrees(curl.axis, degrees); });
}

void CurlSpineX(std::span<host::Vector> r_spine, double seglen, std::span<const double> weights,
                const CurlSettings& curl, TurnMemo& r_turns, std::size_t firstPlace) {
  CurlSpineWith(r_spine, seglen, weights, curl, [&r_turns, firstPlace](double degrees, std::int64_t j) {
    return r_turns.TurnX(degrees, firstPlace + static_cast<std::size_t>(j));
  });
}

// Points after a shortened segment are not carried along but measured from the moved point. With a
// limit of 1, heights 0, 3, 4 become 0, 1, 2: the second segment has grown to 3 by the time it is
// tested.
void ClampSegments(std::span<host::Vector> r_spine, double maxLength) {
  for (std::size_t i = 1; i < r_spine.size(); ++i) {
    const host::Vector d = r_spine[i] - r_spine[i - 1];
    if (host::Length(d) > maxLength) r_spine[i] = r_spine[i - 1] + host::Normalize(d) * maxLength;
  }
}

void ClampSpines(std::span<host::Vector> r_spines, std::size_t spinePoints, std::span<const double> maxLengths) {
  const std::size_t count = std::min(maxLengths.size(), spinePoints == 0 ? 0 : r_spines.size() / spinePoints);
  // Spines do not affect one another, so going point by point across them gives what ClampSegments
  // would give for each alone.
  for (std::size_t i = 1; i < spinePoints; ++i) {
    for (std::size_t c = 0; c < count; ++c) {
      host::Vector* P = r_spines.data() + c * spinePoints;
      const host::Vector d = P[i] - P[i - 1];
      if (host::Length(d) > maxLengths[c]) P[i] = P[i - 1] + host::Normalize(d) * maxLengths[c];
    }
  }
}

// Spine c starts at c * spinePoints even when fewer weights shorten the curl, and the points past
// the weights stay where they were. The caller must size r_spines for every spine counted here.
// Spines may share a first place: differing angles only make the memo work the turn out again.
void CurlSpinesX(std::span<host::Vector> r_spines, std::size_t spinePoints, std::span<const double> seglens,
                 std::span<const double> angles, std::span<const std::size_t> firstPlaces,
                 std::span<const double> weights, double stepFactor, TurnMemo& r_turns) {
  const std::size_t S = std::min(spinePoints, weights.size());
  const std::size_t count = std::min({seglens.size(), angles.size(), firstPlaces.size()});
  for (std::size_t j = 1; j < S; ++j) {
    const double s = weights[j];
    for (std::size_t c = 0; c < count; ++c) {
      host::Vector* P = r_spines.data() + c * spinePoints;
      const host::Vector d = host::Normalize(P[j] - P[j - 1]) * (seglens[c] * stepFactor);
      P[j] = P[j - 1] + host::TransformDirection(r_turns.TurnX(-s * angles[c], firstPlaces[c] + j), d);
    }
  }
}

}  // namespace verdanix::flower
