#include "quarter_turns.h"

#include "portable_math/sine_cosine_steps.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace portable::detail {
namespace {

constexpr DoubleDouble kHalfPi{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};

// The binary digits of 2/pi after the point, 64 to a word (1,280 of them): enough for the largest double.
constexpr std::array<std::uint64_t, 20> kTwoOverPiBits{
    0xa2f9836e4e441529, 0xfc2757d1f534ddc0, 0xdb6295993c439041, 0xfe5163abdebbc561, 0xb7246e3a424dd2e0,
    0x06492eea09d1921c, 0xfe1deb1cb129a73e, 0xe88235f52ebb4484, 0xe99c7026b45f7e41, 0x3991d639835339f4,
    0x9c845f8bbdf9283b, 0x1ff897ffde05980f, 0xef2f118b5a0a6d1f, 0x6d367ecf27cb09b7, 0x4f463f669e5fea2d,
    0x7527bac7ebe5f17b, 0x3d0739f78a5292ea, 0x6bfb5fb11f8d5d08, 0x56033046fc7b6bab, 0xf0cfbc209af4361d};

// Digit i of 2/pi (i = 1 is the first after the point); digits before the point (i <= 0) are zero.
std::uint64_t TwoOverPiWord(int firstDigit) {
  // The 64 digits firstDigit .. firstDigit + 63.
  const int offset = firstDigit - 1 + 64;  // one word of zeros in front
  const int word = offset / 64;
  const int shift = offset % 64;
  auto at = [](int w) { return w == 0 ? std::uint64_t{0} : kTwoOverPiBits[static_cast<std::size_t>(w - 1)]; };
  if (shift == 0) return at(word);
  return (at(word) << shift) | (at(word + 1) >> (64 - shift));
}

struct Wide {
  std::uint64_t high;
  std::uint64_t low;
};

Wide MultiplyWide(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a0 = a & 0xffffffffu, a1 = a >> 32;
  const std::uint64_t b0 = b & 0xffffffffu, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xffffffffu)};
}

// The reduction of a large |x| with the digits of 2/pi taken as integers, so nothing is lost however many
// digits cancel: x = m * 2^(e - 52) with m an integer of 53 bits; the digits of 2/pi that give x * 2/pi a
// multiple of 4 are left out, the next 192 multiplied by m exactly.
QuarterTurns ReduceLong(double x) {
  const bool negative = x < 0.0;
  const std::uint64_t bits = Bits(x) & 0x7fffffffffffffffu;
  const int exponent = static_cast<int>(bits >> 52) - 1023;
  const std::uint64_t mantissa = (bits & 0x000fffffffffffffu) | 0x0010000000000000u;
  // Digit i contributes m * 2^(exponent - 52 - i), a multiple of 4 for i <= exponent - 54.
  const int first = exponent - 53;
  const std::uint64_t k0 = TwoOverPiWord(first), k1 = TwoOverPiWord(first + 64), k2 = TwoOverPiWord(first + 128);
  // p = m * (k0:k1:k2), 256 bits; x * 2/pi modulo 4 is p / 2^190 modulo 4.
  const Wide q2 = MultiplyWide(mantissa, k2);
  const Wide q1 = MultiplyWide(mantissa, k1);
  const Wide q0 = MultiplyWide(mantissa, k0);
  const std::uint64_t p0 = q2.low;
  std::uint64_t p1 = q2.high + q1.low;
  const std::uint64_t carry1 = p1 < q2.high ? 1u : 0u;
  std::uint64_t p2 = q1.high + q0.low;
  p2 += carry1;
  int quadrant = static_cast<int>((p2 >> 62) & 3u);
  // The fraction below the count, 128 of its bits as a signed fixed-point number in [-1/2, 1/2).
  std::uint64_t high = (p2 << 2) | (p1 >> 62);
  std::uint64_t low = (p1 << 2) | (p0 >> 62);
  bool below = false;
  if (high >> 63) {  // at least one half: one more quarter turn, and the remainder negative
    quadrant = (quadrant + 1) & 3;
    low = ~low + 1u;
    high = ~high + (low == 0 ? 1u : 0u);
    below = true;
  }
  const double headValue = static_cast<double>(high);
  const auto headInteger = static_cast<std::uint64_t>(headValue);
  const double rest = headInteger >= high ? -static_cast<double>(headInteger - high) : static_cast<double>(high - headInteger);
  const DoubleDouble fraction =
      FastTwoSum(headValue * 0x1p-64, (rest + static_cast<double>(low) * 0x1p-64) * 0x1p-64);
  DoubleDouble remainder = Multiply(kHalfPi, fraction);
  if (below) remainder = {-remainder.hi, -remainder.lo};
  if (negative) {
    quadrant = (4 - quadrant) & 3;
    remainder = {-remainder.hi, -remainder.lo};
  }
  return {quadrant, remainder};
}

}  // namespace

QuarterTurns ReduceQuarterTurns(double x) {
  const sine_cosine::ShortQuarterTurns q = sine_cosine::ReduceShort(x);
  if (sine_cosine::ShortReductionHolds(x, q)) return {static_cast<int>(q.quadrant), q.remainder};
  return ReduceLong(x);
}

}  // namespace portable::detail
