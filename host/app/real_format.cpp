#include "real_format.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>

namespace vxhost {
namespace {

constexpr int kDigits = 9;
constexpr std::uint64_t kLowest = 100'000'000;  // the smallest nine-digit number
constexpr std::uint64_t kBeyond = 1'000'000'000;
// Decimal exponents handled with 128-bit integers: 10^(8 - exponent) times a 53-bit mantissa must fit.
constexpr int kLowestExponent = -14;
constexpr int kHighestExponent = kDigits - 1;

constexpr int kPowers = kHighestExponent - kLowestExponent + 1;

constexpr std::array<__uint128_t, kPowers> MakePowersOfTen() {
  std::array<__uint128_t, kPowers> powers{};
  powers[0] = 1;
  for (int i = 1; i < kPowers; ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}
constexpr std::array<__uint128_t, kPowers> kPowersOfTen = MakePowersOfTen();

// The nine significant digits of |value| (mantissa * 2^-shift), rounded to nearest with ties to even, and
// the decimal exponent of the first one. False when |value| lies outside the range handled here.
bool NineDigits(std::uint64_t mantissa, int shift, int& exponent, std::uint64_t& digits) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (exponent < kLowestExponent || exponent > kHighestExponent) return false;
    const __uint128_t scaled = static_cast<__uint128_t>(mantissa) * kPowersOfTen[kHighestExponent - exponent];
    const __uint128_t whole = scaled >> shift;
    if (whole >= kBeyond) {
      ++exponent;
      continue;
    }
    if (whole < kLowest) {
      --exponent;
      continue;
    }
    const __uint128_t rest = scaled - (whole << shift);
    const __uint128_t half = static_cast<__uint128_t>(1) << (shift - 1);
    digits = static_cast<std::uint64_t>(whole);
    if (rest > half || (rest == half && (digits & 1) != 0)) ++digits;
    if (digits == kBeyond) {
      digits = kLowest;
      ++exponent;
    }
    return true;
  }
  return false;
}

char* WriteDigits(char* at, const char* digits, int count) {
  for (int i = 0; i < count; ++i) *at++ = digits[i];
  return at;
}

// printf's %g layout of nine digits with the decimal exponent `exponent`.
char* Layout(char* at, std::uint64_t value, int exponent) {
  char digits[kDigits];
  for (int i = kDigits - 1; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  int kept = kDigits;
  while (kept > 1 && digits[kept - 1] == '0') --kept;
  if (exponent >= -4 && exponent < kDigits) {
    if (exponent >= 0) {
      at = WriteDigits(at, digits, exponent + 1);
      if (kept > exponent + 1) {
        *at++ = '.';
        at = WriteDigits(at, digits + exponent + 1, kept - exponent - 1);
      }
    } else {
      *at++ = '0';
      *at++ = '.';
      for (int i = -1; i > exponent; --i) *at++ = '0';
      at = WriteDigits(at, digits, kept);
    }
    return at;
  }
  *at++ = digits[0];
  if (kept > 1) {
    *at++ = '.';
    at = WriteDigits(at, digits + 1, kept - 1);
  }
  *at++ = 'e';
  *at++ = exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) *at++ = '0';
  return std::to_chars(at, at + 3, magnitude).ptr;
}

}  // namespace

char* WriteReal(char* at, double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const int biasedExponent = static_cast<int>((bits >> 52) & 0x7FF);
  if (value != 0.0 && biasedExponent != 0 && biasedExponent != 0x7FF) {
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - biasedExponent;  // |value| = mantissa * 2^-shift
    // floor(log10 |value|) or one less: the binary exponent times log10(2) (78913 / 2^18).
    int exponent = ((biasedExponent - 1023) * 78913) >> 18;
    std::uint64_t digits = 0;
    if (shift > 0 && shift < 120 && NineDigits(mantissa, shift, exponent, digits)) {
      if (value < 0) *at++ = '-';
      return Layout(at, digits, exponent);
    }
  }
  return std::to_chars(at, at + kMaxRealChars, value, std::chars_format::general, kDigits).ptr;
}

}  // namespace vxhost
