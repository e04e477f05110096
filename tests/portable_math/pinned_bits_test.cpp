// The bits of a spread of results, one per path of each function, pinned: the functions exist so that
// every processor and system computes these same bits, and a build elsewhere (ARM64, Windows) that
// computed another would fail here by name. Each value was checked against the exact result at 300 bits.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "portable_math/portable_math.h"

namespace portable {
namespace {

// `function` selects the call in `Evaluate`; `b` is 0 and unused for functions of one argument.
// The result is kept as an integer, so that no tolerance or decimal conversion enters the
// comparison.
struct PinnedResult {
  const char* function;
  double a;
  double b;
  std::uint64_t bits;
};

// Hexadecimal floats state the arguments exactly. The double nearest pi/2, 0x1.921fb54442d18p+0,
// has the sine 0x3ff0000000000000, which is 1.0, while its cosine is not zero but about 6.1e-17,
// the distance of that double from the true pi/2. The rows of `Pow` include 2.5^770, near the top
// of the range, and 0.6^1400, a subnormal.
const PinnedResult kPinned[] = {
    {"Sin", 0x1p-1, 0x0p+0, 0x3fdeaee8744b05f0ull},
    {"Sin", 0x1.921fb54442d18p+0, 0x0p+0, 0x3ff0000000000000ull},
    {"Sin", -0x1.4p+1, 0x0p+0, 0xbfe326af0dcfcab0ull},
    {"Sin", 0x1.9p+6, 0x0p+0, 0xbfe03425b78c4db8ull},
    {"Sin", 0x1.921fb54442d18p+18, 0x0p+0, 0xbdb1a62633145c07ull},
    {"Sin", 0x1.e848p+19, 0x0p+0, 0xbfd6664b2568d867ull},
    {"Sin", 0x1.0f0cf064dd592p+73, 0x0p+0, 0xbfeb453ab76bf397ull},
    {"Sin", 0x1.fffffffffffffp+1023, 0x0p+0, 0x3f7452fc98b34e97ull},
    {"Cos", 0x1.921fb54442d18p-1, 0x0p+0, 0x3fe6a09e667f3bcdull},
    {"Cos", 0x1.921fb54442d18p+0, 0x0p+0, 0x3c91a62633145c07ull},
    {"Cos", 0x1.8p+1, 0x0p+0, 0xbfefae04be85e5d2ull},
    {"Cos", -0x1.c6bf52634p+49, 0x0p+0, 0xbfe06c154609d33full},
    {"Cos", 0x1.7e43c8800759cp+996, 0x0p+0, 0xbfe2699022adc4c1ull},
    {"Atan2", 0x1p+0, 0x1.8p+1, 0x3fd4978fa3269ee1ull},
    {"Atan2", -0x1p+1, -0x1p-1, 0xbffd0d6a1369bd34ull},
    {"Atan2", 0x1.3333333333333p-2, -0x1.cp+2, 0x4008ca4395cb9f0bull},
    {"Atan2", 0x1.56e1fc2f8f359p-997, 0x1.7e43c8800759cp+996, 0x0000000000000000ull},
    {"Asin", 0x1.3333333333333p-2, 0x0p+0, 0x3fd380159e14f6ffull},
    {"Asin", -0x1.fff2e48e8a71ep-1, 0x0p+0, 0xbff8e80e1a01556aull},
    {"Acos", 0x1.3333333333333p-2, 0x0p+0, 0x3ff441f5ecbeef59ull},
    {"Acos", -0x1.8p-1, 0x0p+0, 0x400359d26f93b6c3ull},
    {"Log", 0x1.999999999999ap-4, 0x0p+0, 0xc0026bb1bbb55515ull},
    {"Log", 0x1.000001ad7f29bp+0, 0x0p+0, 0x3e7ad7f2847b6492ull},
    {"Log", 0x1.7e43c8800759cp+996, 0x0p+0, 0x4085963447f87fb5ull},
    {"Log", 0x0.0000000004p-1022, 0x0p+0, 0xc086f5e359f105f9ull},
    {"Cbrt", 0x1p+1, 0x0p+0, 0x3ff428a2f98d728bull},
    {"Cbrt", -0x1.87e92154ef7acp-665, 0x0p+0, 0xb2173bbea4b1a818ull},
    {"Pow", 0x1.3333333333333p-2, 0x1.b333333333333p+0, 0x3fc08819f76d9f8dull},
    {"Pow", 0x1.ff7ced916872bp-1, 0x1.f4p+10, 0x3fc14e3b2d007fcbull},
    {"Pow", 0x1.ep+2, -0x1.ap+1, 0x3f5777bc44e42a56ull},
    {"Pow", 0x1.4p+1, 0x1.81p+9, 0x7f8d8a6c98f80a21ull},
    {"Pow", 0x1.3333333333333p-1, 0x1.5ep+10, 0x000004c033ee60ddull},
    {"Pow", -0x1.199999999999ap+0, 0x1.08p+5, 0xc03739a3b855f7dfull},
};

double Evaluate(const PinnedResult& p) {
  // Copying the name into a string makes `==` compare text; on the plain pointers it would compare
  // addresses.
  const std::string f = p.function;
  if (f == "Sin") return Sin(p.a);
  if (f == "Cos") return Cos(p.a);
  if (f == "Atan2") return Atan2(p.a, p.b);
  if (f == "Asin") return Asin(p.a);
  if (f == "Acos") return Acos(p.a);
  if (f == "Log") return Log(p.a);
  if (f == "Cbrt") return Cbrt(p.a);
  // Each name not matched above ends here, so a row for another function needs its own line first,
  // or it would be computed as a power.
  return Pow(p.a, p.b);
}

TEST(PinnedBits, EveryPathGivesTheSameBitsOnEverySystem) {
  for (const PinnedResult& p : kPinned) {
    // A mismatch does not stop the loop, so one run lists every row that differs on a system.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Evaluate(p)), p.bits)
        << p.function << "(" << std::hexfloat << p.a << ", " << p.b << ")";
  }
  // The table holds only doubles, so the single-precision power, about 0.0707 here, is pinned on
  // its own.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(Pow(0.3f, 2.2f)), 0x3d90e048u);
}

}  // namespace
}  // namespace portable
