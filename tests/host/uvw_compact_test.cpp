// The compact form of texture coordinates: shared (u, v) values named per corner read exactly like the
// plain entries they stand for, and every way of writing entries turns the tag plain without losing one.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "host/array.h"
#include "host/uvw_tag.h"
#include "support/case_name.h"
#include "support/uvw_bits.h"

namespace host {
namespace {

using vxtest::SameBits;

// Three values, one with a negative zero u, and two polygons naming them in different orders.
std::unique_ptr<UVWTag> CompactTag() {
  // Each polygon lists four indices into the three values, so {0, 1, 2, 1} gives corners b and d
  // the same coordinate.
  return UVWTag::FromSharedValues({{0.25, 0.5}, {0.75, 1.0}, {-0.0, 2.5}}, {{0, 1, 2, 1}, {2, 2, 0, 1}});
}

// What the two polygons must read as: the third component is 0, and the negative zero keeps its
// sign.
const UVWPolygon kFirst{{0.25, 0.5, 0.0}, {0.75, 1.0, 0.0}, {-0.0, 2.5, 0.0}, {0.75, 1.0, 0.0}};
const UVWPolygon kSecond{{-0.0, 2.5, 0.0}, {-0.0, 2.5, 0.0}, {0.25, 0.5, 0.0}, {0.75, 1.0, 0.0}};
const UVWPolygon kWritten{{9.0, 8.0, 7.0}, {6.0, 5.0, 4.0}, {3.0, 2.0, 1.0}, {0.5, 0.5, 0.5}};

TEST(CompactUVWTag, ReadsAsThePlainEntriesOfItsCorners) {
  const auto tag = CompactTag();
  ASSERT_NE(tag, nullptr);
  EXPECT_TRUE(tag->IsCompact());
  EXPECT_EQ(tag->GetPolygonCount(), 2);
  // Compared by bits, because == takes -0.0 and 0.0 as equal and would miss a lost sign.
  EXPECT_TRUE(SameBits(tag->Get(0), kFirst));
  EXPECT_TRUE(SameBits(tag->Get(1), kSecond));
  EXPECT_TRUE(SameBits(tag->Get(2), UVWPolygon{}));
  EXPECT_TRUE(SameBits(tag->Get(-1), UVWPolygon{}));

  const std::unique_ptr<BaseTag> copy = tag->Clone();
  const auto* copied = dynamic_cast<const UVWTag*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->IsCompact());
  EXPECT_TRUE(SameBits(copied->Get(0), kFirst));
  EXPECT_TRUE(SameBits(copied->Get(1), kSecond));
}

TEST(CompactUVWTag, EveryWriterTurnsItPlainAndKeepsTheOtherEntries) {
  // One writer goes through Set, the other through the writable array, which has to hold all the
  // entries before the caller changes one.
  const std::function<void(UVWTag&)> writers[] = {
      [](UVWTag& tag) { tag.Set(1, kWritten); },
      [](UVWTag& tag) { tag.GetDataAddressW()[1] = kWritten; },
  };
  for (const auto& write : writers) {
    auto tag = CompactTag();
    ASSERT_NE(tag, nullptr);
    write(*tag);
    EXPECT_FALSE(tag->IsCompact());
    EXPECT_EQ(tag->GetPolygonCount(), 2);
    EXPECT_TRUE(SameBits(tag->Get(0), kFirst));
    EXPECT_TRUE(SameBits(tag->Get(1), kWritten));
  }
  // A write out of range changes nothing, the form included.
  auto tag = CompactTag();
  tag->Set(2, kWritten);
  EXPECT_TRUE(tag->IsCompact());
  EXPECT_TRUE(SameBits(tag->Get(1), kSecond));
}

TEST(CompactUVWTag, CornersNamingNoValueAndFailedCreationGiveNoTag) {
  // Three values allow the indices 0 to 2. Each case puts a bad index in a different corner, and 3
  // is the first one past the end.
  const UVWCornerValues outOfRange[] = {{-1, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 7, 0}, {0, 0, 0, -2}};
  for (const UVWCornerValues& corners : outOfRange) {
    // The bad corners come second, after a valid polygon, so checking the first polygon alone
    // would not be enough.
    EXPECT_EQ(UVWTag::FromSharedValues({{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}}, {{0, 1, 2, 0}, corners}), nullptr)
        << corners.a << " " << corners.b << " " << corners.c << " " << corners.d;
  }
  FailNextUVWTagAllocations(1);
  EXPECT_EQ(CompactTag(), nullptr);
  EXPECT_NE(CompactTag(), nullptr);
}

// The values of CompactTag for the repeated runs below, whose polygons name them as its two polygons do
// (kFirst and kSecond); a corner naming 3 or more names none.
HostArray<UVCoordinate> ThreeValues() { return {{0.25, 0.5}, {0.75, 1.0}, {-0.0, 2.5}}; }
const UVWCornerValues kNamesFirst{0, 1, 2, 1};
const UVWCornerValues kNamesSecond{2, 2, 0, 1};
const UVWCornerValues kNamesNone{0, 3, 0, 0};

// The two lists run in parallel: instances[r] says how often the polygons of runs[r] are repeated.
struct RepeatedRunsCase {
  const char* name;
  std::vector<std::vector<UVWCornerValues>> runs;
  std::vector<std::int64_t> instances;
};

// TwoRuns stands for 2 * 1 + 3 * 2 = 8 polygons. An empty run adds none however often it is
// repeated, and a run of no instances may even name a missing value.
const RepeatedRunsCase kRepeatedRunsCases[] = {
    {"OneRun", {{kNamesFirst, kNamesSecond}}, {3}},
    {"TwoRuns", {{kNamesSecond}, {kNamesFirst, kNamesSecond}}, {2, 3}},
    {"EmptyRunsBetween", {{kNamesFirst}, {}, {kNamesSecond}}, {1, 5, 2}},
    {"ARunOfNoInstancesNamesNothing", {{kNamesFirst}, {kNamesNone}, {kNamesSecond}}, {2, 0, 1}},
};

class RepeatedCompactUVWTag : public ::testing::TestWithParam<RepeatedRunsCase> {};

TEST_P(RepeatedCompactUVWTag, ReadsAsTheRunsRepeatedInOrder) {
  const RepeatedRunsCase& c = GetParam();
  std::vector<UVWCornerRun> runs;
  std::vector<UVWPolygon> expected;
  for (std::size_t r = 0; r < c.runs.size(); ++r) {
    runs.push_back({c.runs[r], c.instances[r]});
    // The whole run is repeated, not each polygon in turn: first, second, first, second.
    for (std::int64_t k = 0; k < c.instances[r]; ++k) {
      for (const UVWCornerValues& names : c.runs[r]) {
        // Anything other than kNamesFirst is taken as kSecond. That holds because kNamesNone
        // appears only with no instances and never gets here.
        expected.push_back(std::memcmp(&names, &kNamesFirst, sizeof names) == 0 ? kFirst : kSecond);
      }
    }
  }
  const auto tag = UVWTag::FromRepeatedSharedValues(ThreeValues(), runs);
  ASSERT_NE(tag, nullptr);
  EXPECT_TRUE(tag->IsCompact());
  vxtest::ExpectPolygonsBitForBit(*tag, expected);
}

INSTANTIATE_TEST_SUITE_P(Runs, RepeatedCompactUVWTag, ::testing::ValuesIn(kRepeatedRunsCases), vxtest::CaseName());

TEST(RepeatedCompactUVWTag, RunsItCannotHoldGiveNoTag) {
  const std::vector<UVWCornerValues> good = {kNamesFirst, kNamesSecond};
  const std::vector<UVWCornerValues> bad = {kNamesSecond, kNamesNone};
  // Half of this, rounded down, is 1073741823; two polygons each make 2147483646, and the second
  // run's two bring the sum to 2147483648, one more than an int32 holds. The last case would
  // overflow even 64 bits if multiplied before being checked.
  const std::int64_t most = std::numeric_limits<std::int32_t>::max();
  const struct {
    const char* name;
    std::vector<UVWCornerRun> runs;
  } refused[] = {
      {"a corner naming no value", {{good, 2}, {bad, 1}}},
      {"negative instances", {{good, 2}, {good, -1}}},
      {"more polygons than an int32 counts", {{good, most / 2}, {good, 1}}},
      {"a count that would overflow", {{good, std::numeric_limits<std::int64_t>::max()}}},
  };
  for (const auto& c : refused) {
    EXPECT_EQ(UVWTag::FromRepeatedSharedValues(ThreeValues(), c.runs), nullptr) << c.name;
  }
  const std::vector<UVWCornerRun> runs = {{good, 2}};
  // The same runs are refused once and then accepted, so the forced failure alone caused the null.
  FailNextUVWTagAllocations(1);
  EXPECT_EQ(UVWTag::FromRepeatedSharedValues(ThreeValues(), runs), nullptr);
  EXPECT_NE(UVWTag::FromRepeatedSharedValues(ThreeValues(), runs), nullptr);
}

}  // namespace
}  // namespace host
