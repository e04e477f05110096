// The readers of either generator's parameter rows: the row of an id, the numeric settings offered to the
// output check, the setting raised furthest above its default, and the counts of the budget's lines.
#include "shared/param_rows.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/container.h"
#include "host/math.h"

namespace verdanix {
namespace {

enum class SampleType { kBool, kInt32, kFloat, kAnimatedFloat, kVector, kButton };

struct SampleParam {
  std::int32_t id;
  std::string_view name;
  SampleType type;
  host::Vector value;
};

constexpr std::array<SampleParam, 4> kFirst = {{
    {1, "SWITCH", SampleType::kBool, {1.0, 0.0, 0.0}},
    {2, "COUNT", SampleType::kInt32, {4.0, 0.0, 0.0}},
    {3, "SIZE", SampleType::kFloat, {0.5, 0.0, 0.0}},
    {4, "PRESS", SampleType::kButton, {0.0, 0.0, 0.0}},
}};
constexpr std::array<SampleParam, 3> kSecond = {{
    {3, "SIZE_AGAIN", SampleType::kFloat, {9.0, 0.0, 0.0}},
    {5, "COLOUR", SampleType::kVector, {0.2, 0.4, 0.6}},
    {6, "SWAY", SampleType::kAnimatedFloat, {2.0, 0.0, 0.0}},
}};

const SampleParam* Find(std::int32_t id) {
  static const ParamRowIndex<SampleParam> kIndex({std::span(kFirst), std::span(kSecond)});
  return kIndex.Find(id);
}

TEST(ParamRows, TheFirstTableHoldingAnIdAnswersForIt) {
  ASSERT_NE(Find(3), nullptr);
  EXPECT_EQ(Find(3)->name, "SIZE");
  ASSERT_NE(Find(6), nullptr);
  EXPECT_EQ(Find(6)->name, "SWAY");
  EXPECT_EQ(Find(7), nullptr);
}

// Tables are in the order their panels show, not by id: every row is found wherever it stands.
TEST(ParamRows, EveryRowIsFoundWhateverTheOrderOfItsTable) {
  constexpr std::array<SampleParam, 4> kUnordered = {{
      {30, "C", SampleType::kFloat, {}},
      {10, "A", SampleType::kFloat, {}},
      {40, "D", SampleType::kFloat, {}},
      {20, "B", SampleType::kFloat, {}},
  }};
  constexpr std::array<SampleParam, 2> kAfter = {{
      {20, "B_AGAIN", SampleType::kFloat, {}},
      {5, "E", SampleType::kFloat, {}},
  }};
  const ParamRowIndex<SampleParam> index({std::span(kUnordered), std::span(kAfter)});
  for (const SampleParam& row : kUnordered) EXPECT_EQ(index.Find(row.id), &row) << row.name;
  EXPECT_EQ(index.Find(5), &kAfter[1]);
  for (const std::int32_t missing : {0, 15, 41}) EXPECT_EQ(index.Find(missing), nullptr) << missing;
}

TEST(ParamRows, OnlyNumericSettingsAreOfferedToTheOutputCheck) {
  host::BaseContainer data;
  data.SetFloat(3, 0.5);                 // at its default
  data.SetVector(5, {0.2, 0.4, 600.0});  // furthest: a component far from the default's
  data.SetFloat(6, 2.0);
  data.SetBool(1, true);  // switches and buttons are never named
  FurthestSetting furthest;
  ConsiderNumericParams(std::span<const SampleParam>(kFirst), data, furthest);
  ConsiderNumericParams(std::span<const SampleParam>(kSecond), data, furthest);
  ASSERT_TRUE(furthest.Found());
  EXPECT_EQ(furthest.Name(), "COLOUR");
}

// The output check names a setting the cause involves: one that is not a number (as a damaged preset file
// may hold) before any other, and never one at its default (points carried out of range by a linked
// object named no setting but the first untouched one).
TEST(ParamRows, TheOutputCheckNamesANumberThatIsNoneFirstAndNeverADefault) {
  const double nan = std::nan("");
  struct Case {
    double size;          // SIZE_AGAIN, default 9
    double sway;          // default 2
    host::Vector colour;  // default (0.2, 0.4, 0.6)
    const char* named;    // nullptr: none
  };
  const Case cases[] = {
      {9.0, 2.0, {0.2, 0.4, 0.6}, nullptr},
      {nan, 2.0, {0.2, 0.4, 600.0}, "SIZE_AGAIN"},
      {9.0, 2.0, {0.2, nan, 0.6}, "COLOUR"},
      {9.0, 3.0, {0.2, 0.4, 0.6}, "SWAY"},
  };
  for (const Case& c : cases) {
    host::BaseContainer data;
    data.SetFloat(3, c.size);
    data.SetFloat(6, c.sway);
    data.SetVector(5, c.colour);
    FurthestSetting furthest;
    ConsiderNumericParams(std::span<const SampleParam>(kSecond), data, furthest);
    EXPECT_EQ(furthest.Found(), c.named != nullptr) << furthest.Name();
    if (c.named != nullptr) {
      EXPECT_EQ(furthest.Name(), c.named);
    }
  }
}

TEST(ParamRows, TheSettingRaisedFurthestAboveItsDefaultIsNamedTheFirstOfEqualOnes) {
  const auto asFloat = [](const host::BaseContainer& d, std::int32_t id) { return d.GetFloat(id); };
  struct Case {
    double count;  // default 4
    double size;   // default 0.5, counted against 1
    double other;  // no row: default 1
    std::int32_t expected;
  };
  const Case cases[] = {{8.0, 1.0, 1.0, 2}, {4.0, 3.0, 1.0, 3}, {4.0, 1.0, 5.0, 99}, {4.0, 1.0, 1.0, 2}};
  constexpr std::array<std::int32_t, 3> kIds = {2, 3, 99};
  for (const Case& c : cases) {
    host::BaseContainer data;
    data.SetFloat(2, c.count);
    data.SetFloat(3, c.size);
    data.SetFloat(99, c.other);
    EXPECT_EQ(FurthestAboveDefault(kIds, data, Find, asFloat), c.expected) << c.count << " " << c.size;
  }
}

TEST(ParamRows, BudgetCountsAreWholeNumbersBelow1e15) {
  const std::pair<double, std::string> cases[] = {
      {0.0, "0"},      {12.4, "12"},         {2500000.0, "2500000"}, {999999999999999.0, "999999999999999"},
      {1e15, "1e+15"}, {-3.2e20, "-3.2e+20"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(BudgetCountText(value), text) << value;
}

}  // namespace
}  // namespace verdanix
