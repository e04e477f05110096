// The steps every plant part shares: instance noise, index fractions, the curl of a straight spine, the
// segment clamp, and the rotations of the part frames (angles in degrees).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "flower/builder/turn_memo.h"
#include "host/math.h"
#include "shared/build_noise.h"

namespace verdanix::flower {

// The noise type of the instance noise, the displacement noise and the gust, and of the wind samples.
inline constexpr std::int32_t kPartNoiseType = 21;
inline constexpr std::int32_t kWindNoiseType = 22;
inline constexpr double kPartNoiseOctaves = 5.0;

// a x b of two counts at or above 0, held to the largest 64-bit number instead of overflowing.
std::int64_t SaturatedProduct(std::int64_t a, std::int64_t b);
// a / b formed in single precision and widened; 0 when b is 0. Inline, as the spine loops call it per point.
inline double SingleFraction(std::int64_t a, std::int64_t b) {
  if (b == 0) return 0.0;
  return static_cast<double>(static_cast<float>(a) / static_cast<float>(b));
}
// The index fraction of instance k among n: k / (n - 1) for n >= 2, else k / n (0 for n = 0).
double IndexFraction(std::int64_t k, std::int64_t n);
// A point divided by a noise scale; the zero vector for a scale of 0. Inline, as the noise loops call it per
// sample.
inline host::Vector Scaled(const host::Vector& p, double scale) { return scale != 0.0 ? p / scale : host::Vector{}; }
// The signed form 2 (N21(p) - 0.5).
double SignedPartNoise(const BuildNoise& noise, const host::Vector& p);

// Instances whose spines a part curls and clamps side by side (CurlSpinesX, ClampSpines): enough independent
// steps to overlap, few enough that their arrays stay small.
inline constexpr std::size_t kSpinesSideBySide = 64;

enum class CurlAxis : std::uint8_t { kX, kZ };
host::Matrix RotationDegrees(CurlAxis axis, double degrees);
host::Matrix RotationYDegrees(double degrees);

struct CurlSettings {
  double angle = 0.0;  // degrees
  double start = 0.0;
  double end = 0.0;
  CurlAxis axis = CurlAxis::kX;
  double stepFactor = 1.0;  // the factor f of each curled segment
};
// The share of the curl angle at each point j of a spine of S points: smoothed from 0 at the start
// fraction of the spine to detail^1.4 at the end fraction. Entry j for every j below S (entry 0 unused).
// The same for every instance of a part, so a part forms them once.
std::vector<double> CurlWeights(std::int64_t S, double detail, double start, double end);
// Curls a spine laid straight along y with segment length `seglen`: each point from the second on is put
// at the moved previous point plus the direction to its straight place, f x seglen long, turned by the
// curl angle times the point's weight (CurlWeights of the spine's length).
void CurlSpine(std::span<host::Vector> r_spine, double seglen, std::span<const double> weights,
               const CurlSettings& curl);
// CurlSpine about x (the axis of `curl` is not read), the turn of spine point j remembered in `r_turns` at
// place `firstPlace` + j: parts whose curl angle repeats from instance to instance (it depends on the
// instance's place in its plant or on its stem alone) turn by the same angles again.
void CurlSpineX(std::span<host::Vector> r_spine, double seglen, std::span<const double> weights,
                const CurlSettings& curl, TurnMemo& r_turns, std::size_t firstPlace);
// The curls of many spines about x at once: spine c, the `spinePoints` points of `r_spines` from
// c x spinePoints on, as CurlSpineX with segment length seglens[c], curl angle angles[c] and its turns
// from place firstPlaces[c] on (the step factor is shared). Point by point across the spines, so that the
// steps of different spines, which do not depend on each other, overlap.
void CurlSpinesX(std::span<host::Vector> r_spines, std::size_t spinePoints, std::span<const double> seglens,
                 std::span<const double> angles, std::span<const std::size_t> firstPlaces,
                 std::span<const double> weights, double stepFactor, TurnMemo& r_turns);
// Keeps every segment at most `maxLength` long, from the base up.
void ClampSegments(std::span<host::Vector> r_spine, double maxLength);
// ClampSegments of many spines at once: spine c, the `spinePoints` points of `r_spines` from
// c x spinePoints on, with maxLengths[c]. Point by point across the spines, so that the steps of different
// spines overlap.
void ClampSpines(std::span<host::Vector> r_spines, std::size_t spinePoints, std::span<const double> maxLengths);

}  // namespace verdanix::flower
