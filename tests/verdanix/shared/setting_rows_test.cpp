// A settings table fills each member it names from the id of the part asked for, in the member's own type,
// and leaves the members it does not name, or whose part lacks the setting, at their defaults.
#include "shared/setting_rows.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "host/container.h"

namespace verdanix {
namespace {

struct Sample {
  double length = 7.5;
  std::int32_t count = 9;
  bool enabled = true;
  double untouched = -2.0;  // named by no row
};

constexpr std::int32_t kStemLength = 100;
constexpr std::int32_t kStemCount = 101;
constexpr std::int32_t kStemEnabled = 102;
constexpr std::int32_t kBranchLength = 200;
constexpr std::int32_t kBranchCount = 201;

// The branch has no switch of its own.
constexpr SettingRow<Sample, 2> kRows[] = {
    {&Sample::length, {kStemLength, kBranchLength}},
    {&Sample::count, {kStemCount, kBranchCount}},
    {&Sample::enabled, {kStemEnabled, 0}},
};

host::BaseContainer StoredValues() {
  host::BaseContainer data;
  data.SetFloat(kStemLength, 1.25);
  data.SetInt32(kStemCount, 3);
  data.SetBool(kStemEnabled, false);
  data.SetFloat(kBranchLength, 0.1);
  data.SetInt32(kBranchCount, -4);
  return data;
}

TEST(SettingRows, EachPartReadsItsOwnColumnInTheMembersType) {
  const host::BaseContainer data = StoredValues();
  struct Case {
    std::size_t part;
    double length;
    std::int32_t count;
    bool enabled;
  };
  // The branch's switch keeps its default although the stem's is stored off.
  const Case cases[] = {{0, 1.25, 3, false}, {1, 0.1, -4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    const Sample read = ReadSettingRows(data, kRows, c.part);
    EXPECT_EQ(read.length, c.length);
    EXPECT_EQ(read.count, c.count);
    EXPECT_EQ(read.enabled, c.enabled);
    EXPECT_EQ(read.untouched, -2.0);
  }
}

TEST(SettingRows, AnIdTheContainerLacksReadsAsItsGettersFallback) {
  const host::BaseContainer empty;
  const Sample read = ReadSettingRows(empty, kRows, 0);
  EXPECT_EQ(read.length, 0.0);
  EXPECT_EQ(read.count, 0);
  EXPECT_FALSE(read.enabled);
}

TEST(SettingRows, AOnePartTableNeedsNoColumn) {
  constexpr SettingRow<Sample> kOnePart[] = {{&Sample::count, {kStemCount}}};
  const Sample read = ReadSettingRows(StoredValues(), kOnePart);
  EXPECT_EQ(read.count, 3);
  EXPECT_EQ(read.length, 7.5);
}

}  // namespace
}  // namespace verdanix
