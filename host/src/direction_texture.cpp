#include "host/direction_texture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "host/lanes/compiled_for.h"
#include "host/lanes/lane_types.h"
#include "host/lanes/processor.h"
#include "portable_math/arc_tangent_steps.h"
#include "portable_math/portable_math.h"

#if HOST_LANES_HAVE_VECTOR_TYPES
// The lanes of doubles below are only ever handed to inlined code, so how a call would pass them
// without AVX does not matter.
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

namespace host {
namespace {

constexpr double kPi = 3.141592653589793;

double LongitudeU(double x, double z) { return 0.5 + portable::Atan2(x, -z) / (2.0 * kPi); }

// The angle from the top pole, acos(y) of the unit direction, as the angle of (y, horizontal distance):
// the same angle for half the work.
double LatitudeV(double horizontal, double y) { return portable::Atan2(horizontal, y) / kPi; }

}  // namespace

UVCoordinate DirectionTextureCoordinate(const Vector& direction) {
  const double horizontal = std::sqrt(direction.x * direction.x + direction.z * direction.z);
  return {LongitudeU(direction.x, direction.z), LatitudeV(horizontal, direction.y)};
}

double DirectionLongitudeU(const Vector& direction) { return LongitudeU(direction.x, direction.z); }

#if HOST_LANES_HAVE_VECTOR_TYPES
namespace {

// --- portable::Atan2 several points side by side: every lane takes the steps of the one-at-a-time
// function for two finite, non-zero values whose larger is of moderate size, in its order, the branches
// replaced by picking between both ways. Lanes outside that range take the plain function.

// hi + lo lane by lane, as portable's pairs.
template <typename Doubles>
struct PairLanes {
  Doubles hi;
  Doubles lo;
};

template <typename Doubles>
[[gnu::always_inline]] inline PairLanes<Doubles> TwoSum(Doubles a, Doubles b) {
  const Doubles s = a + b;
  const Doubles bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

template <typename Doubles>
[[gnu::always_inline]] inline PairLanes<Doubles> FastTwoSum(Doubles a, Doubles b) {
  const Doubles s = a + b;
  return {s, b - (s - a)};
}

template <typename Doubles>
[[gnu::always_inline]] inline PairLanes<Doubles> Split(Doubles a) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const Doubles t = kSplitter * a;
  const Doubles high = t - (t - a);
  return {high, a - high};
}

template <typename Doubles>
[[gnu::always_inline]] inline PairLanes<Doubles> TwoProduct(Doubles a, Doubles b) {
  const Doubles p = a * b;
  const PairLanes<Doubles> sa = Split(a);
  const PairLanes<Doubles> sb = Split(b);
  return {p, ((sa.hi * sb.hi - p) + sa.hi * sb.lo + sa.lo * sb.hi) + sa.lo * sb.lo};
}

template <typename Doubles>
[[gnu::always_inline]] inline PairLanes<Doubles> TwoProductShort(Doubles a, Doubles shortB) {
  const Doubles p = a * shortB;
  const PairLanes<Doubles> sa = Split(a);
  return {p, (sa.hi * shortB - p) + sa.lo * shortB};
}

template <typename Doubles>
[[gnu::always_inline]] inline PairLanes<Doubles> Add(PairLanes<Doubles> a, PairLanes<Doubles> b) {
  const PairLanes<Doubles> s = TwoSum(a.hi, b.hi);
  return FastTwoSum(s.hi, s.lo + (a.lo + b.lo));
}

template <typename Doubles>
[[gnu::always_inline]] inline PairLanes<Doubles> Add(PairLanes<Doubles> a, Doubles b) {
  const PairLanes<Doubles> s = TwoSum(a.hi, b);
  return FastTwoSum(s.hi, s.lo + a.lo);
}

template <typename Doubles>
[[gnu::always_inline]] inline Doubles ArcTangentTail(Doubles t) {
  const Doubles z = t * t;
  Doubles sum = Doubles{} + portable::arc_tangent::kTail[5];
  for (int i = 4; i >= 0; --i) sum = sum * z + portable::arc_tangent::kTail[i];
  return t * z * sum;
}

// Atan2(y, x) of every lane; the lanes the steps do not cover are set in r_plain, their angles left for
// the plain function.
template <int W>
[[gnu::always_inline]] inline typename lanes::Lanes<W>::Doubles Atan2InLanes(typename lanes::Lanes<W>::Doubles y,
                                                                          typename lanes::Lanes<W>::Doubles x,
                                                                          typename lanes::Lanes<W>::Mask& r_plain) {
  using Doubles = typename lanes::Lanes<W>::Doubles;
  using Bits = typename lanes::Lanes<W>::Bits;
  using Mask = typename lanes::Lanes<W>::Mask;
  namespace steps = portable::arc_tangent;
  const Doubles zero{};
  const Bits noSign = Bits{} + ~(std::uint64_t{1} << 63);
  const Mask negativeY = (reinterpret_cast<Bits>(y) >> 63) != 0;
  const Mask negativeX = (reinterpret_cast<Bits>(x) >> 63) != 0;
  const Doubles ay = reinterpret_cast<Doubles>(reinterpret_cast<Bits>(y) & noSign);
  const Doubles ax = reinterpret_cast<Doubles>(reinterpret_cast<Bits>(x) & noSign);
  const Doubles larger = ay > ax ? ay : ax;
  constexpr double kLargest = std::numeric_limits<double>::max();
  const Mask covered = (ay > 0.0) & (ax > 0.0) & (ay <= kLargest) & (ax <= kLargest) &
                       (larger <= steps::kModerateBelow) & (larger >= steps::kModerateAbove);
  r_plain = ~covered;

  // FirstQuadrantAngle: the ratio of the smaller to the larger.
  const Mask swapped = ay > ax;
  const Doubles num = swapped ? ax : ay;
  const Doubles den = swapped ? ay : ax;

  // ArcTangentOfRatio of the pairs (num, 0) and (den, 0).
  // The whole sixteenths k, cut towards zero as the plain conversion to int does (lanes not covered take
  // 0): the nearest whole number, formed exactly by adding and taking away 2^52, less one where it lies
  // above.
  const Doubles nearest = covered != 0 ? num / den * 16.0 + 0.5 : zero;
  const Doubles rounded = (nearest + 0x1p52) - 0x1p52;
  const Doubles sixteenths = rounded > nearest ? rounded - 1.0 : rounded;
  Doubles baseHi, baseLo;
  for (int l = 0; l < W; ++l) {
    const steps::Pair& base = steps::kOfSixteenths[static_cast<std::size_t>(sixteenths[l])];
    baseHi[l] = base.hi;
    baseLo[l] = base.lo;
  }
  const Doubles c = sixteenths * (1.0 / 16.0);
  const PairLanes<Doubles> cDen = TwoProductShort(den, c);
  const PairLanes<Doubles> numerator = Add(TwoSum(num, -cDen.hi), (zero - c * zero) - cDen.lo);
  const PairLanes<Doubles> cNum = TwoProductShort(num, c);
  // From the one-double sixteenth on:
  const Doubles tWide = numerator.hi / ((den + cNum.hi) + ((zero + c * zero) + cNum.lo));
  const Doubles smallWide = baseLo + ArcTangentTail(tWide);
  // Below it:
  const PairLanes<Doubles> denominator = Add(TwoSum(den, cNum.hi), (zero + c * zero) + cNum.lo);
  const Doubles inverse = 1.0 / denominator.hi;
  const Doubles tHi = numerator.hi * inverse;
  const PairLanes<Doubles> back = TwoProduct(tHi, denominator.hi);
  const Doubles tLo = (((numerator.hi - back.hi) - back.lo) + numerator.lo - tHi * denominator.lo) * inverse;
  const Doubles smallNarrow = baseLo + (tLo + ArcTangentTail(tHi));
  const Mask wide = sixteenths >= static_cast<double>(steps::kOneDoubleFrom);
  const Doubles t = wide ? tWide : tHi;
  const Doubles small = wide ? smallWide : smallNarrow;

  // The angle's offset and sign, mirrored about the y axis for a negative x.
  Doubles offsetHi = swapped ? zero + steps::kHalfPi.hi : zero;
  Doubles offsetLo = swapped ? zero + steps::kHalfPi.lo : zero;
  Doubles sign = swapped ? zero - 1.0 : zero + 1.0;
  const PairLanes<Doubles> mirrored =
      Add(PairLanes<Doubles>{zero + steps::kPi.hi, zero + steps::kPi.lo}, PairLanes<Doubles>{-offsetHi, -offsetLo});
  offsetHi = negativeX ? mirrored.hi : offsetHi;
  offsetLo = negativeX ? mirrored.lo : offsetLo;
  sign = negativeX ? -sign : sign;

  // Rounded once.
  const PairLanes<Doubles> first = TwoSum(offsetHi, sign * baseHi);
  const PairLanes<Doubles> second = TwoSum(first.hi, sign * t);
  const Doubles angle = second.hi + (second.lo + (first.lo + (offsetLo + sign * small)));
  return negativeY ? -angle : angle;
}

// The coordinates of `groups` groups of W directions.
template <int W>
[[gnu::always_inline]] inline void CoordinatesInLanes(const Vector* directions, std::size_t groups,
                                                      UVCoordinate* r_values) {
  using Doubles = typename lanes::Lanes<W>::Doubles;
  using Mask = typename lanes::Lanes<W>::Mask;
  for (std::size_t g = 0; g < groups; ++g) {
    const Vector* d = directions + g * W;
    Doubles x, z, y, horizontal;
    for (int l = 0; l < W; ++l) {
      x[l] = d[l].x;
      y[l] = d[l].y;
      z[l] = d[l].z;
      horizontal[l] = std::sqrt(d[l].x * d[l].x + d[l].z * d[l].z);
    }
    Mask plainU, plainV;
    const Doubles u = 0.5 + Atan2InLanes<W>(x, -z, plainU) / (2.0 * kPi);
    const Doubles v = Atan2InLanes<W>(horizontal, y, plainV) / kPi;
    UVCoordinate* values = r_values + g * W;
    const Mask plain = plainU | plainV;
    bool anyPlain = false;
    for (int l = 0; l < W; ++l) anyPlain = anyPlain || plain[l] != 0;
    for (int l = 0; l < W; ++l) values[l] = {u[l], v[l]};
    if (!anyPlain) continue;
    for (int l = 0; l < W; ++l) {
      if (plainU[l] != 0) values[l].u = LongitudeU(x[l], z[l]);
      if (plainV[l] != 0) values[l].v = LatitudeV(horizontal[l], y[l]);
    }
  }
}

[[gnu::always_inline]] inline void CoordinatesInEights(const Vector* directions, std::size_t groups,
                                                       UVCoordinate* r_values) {
  CoordinatesInLanes<8>(directions, groups, r_values);
}
[[gnu::always_inline]] inline void CoordinatesInFours(const Vector* directions, std::size_t groups,
                                                      UVCoordinate* r_values) {
  CoordinatesInLanes<4>(directions, groups, r_values);
}

}  // namespace
#endif

void DirectionTextureCoordinates(std::span<const Vector> directions, std::span<UVCoordinate> r_values) {
  const std::size_t count = std::min(directions.size(), r_values.size());
#if HOST_LANES_HAVE_VECTOR_TYPES
  const std::size_t width = lanes::Runs(lanes::kEight) ? 8 : lanes::Runs(lanes::kFour) ? 4 : 1;
  const auto inLanes = [width](const Vector* from, std::size_t groups, UVCoordinate* to) {
    if (width == 8) {
      lanes::CompiledForEight<CoordinatesInEights>(from, groups, to);
    } else {
      lanes::CompiledForFour<CoordinatesInFours>(from, groups, to);
    }
  };
  if (width > 1 && count > 0) {
    const std::size_t whole = count / width * width;
    inLanes(directions.data(), whole / width, r_values.data());
    // The last few as a group filled up with copies of the last direction, whose values are dropped.
    if (whole < count) {
      Vector rest[8];
      UVCoordinate restValues[8];
      for (std::size_t k = 0; k < width; ++k) rest[k] = directions[std::min(whole + k, count - 1)];
      inLanes(rest, 1, restValues);
      std::copy(restValues, restValues + (count - whole), r_values.begin() + static_cast<std::ptrdiff_t>(whole));
    }
    return;
  }
#endif
  for (std::size_t i = 0; i < count; ++i) r_values[i] = DirectionTextureCoordinate(directions[i]);
}

}  // namespace host
