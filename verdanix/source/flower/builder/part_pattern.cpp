/*
 * Bends and shortens the spines of plant parts, and supplies the index, noise and rotation helpers
 * around that. CurlWeights gives each point its share of the curl angle, the curl functions turn
 * every segment by that share, and the clamp functions limit segment lengths. Both walks overwrite
 * points in place and measure from the point before as already moved, so points must be taken in
 * rising order; the many-spine forms put the point loop outside and keep that order within each
 * spine. Turns about x are all asked of a TurnMemo first, then read back by their number in the
 * asking.
 */
#include "portable_math/portable_math.h"
#include "flower/builder/part_pattern.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "host/lanes/compiled_for.h"
#include "host/lanes/processor.h"

#include "shapeworks_client.h"
#include "shared/builder_operations.h"

namespace verdanix::flower {

// Dividing the limit by a detects an overflow without forming the product; the zero test guards
// that division.
std::int64_t SaturatedProduct(std::int64_t a, std::int64_t b) {
  constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
  return a != 0 && b > kLargest / a ? kLargest : a * b;
}

// With n = 5 the last instance, k = 4, gets 4 / 4 = 1; a lone instance gets 0 / 1 = 0, as n - 1
// would be 0.
double IndexFraction(std::int64_t k, std::int64_t n) {
  return n >= 2 ? SingleFraction(k, n - 1) : SingleFraction(k, n);
}

double SignedPartNoise(const BuildNoise& noise, const host::Vector& p) {
  return 2.0 * (noise.Sample(kPartNoiseType, p, 0.0, kPartNoiseOctaves) - 0.5);
}

host::Matrix RotationDegrees(CurlAxis axis, double degrees) {
  const double radians = shapeworks::DegreesToRadians(degrees);
  return axis == CurlAxis::kX ? host::RotX(radians) : host::RotZ(radians);
}

host::Matrix RotationYDegrees(double degrees) { return host::RotY(shapeworks::DegreesToRadians(degrees)); }

std::vector<double> CurlWeights(std::int64_t S, double detail, double start, double end) {
  // A negative S gives an empty list instead of a huge size from the cast.
  std::vector<double> weights(static_cast<std::size_t>(std::max<std::int64_t>(S, 0)), 0.0);
  const double weightEnd = portable::Pow(detail, 1.4);
  for (std::int64_t j = 1; j < S; ++j) {
    // The place is j / S, not j / (S - 1), so the last of 5 points lies at 0.8. The smoothing is
    // applied after the mapping onto 0 to detail^1.4.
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
    // Point j still holds its straight place here, while point j - 1 has already moved.
    // Normalizing drops the distance between them, so the new segment's length comes from seglen
    // and the step factor alone.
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
  const std::size_t S = std::min(r_spine.size(), weights.size());
  r_turns.StartAsking();
  // The turn of point j becomes number j - 1 of the asking. The angle must match the one
  // CurlSpineWith forms, because the turn read back is used in its place.
  for (std::size_t j = 1; j < S; ++j) r_turns.AskAhead(-weights[j] * curl.angle, firstPlace + j);
  r_turns.FinishAsking();
  CurlSpineWith(r_spine, seglen, weights, curl, [&r_turns](double, std::int64_t j) {
    return r_turns.AskedTurnX(static_cast<std::size_t>(j) - 1);
  });
}

// Points above a clamped one are not carried along. On a line with points at 0, 3 and 4 and a
// limit of 1, point 1 moves to 1; the next segment is then 3 long, so point 2 moves to 2.
void ClampSegments(std::span<host::Vector> r_spine, double maxLength) {
  for (std::size_t i = 1; i < r_spine.size(); ++i) {
    const host::Vector d = r_spine[i] - r_spine[i - 1];
    if (host::Length(d) > maxLength) r_spine[i] = r_spine[i - 1] + host::Normalize(d) * maxLength;
  }
}

namespace {

// ClampSpines works on blocks of up to kClampLanes spines laid out component by component: a point and the
// one before it, and the spine's longest segment, of each spine. The loop over a block's lanes runs in
// vector lanes, each lane doing ClampSegments' scalar operations for its spine: the clamped point is formed
// in every lane and kept where the segment is too long, by bit masks rather than a branch (a zero-length
// segment's quotients are cleared as Normalize gives the zero vector for it).
constexpr std::size_t kClampLanes = 16;
struct ClampBlock {
  double before[3][kClampLanes];
  double point[3][kClampLanes];
  double maxLength[kClampLanes];
};

[[gnu::always_inline]] inline void ClampInLanes(ClampBlock& r_block, std::size_t used) {
  // `value` where `condition` holds, else `otherwise`, by the bits.
  const auto choose = [](bool condition, double value, double otherwise) {
    // Both values are already computed, and one may be a not-a-number from 0 / 0; masking its bits
    // discards it, where multiplying by 0 would not.
    const std::uint64_t mask = condition ? ~std::uint64_t{0} : 0;
    return std::bit_cast<double>((std::bit_cast<std::uint64_t>(value) & mask) |
                                 (std::bit_cast<std::uint64_t>(otherwise) & ~mask));
  };
  for (std::size_t l = 0; l < used; ++l) {
    const host::Vector p{r_block.before[0][l], r_block.before[1][l], r_block.before[2][l]};
    const host::Vector q{r_block.point[0][l], r_block.point[1][l], r_block.point[2][l]};
    const double maxLength = r_block.maxLength[l];
    const host::Vector d = q - p;
    const double length = host::Length(d);
    const bool someLength = length > 0.0;
    const host::Vector unit{choose(someLength, d.x / length, 0.0), choose(someLength, d.y / length, 0.0),
                            choose(someLength, d.z / length, 0.0)};
    const host::Vector clamped = p + unit * maxLength;
    const bool tooLong = length > maxLength;
    r_block.point[0][l] = choose(tooLong, clamped.x, q.x);
    r_block.point[1][l] = choose(tooLong, clamped.y, q.y);
    r_block.point[2][l] = choose(tooLong, clamped.z, q.z);
  }
}

[[gnu::noinline]] void ClampBlockOfSpines(ClampBlock& r_block, std::size_t used) {
  if (host::lanes::Runs(host::lanes::kFour)) {
    host::lanes::CompiledForFour<ClampInLanes>(r_block, used);
  } else {
    ClampInLanes(r_block, used);
  }
}

}  // namespace

void ClampSpines(std::span<host::Vector> r_spines, std::size_t spinePoints, std::span<const double> maxLengths) {
  // Only whole spines are counted, and spinePoints = 0 is caught before it divides.
  const std::size_t count = std::min(maxLengths.size(), spinePoints == 0 ? 0 : r_spines.size() / spinePoints);
  ClampBlock block;
  for (std::size_t i = 1; i < spinePoints; ++i) {
    for (std::size_t first = 0; first < count; first += kClampLanes) {
      const std::size_t lanes = std::min(count - first, kClampLanes);
      for (std::size_t l = 0; l < lanes; ++l) {
        const host::Vector* P = r_spines.data() + (first + l) * spinePoints;
        block.before[0][l] = P[i - 1].x;
        block.before[1][l] = P[i - 1].y;
        block.before[2][l] = P[i - 1].z;
        block.point[0][l] = P[i].x;
        block.point[1][l] = P[i].y;
        block.point[2][l] = P[i].z;
        block.maxLength[l] = maxLengths[first + l];
      }
      ClampBlockOfSpines(block, lanes);
      // The results go back before i advances, since the next round loads them as the points
      // before.
      for (std::size_t l = 0; l < lanes; ++l) {
        r_spines[(first + l) * spinePoints + i] = {block.point[0][l], block.point[1][l], block.point[2][l]};
      }
    }
  }
}

void CurlSpinesX(std::span<host::Vector> r_spines, std::size_t spinePoints, std::span<const double> seglens,
                 std::span<const double> angles, std::span<const std::size_t> firstPlaces,
                 std::span<const double> weights, double stepFactor, TurnMemo& r_turns) {
  // Fewer weights than points shorten the walk to S, but the stride stays spinePoints. The points
  // in r_spines must cover count spines, as count is taken from the other spans alone.
  const std::size_t S = std::min(spinePoints, weights.size());
  const std::size_t count = std::min({seglens.size(), angles.size(), firstPlaces.size()});
  // Each spine's turns are asked for ahead, spine after spine: turn j of spine c is asked c (S - 1) + j - 1.
  r_turns.StartAsking();
  for (std::size_t c = 0; c < count; ++c) {
    for (std::size_t j = 1; j < S; ++j) r_turns.AskAhead(-weights[j] * angles[c], firstPlaces[c] + j);
  }
  r_turns.FinishAsking();
  for (std::size_t j = 1; j < S; ++j) {
    for (std::size_t c = 0; c < count; ++c) {
      host::Vector* P = r_spines.data() + c * spinePoints;
      const host::Vector d = host::Normalize(P[j] - P[j - 1]) * (seglens[c] * stepFactor);
      // With S = 5, point 3 of spine 2 reads turn 2 x 4 + 3 - 1 = 10.
      P[j] = P[j - 1] + host::TransformDirection(r_turns.AskedTurnX(c * (S - 1) + j - 1), d);
    }
  }
}

}  // namespace verdanix::flower
