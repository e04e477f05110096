// Numbers in the OBJ are written as printf("%.9g") writes them, whatever path the writer takes.
#include "real_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace vxhost {
namespace {

// What WriteReal returns bounds the string, so the text needs no terminating null.
std::string Written(double value) {
  char text[kMaxRealChars + 1];
  return std::string(text, WriteReal(text, value));
}

std::string Printed(double value) {
  // Nine significant digits need at most 16 characters, as in -1.23456789e-308, so the text is
  // never cut short.
  char text[64];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

TEST(RealFormat, EdgeCasesAsPrintfWritesThem) {
  // Several values sit where the notation or the rounding changes: 999999999.5 is an exact tie
  // that rounds up to 1e+09, while 999999998.5 goes to the even 999999998. 0.000099999999999
  // rounds to 0.0001 first, and so keeps fixed notation.
  const double cases[] = {0.0,
                          -0.0,
                          1.0,
                          -1.0,
                          0.1,
                          0.5,
                          1e-5,
                          1e-4,
                          0.00012345678949,
                          123456789.0,
                          999999999.0,
                          999999999.5,
                          999999998.5,
                          1e9,
                          1e10,
                          100000000.5,
                          100000001.5,
                          0.30000000000000004,
                          1e-14,
                          9.9999999949999e-15,
                          1e-300,
                          5e-324,
                          1e300,
                          std::numeric_limits<double>::max(),
                          0.0001,
                          0.000099999999999,
                          99999.99995,
                          12345.678949999999,
                          2.5e-5,
                          4503599627370496.5};
  for (double value : cases) {
    EXPECT_EQ(Written(value), Printed(value)) << Printed(value);
    EXPECT_EQ(Written(-value), Printed(-value)) << Printed(-value);
  }
}

TEST(RealFormat, RandomValuesAsPrintfWritesThem) {
  // The fixed seed makes the engine repeat its sequence, so a failure comes back on the next run
  // with the same build.
  std::mt19937_64 random(20261218);
  int mismatches = 0;
  // Five mismatches end the loop, which keeps a broken writer from flooding the log.
  for (int i = 0; i < 300000 && mismatches < 5; ++i) {
    double value = 0.0;
    switch (i % 4) {
      case 0: value = std::bit_cast<double>(random()); break;  // any bit pattern
      case 1: value = std::uniform_real_distribution<double>(-2000.0, 2000.0)(random); break;
      case 2: value = static_cast<float>(std::uniform_real_distribution<double>(-1.0, 1.0)(random)); break;
      case 3:  // a value with few digits, near rounding boundaries
        // Whole numbers times 2^-30 to 2^9 have exact binary fractions, so true ties occur:
        // 1000001 / 32 = 31250.03125 lies halfway between two nine-digit results.
        value = std::ldexp(static_cast<double>(random() % 2000001) - 1000000.0, static_cast<int>(random() % 40) - 30);
        break;
    }
    // Only raw bit patterns can be infinite or NaN; those are left out of the comparison.
    if (!std::isfinite(value)) continue;
    if (Written(value) != Printed(value)) {
      ++mismatches;
      ADD_FAILURE() << Printed(value) << " written as " << Written(value);
    }
  }
}

}  // namespace
}  // namespace vxhost
