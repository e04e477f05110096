// The scatter's parameter register: one row per id, and drop-downs whose entries hold their defaults.
#include "scatter/scatter_param_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace verdanix {
namespace {

// Checks the parameter register against itself. One set collects the ids of rows and drop-down
// entries together, so an id used twice in either table or across both fails. Each entry must
// point to a drop-down row, and each such row's default must be among its own entries.
TEST(ScatterParamTable, EveryIdIsOneRowOrEntryAndEachDropDownListsItsDefault) {
  std::set<std::int32_t> ids;
  for (const ScatterParam& row : ScatterParams()) EXPECT_TRUE(ids.insert(row.id).second) << row.name;
  for (const ScatterCycleEntry& entry : ScatterCycleEntries()) {
    EXPECT_TRUE(ids.insert(entry.id).second) << entry.name;
    const ScatterParam* cycle = FindScatterParam(entry.cycle);
    ASSERT_NE(cycle, nullptr) << entry.name;
    EXPECT_EQ(cycle->type, ParamType::kCycle) << entry.name;
  }
  int cycles = 0;
  for (const ScatterParam& row : ScatterParams()) {
    if (row.type != ParamType::kCycle) continue;
    ++cycles;
    const auto entries = ScatterCycleEntries();
    EXPECT_TRUE(std::ranges::any_of(entries, [&row](const ScatterCycleEntry& e) {
      return e.cycle == row.id && e.id == static_cast<std::int32_t>(row.value.x);
    })) << row.name;
  }
  // The count also keeps the loop above from passing because it met no drop-down.
  EXPECT_EQ(cycles, 3);
}

}  // namespace
}  // namespace verdanix
