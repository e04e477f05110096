/*
 * Checks the text helpers behind a preset list: numbers written so that they read back unchanged,
 * and the fault messages for values and ranks. The fault helpers return an empty optional when all
 * is well, so the tests compare either its absence or the exact message.
 */
#include "shared/preset_list_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace descriptions {
namespace {

TEST(PresetListText, NumbersReadBackAsTheSameDoubleWithAPoint) {
  const double cases[] = {
      0.0, -0.0, 1.0, 5230.0, 0.65, 154.93, 0.1, -412.0, 1e-7, 1e300, std::numeric_limits<double>::denorm_min()};
  for (double value : cases) {
    const std::string text = NumberText(value);
    // A point or an exponent keeps the text a floating-point literal: 40.0 must not come out as
    // 40.
    EXPECT_NE(text.find_first_of(".e"), std::string::npos) << text;
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    // -0.0 compares equal to 0.0, so the comparison above cannot see a lost sign.
    EXPECT_EQ(std::signbit(std::strtod(text.c_str(), nullptr)), std::signbit(value)) << text;
  }
  EXPECT_EQ(NumberText(40.0), "40.0");
  EXPECT_EQ(NumberText(0.65), "0.65");
}

TEST(PresetListText, AValueMissingOrNotOfItsKindNamesTheSetting) {
  struct Case {
    std::optional<double> value;
    WrittenAs kind;
    const char* fault;  // nullptr: the value holds
  };
  // A missing value is a fault even for a float, which otherwise takes 2.5 as it is. A switch
  // refuses 2.0 although it is whole, and a whole number may be negative.
  const Case cases[] = {
      {std::nullopt, WrittenAs::kFloat, "TREE_X is a preset entry with no value"},
      {std::nullopt, WrittenAs::kBool, "TREE_X is a preset entry with no value"},
      {0.5, WrittenAs::kBool, "TREE_X's value is not a switch (1 or 0)"},
      {2.0, WrittenAs::kBool, "TREE_X's value is not a switch (1 or 0)"},
      {2.5, WrittenAs::kInt32, "TREE_X's value is not a whole number"},
      {1.0, WrittenAs::kBool, nullptr},
      {0.0, WrittenAs::kBool, nullptr},
      {-3.0, WrittenAs::kInt32, nullptr},
      {2.5, WrittenAs::kFloat, nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> fault = ValueFault("TREE_X", c.value, c.kind);
    if (c.fault == nullptr) {
      // The message is evaluated only when the expectation fails, which is when the optional holds
      // a value to dereference.
      EXPECT_FALSE(fault.has_value()) << *fault;
    } else {
      EXPECT_EQ(fault.value_or(""), c.fault);
    }
  }
}

TEST(PresetListText, RanksAreFromOneAndEachWritesOwn) {
  // Ranks 3, 1 and 7 are neither sorted nor consecutive, and both are allowed; only a repeat or a
  // rank below one is a fault.
  EXPECT_FALSE(RankFault({{"A", 3}, {"B", 1}, {"C", 7}}).has_value());
  EXPECT_FALSE(RankFault({}).has_value());
  EXPECT_EQ(RankFault({{"A", 3}, {"B", 1}, {"C", 3}}).value_or(""), "A and C both have rank 3");
  EXPECT_EQ(RankFault({{"A", 2}, {"B", 0}}).value_or(""), "B has rank 0; ranks start at 1");
}

}  // namespace
}  // namespace descriptions
