// Colour conversion, shuffling and sorting.
#include "ops_fixture.h"

namespace shapeworks::ops_test {
namespace {

// Both conversions take three components and give three.
struct ColourCase {
  Vector from;
  Vector expected;
};

TEST_F(Ops, HsvToRgb) {
  const ColourCase cases[] = {
      {{0, 1, 1}, {1, 0, 0}},
      {{120, 1, 1}, {0, 1, 0}},
      {{240, 1, 1}, {0, 0, 1}},
      {{60, 0.5, 1}, {1, 1, 0.5}},
      {{180, 1, 0.5}, {0, 0.5, 0.5}},
      {{300, 1, 1}, {1, 0, 1}},
      {{30, 1, 1}, {1, 0.5, 0}},
      {{0, 0, 0.25}, {0.25, 0.25, 0.25}},
      // The hue is not wrapped: 360 falls to the last case with f = 0 (magenta, not red), and so does -60.
      {{360, 1, 1}, {1, 0, 1}},
      {{-60, 1, 1}, {1, 0, 1}},
      {{720, 1, 1}, {1, 0, 1}},
  };
  for (const ColourCase& c : cases)
    EXPECT_VEC_EQ(ops::HsvToRgb(c.from.x, c.from.y, c.from.z), c.expected) << c.from.x << " " << c.from.y << " " << c.from.z;
  EXPECT_VEC_EQ(ops::HsvToRgb(1e300, 1, 1), Vector(1, 0, 1));  // far outside any turn: no overflow
}

TEST_F(Ops, RgbToHsv) {
  const ColourCase cases[] = {
      {{1, 0, 0}, {0, 1, 1}},
      {{0, 1, 0}, {120, 1, 1}},
      {{0, 0, 1}, {240, 1, 1}},
      {{1, 0, 1}, {300, 1, 1}},  // h' = -1, plus 360
      {{1, 1, 0.5}, {60, 0.5, 1}},
      {{0.4, 0.4, 0.4}, {0, 0, 0.4}},            // grey
      {{0, 0, 0}, {0, 0, 0}},                    // black
      {{0.5, 0.500001, 0.5}, {0, 0, 0.500001}},  // components closer than 1e-5: hue and saturation 0
      {{-1, -2, -0.5}, {0, 0, -0.5}},            // largest component not positive: (0, 0, max)
  };
  for (const ColourCase& c : cases)
    EXPECT_VEC_EQ(ops::RgbToHsv(c.from.x, c.from.y, c.from.z), c.expected) << c.from.x << " " << c.from.y << " " << c.from.z;
}

TEST_F(Ops, ShuffleIndices) {
  struct Case {
    std::vector<std::int32_t> values;
    std::int32_t seed;
    std::vector<std::int32_t> expected;
  };
  const Case cases[] = {
      {{0, 1, 2, 3}, 1234, {3, 2, 1, 0}},
      {{0, 1, 2, 3, 4}, 0, {4, 3, 2, 1, 0}},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1234, {9, 8, 2, 1, 6, 0, 7, 3, 4, 5}},
      {{}, 1234, {}},
      {{42}, 7, {42}},
  };
  for (const Case& c : cases) {
    IntArray values;
    for (std::int32_t v : c.values) values.Append(v);
    ops::ShuffleIndices(values, c.seed);
    EXPECT_EQ(ToVector(values), c.expected) << ::testing::PrintToString(c.values) << " seed " << c.seed;
  }
}

TEST_F(Ops, SortInts) {
  struct Case {
    std::vector<std::int32_t> values, expected;
  };
  const Case cases[] = {
      {{5, 3, 9, 1, 3}, {1, 3, 3, 5, 9}},
      {{}, {}},
      {{4}, {4}},
      {{2, 1}, {1, 2}},
      {{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1}, {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {{2147483647, -2147483647 - 1, 0}, {-2147483647 - 1, 0, 2147483647}},
  };
  for (const Case& c : cases) {
    IntArray values;
    for (std::int32_t v : c.values) values.Append(v);
    ops::SortInts(values);
    EXPECT_EQ(ToVector(values), c.expected) << ::testing::PrintToString(c.values);
  }
}

}  // namespace
}  // namespace shapeworks::ops_test
