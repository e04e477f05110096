// Interpolation, spacing and ranges: tables of the edge cases, compared exactly.
#include <bit>
#include <cmath>
#include <limits>

#include "ops_fixture.h"

namespace shapeworks::ops_test {
namespace {

// The text argument does not sway the result in these cases: "42" beside -42 still gives true,
// because the number alone is compared.
TEST_F(Ops, IsNot42) {
  EXPECT_FALSE(ops::IsNot42(42, "anything"));
  EXPECT_TRUE(ops::IsNot42(41, ""));
  EXPECT_TRUE(ops::IsNot42(-42, "42"));
}

TEST_F(Ops, MaxInt) {
  struct Case {
    std::vector<std::int32_t> values;
    std::int32_t expected;
  };
  // The all-negative rows catch a search that starts from 0 instead of from an element: {-5, -7}
  // must give -5.
  const Case cases[] = {
      {{3, 9, -2}, 9}, {{-5, -7}, -5}, {{7}, 7}, {{std::numeric_limits<std::int32_t>::min(), -1}, -1},
      {{}, 0},  // mended: an empty array gives 0 (no first element to start from)
  };
  for (const Case& c : cases) {
    IntArray values;
    for (std::int32_t v : c.values) values.Append(v);
    EXPECT_EQ(ops::MaxInt(values), c.expected) << ::testing::PrintToString(c.values);
  }
}

TEST_F(Ops, Lerp) {
  struct Case {
    double a, b, t, expected;
  };
  // t is not clamped, so values outside 0..1 extrapolate: 2 + (4 - 2) * 1.5 = 5, and t = -1 gives
  // 2 - 2 = 0. The inputs and results are exact in binary, which is what allows EXPECT_EQ here.
  const Case cases[] = {
      {2, 4, 1.5, 5}, {2, 4, -1, 0}, {2, 4, 0, 2}, {2, 4, 1, 4}, {-1, 1, 0.25, -0.5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ops::Lerp(c.a, c.b, c.t), c.expected) << c.a << " " << c.b << " " << c.t;
  EXPECT_VEC_EQ(ops::LerpVector({0, 2, -4}, {4, 4, 4}, 0.5), Vector(2, 3, 0));
  EXPECT_VEC_EQ(ops::LerpVector({2, 2, 2}, {4, 4, 4}, 1.5), Vector(5, 5, 5));
}

TEST_F(Ops, LinspaceFloat) {
  struct Case {
    double a, b;
    std::int32_t count;
    std::vector<double> expected;
  };
  // The step is (b - a) / (count - 1), so 0 to 1 in 5 values moves by 0.25. That divisor would be
  // 0 for a count of 1, which gives the midpoint instead: (3 + 7) / 2 = 5. A count of zero or less
  // gives an empty list, and a > b simply runs downwards.
  const Case cases[] = {
      {0, 1, 5, {0, 0.25, 0.5, 0.75, 1}},
      {3, 7, 1, {5}},
      {0, 1, 0, {}},
      {0, 1, -3, {}},
      {1, 0, 2, {1, 0}},
      {0, 3, 4, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToVector(ops::LinspaceFloat(c.a, c.b, c.count)), c.expected)
        << c.a << " " << c.b << " " << c.count;
  }
}

TEST_F(Ops, LinspaceFloatTakesTheDivisorThroughSinglePrecision) {
  // count - 1 = 2^24 + 1 is not a float: it rounds to 2^24, so element 1 is 1/2^24, not 1/(2^24 + 1).
  const std::int32_t count = (1 << 24) + 2;
  const FloatArray r = ops::LinspaceFloat(0, 1, count);
  // Stops the test here on a wrong length, since the next check indexes the array.
  ASSERT_EQ(r.Count(), count);
  EXPECT_EQ(r[1], 1.0 / 16777216.0);
}

TEST_F(Ops, LinspaceVector) {
  const Vector a{0, 0, 0}, b{4, 2, -2};
  struct Case {
    std::int32_t count;
    std::vector<Vector> expected;
  };
  const Case cases[] = {
      {3, {{0, 0, 0}, {2, 1, -1}, {4, 2, -2}}},
      {1, {{2, 1, -1}}},
      {0, {{2, 1, -1}}},  // one point, the midpoint, where LinspaceFloat gives nothing
      {-4, {{2, 1, -1}}},
  };
  for (const Case& c : cases) {
    const VectorArray r = ops::LinspaceVector(a, b, c.count);
    // An assertion and not an expectation, because the loop below indexes r by the expected size
    // and would run past a shorter result.
    ASSERT_EQ(r.Count(), static_cast<std::int64_t>(c.expected.size())) << c.count;
    for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_VEC_EQ(r[i], c.expected[i]);
  }
  EXPECT_TRUE(ops::LinspaceFloat(0, 1, 0).Empty());
}

TEST_F(Ops, LinspaceVectorEx) {
  const Vector a{0, 0, 0}, b{4, 0, 0};
  struct Case {
    std::int32_t count;
    bool includeEnd, midpoint;
    std::vector<double> xs;
  };
  // includeEnd picks the divisor: 4 values over a length of 4 step by 4/4 = 1 without the end, and
  // by 4/3 with it. The midpoint flag matters only for a count of 1 or less, where it chooses x =
  // 2 over the start point; with a count of 2 it changes nothing.
  const Case cases[] = {
      {4, false, false, {0, 1, 2, 3}},
      {4, true, false, {0, 4.0 / 3.0, 8.0 / 3.0, 4}},
      {1, false, false, {0}},
      {1, false, true, {2}},
      {0, true, true, {2}},
      {-1, true, false, {0}},
      {2, true, true, {0, 4}},
  };
  for (const Case& c : cases) {
    const VectorArray r = ops::LinspaceVectorEx(a, b, c.count, c.includeEnd, c.midpoint);
    ASSERT_EQ(r.Count(), static_cast<std::int64_t>(c.xs.size())) << c.count;
    for (std::size_t i = 0; i < c.xs.size(); ++i) EXPECT_VEC_EQ(r[i], Vector(c.xs[i], 0, 0));
  }
}

// Both whole-number spacings take the same arguments and give a list.
struct LinspaceIntCase {
  std::int32_t a, b, count;
  bool includeEnd;
  std::vector<std::int32_t> expected;
};

// kCases is deduced from the table, so rows can be added without touching a size. Whole lists are
// compared, which covers the length as well and needs no separate count check.
template <std::size_t kCases>
void ExpectLinspaceInts(IntArray (*linspace)(std::int32_t, std::int32_t, std::int32_t, bool),
                        const LinspaceIntCase (&cases)[kCases]) {
  for (const LinspaceIntCase& c : cases) {
    EXPECT_EQ(ToVector(linspace(c.a, c.b, c.count, c.includeEnd)), c.expected)
        << c.a << " " << c.b << " " << c.count << " " << c.includeEnd;
  }
}

TEST_F(Ops, LinspaceInt) {
  // With the end included the divisor is count - 1: 10/3 and 20/3 truncate to 3 and 6. Without it
  // the divisor is count: 2.5, 5 and 7.5 give 2, 5 and 7. A count of 1 gives the midpoint whatever
  // includeEnd says, also truncated toward zero: -3/2 is -1.
  const LinspaceIntCase cases[] = {
      {0, 10, 4, true, {0, 3, 6, 10}},
      {0, 10, 4, false, {0, 2, 5, 7}},
      {-3, 0, 1, true, {-1}},
      {3, 0, 1, false, {1}},
      {0, 10, 0, true, {}},
      {0, 10, -2, true, {}},
      {10, 0, 3, true, {10, 5, 0}},
      {0, -7, 3, true, {0, -3, -7}},  // truncation toward zero
      {0, 2, 5, true, {0, 0, 1, 1, 2}},
  };
  ExpectLinspaceInts(&ops::LinspaceInt, cases);
}

TEST_F(Ops, LinspaceIntEx) {
  // A value equal to the one just before it is dropped, so the result may be shorter than count.
  // Unlike LinspaceInt, a count of zero or less still gives one value, (4 + 8) / 2 = 6. In the
  // last row only the first value matches the initial "previous" value; -7654320 differs from it
  // and stays.
  const LinspaceIntCase cases[] = {
      {0, 2, 5, true, {0, 1, 2}},  // 0, 0.5, 1, 1.5, 2 truncate to 0, 0, 1, 1, 2
      {0, 10, 4, true, {0, 3, 6, 10}},
      {0, 10, 4, false, {0, 2, 5, 7}},
      {5, 5, 4, true, {5}},
      {-3, 0, 1, true, {-1}},
      {-3, 0, 0, true, {-1}},  // count <= 1: the midpoint
      {4, 8, -5, false, {6}},
      {-7654321, -7654321, 3, true, {}},  // equals the value before the first step: left out
      {-7654321, -7654320, 2, true, {-7654320}},
  };
  ExpectLinspaceInts(&ops::LinspaceIntEx, cases);
}

TEST_F(Ops, LinspaceIntWrapsWithoutUndefinedBehaviour) {
  // Products and sums beyond 32 bits wrap; the sanitizer run checks that nothing overflows.
  const std::int32_t big = std::numeric_limits<std::int32_t>::max();
  const std::int32_t small = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(ops::LinspaceInt(small, big, 5, true).Count(), 5);
  EXPECT_EQ(ops::LinspaceInt(big, big, 1, true)[0], -1);  // (a + b) wraps to -2 in 32 bits
  // Only an upper bound is checked, since dropping repeats can shorten the list but not lengthen
  // it.
  EXPECT_LE(ops::LinspaceIntEx(small, big, 7, false).Count(), 7);
}

TEST_F(Ops, SegmentFractions) {
  struct Case {
    double progress;
    std::int32_t count;
    std::vector<double> expected;
  };
  // Progress is shared out over the items in order: 0.5 of 3 items is 1.5 items, hence 1, 0.5, 0.
  // The 1e300 rows require huge progress of either sign to end at the same limits as values just
  // outside 0..1.
  const Case cases[] = {
      {0.5, 3, {1, 0.5, 0}}, {0.25, 2, {0.5, 0}}, {1, 4, {1, 1, 1, 1}},  {0, 3, {0, 0, 0}},
      {0.5, 0, {}},          {0.5, -1, {}},       {1.5, 2, {1, 1}},       // above 1: all ones
      {-0.5, 2, {0, 0}},                                                  // below 0: all zeros
      {1e300, 2, {1, 1}},    {-1e300, 2, {0, 0}}, {0.123456, 1, {0.13}},  // 100 - trunc(87.6544): whole
                                                                          // hundredths of one item
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToVector(ops::SegmentFractions(c.progress, c.count)), c.expected)
        << c.progress << " " << c.count;
  }
}

TEST_F(Ops, PowerRamp) {
  struct Case {
    double base;
    std::int32_t count;
    double power, steps;
    std::vector<double> expected;
  };
  // Before shaping, the values run evenly from base to 2 * base, clamped to 0..1: 0.75 with a
  // count of 5 starts 0.75, 0.9375, 1. Each is then raised to power, rounded to a multiple of
  // 1/steps and clamped again. For example 0.4 squared is 0.16, times 4 is 0.64, which rounds to 1
  // and gives 0.25.
  const Case cases[] = {
      {1, 4, 20, 500, {1, 1, 1, 1}},  // every value clamps to 1 before shaping
      {0.3, 2, 1, 500, {0.3, 0.6}},
      {0.3, 2, 1, 0, {0, 0}},    // steps 0: 0/0 becomes 0
      {0.3, 1, 1, 500, {0.45}},  // count 1: 1.5 * base
      {0.3, 0, 1, 500, {}},
      {0.4, 2, 2, 4, {0.25, 0.75}},      // 0.16 and 0.64 rounded to quarters
      {0.9, 2, 1, 1.5, {1.0 / 1.5, 1}},  // a steps that is not whole quantises 1 to 2/1.5: clamped
      {-0.5, 3, 1, 500, {0, 0, 0}},
      {0.75, 5, 2, 500, {0.562, 0.878, 1, 1, 1}},  // 0.5625 and 0.87890625 in 500ths, then a run clamped to 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToVector(ops::PowerRamp(c.base, c.count, c.power, c.steps)), c.expected)
        << c.base << " " << c.count << " " << c.power << " " << c.steps;
  }
}

TEST_F(Ops, MapRangeClamped) {
  struct Case {
    double value, inMin, inMax, outMin, outMax, expected;
  };
  // The fraction is what gets clamped, not the value, so reversed input bounds work: (2 - 10) / (0
  // - 10) = 0.8. Reversed output bounds work the same way.
  const Case cases[] = {
      {5, 0, 10, 100, 200, 150}, {-5, 0, 10, 100, 200, 100}, {15, 0, 10, 100, 200, 200},
      {5, 3, 3, 100, 200, 100},  // equal bounds give t = 0
      {5, 10, 0, 0, 1, 0.5},     {2, 10, 0, 0, 1, 0.8},      {5, 0, 10, 1, 0, 0.5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ops::MapRangeClamped(c.value, c.inMin, c.inMax, c.outMin, c.outMax), c.expected) << c.value;
  }
}

TEST_F(Ops, DegreesToRadiansUsesTheSinglePrecisionFactor) {
  struct Case {
    double degrees, expected;
  };
  const Case cases[] = {
      {180, 3.1415926292538643},
      {90, 1.5707963146269321},
      {-90, -1.5707963146269321},
      {1, 0.01745329238474369},
      {0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ops::DegreesToRadians(c.degrees), c.expected) << c.degrees;
  // Converting 1 degree exposes the factor itself. Its low 29 bits are zero, as in a float widened
  // to double.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(ops::DegreesToRadians(1)), 0x3F91DF46A0000000ULL);
  // A double precision factor would give this value; the single precision one falls short by about
  // 2.4e-8.
  EXPECT_NE(ops::DegreesToRadians(180), 3.141592653589793);
}

TEST_F(Ops, MatrixAnglesRoundTrip) {
  // X stays within a quarter turn and Y and Z within a half turn of zero. Beyond that the same
  // rotation can come back as a different set of angles.
  const Vector angles[] = {{0.3, -0.7, 2.1}, {-1.2, 2.9, -3.0}, {0, 0, 0}, {1.5, 0.1, -0.1}};
  for (const Vector& a : angles) {
    EXPECT_VEC_NEAR(ops::MatrixToAngles(ops::AnglesToMatrix(a)), a, 1e-12);
  }
  // |cos X| below 1e-7: Y from e1, Z = 0.
  const Vector straightUp = ops::MatrixToAngles(ops::AnglesToMatrix({-3.141592653589793 / 2, 0.4, 0}));
  EXPECT_NEAR(straightUp.x, -3.141592653589793 / 2, 1e-12);
  // With X at a quarter turn, Y and Z turn about the same line and cannot be told apart, so Z is
  // set to exactly 0.
  EXPECT_EQ(straightUp.z, 0.0);
}

TEST_F(Ops, BlendMatrix) {
  // An orthogonal, right-handed a with scaled axes and an offset: t = 0 gives a normalised, offset 0.
  Matrix a = ops::AnglesToMatrix({0.4, -1.1, 0.7});
  a.xAxis = a.xAxis * 2.0;
  a.yAxis = a.yAxis * 0.5;
  a.zAxis = a.zAxis * 3.0;
  a.offset = {5, 6, 7};
  const Matrix b = ops::AnglesToMatrix({-0.2, 0.3, 1.9});
  const Matrix r0 = ops::BlendMatrix(a, b, 0);
  EXPECT_VEC_EQ(r0.offset, Vector(0, 0, 0));
  // Undoes the scale of 2 given to a.xAxis above; the next two checks do likewise for 0.5 and 3.
  EXPECT_VEC_NEAR(r0.xAxis, a.xAxis * 0.5, 1e-12);
  EXPECT_VEC_NEAR(r0.yAxis, a.yAxis * 2.0, 1e-12);
  EXPECT_VEC_NEAR(r0.zAxis, a.zAxis / 3.0, 1e-12);
  // Two identical rotations give that rotation for any t.
  for (double t : {-1.0, 0.0, 0.3, 1.0, 2.5}) {
    // t outside 0..1 is included: with equal angles at both ends the difference is zero, so t has
    // no influence.
    const Matrix r = ops::BlendMatrix(b, b, t);
    EXPECT_VEC_NEAR(r.xAxis, b.xAxis, 1e-12) << t;
    EXPECT_VEC_NEAR(r.yAxis, b.yAxis, 1e-12) << t;
    EXPECT_VEC_NEAR(r.zAxis, b.zAxis, 1e-12) << t;
  }
  // The angles are interpolated as plain numbers.
  const Matrix half =
      ops::BlendMatrix(ops::AnglesToMatrix({0, 0, 0}), ops::AnglesToMatrix({0.2, 0.4, -0.6}), 0.5);
  // Halfway from (0, 0, 0) to (0.2, 0.4, -0.6), angle by angle. A blend along the shortest
  // rotation would in general give other angles.
  EXPECT_VEC_NEAR(ops::MatrixToAngles(half), Vector(0.1, 0.2, -0.3), 1e-12);
}

}  // namespace
}  // namespace shapeworks::ops_test
