// A parameter table row written as a description line, and the text read back by the host's reader.
#include "shared/description_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/description.h"

namespace verdanix {
namespace {

// The ids of the cycle cases; the defaults used there, 10290 and 10305, are among them.
constexpr std::int32_t kEntries[] = {10289, 10290, 10305};
// Runs parallel to kEntries by index, so 10289 pairs with X and 10305 with Z. A cycle line given
// these names writes id:name pairs, and one without them writes bare ids.
constexpr std::string_view kEntryNames[] = {"X", "Y", "Z"};

// Each text is compared whole, so the order of the keys and the spelling of the numbers count as
// much as the values. Float defaults and limits keep a decimal part, as in 25.0, while int32 and
// cycle values and vector components drop a needless one.
TEST(DescriptionLine, WritesEachTypeAndKeyTheWayTheResourceFormatSpellsIt) {
  struct Case {
    DescriptionLine line;
    std::string text;
  };
  // Fields left out of an initializer keep their defaults, which matters for `value`: G has none
  // and writes no default, while F holds zeros and writes default=off. A link writes no default
  // even when it holds a value, and a spline writes only "set". defaultWrittenAs changes the
  // spelling of the default but not the type word, so P stays a float with default=10.
  const Case cases[] = {
      {{.id = 1, .name = "A", .type = ParamType::kFloat, .value = host::Vector{25.0, 0, 0}, .unit = "cm"},
       "1 A float default=25.0 unit=cm"},
      {{.id = 2, .name = "B", .type = ParamType::kFloat, .value = host::Vector{445.65, 0, 0}},
       "2 B float default=445.65"},
      {{.id = 3, .name = "C", .type = ParamType::kFloat, .value = host::Vector{0.1, 0, 0}}, "3 C float default=0.1"},
      {{.id = 4, .name = "D", .type = ParamType::kInt32, .value = host::Vector{5230.0, 0, 0}},
       "4 D int32 default=5230"},
      {{.id = 5, .name = "E", .type = ParamType::kBool, .value = host::Vector{1.0, 0, 0}}, "5 E bool default=on"},
      {{.id = 6, .name = "F", .type = ParamType::kBool, .value = host::Vector{}}, "6 F bool default=off"},
      {{.id = 7, .name = "G", .type = ParamType::kBool}, "7 G bool"},
      {{.id = 8, .name = "H", .type = ParamType::kVector, .value = host::Vector{1.0, 0.502, 0.251}},
       "8 H vector default=1,0.502,0.251"},
      {{.id = 9, .name = "I", .type = ParamType::kSpline, .value = host::Vector{}}, "9 I spline default=set"},
      {{.id = 10, .name = "J", .type = ParamType::kCycle, .value = host::Vector{10290.0, 0, 0}, .entries = kEntries},
       "10 J cycle default=10290 entries=10289,10290,10305"},
      {{.id = 11, .name = "K", .type = ParamType::kGroup, .columns = 6}, "11 K group columns=6"},
      {{.id = 12,
        .name = "L",
        .type = ParamType::kFloat,
        .value = host::Vector{-2.5, 0, 0},
        .unit = "degrees",
        .parent = 11},
       "12 L float parent=11 default=-2.5 unit=degrees"},
      {{.id = 13, .name = "M", .type = ParamType::kAnimatedFloat, .value = host::Vector{1.0, 0, 0}},
       "13 M float-animated default=1.0"},
      {{.id = 14, .name = "N", .type = ParamType::kLink, .value = host::Vector{}}, "14 N link"},
      {{.id = 15, .name = "O", .type = ParamType::kBitmapButton}, "15 O bitmap-button"},
      {{.id = 16,
        .name = "P",
        .type = ParamType::kFloat,
        .value = host::Vector{10.0, 0, 0},
        .defaultWrittenAs = ParamType::kInt32},
       "16 P float default=10"},
      {{.id = 17,
        .name = "Q",
        .type = ParamType::kFloat,
        .value = host::Vector{},
        .defaultWrittenAs = ParamType::kBool},
       "17 Q float default=off"},
      {{.id = 18,
        .name = "R",
        .type = ParamType::kInt32,
        .value = host::Vector{1.0, 0, 0},
        .limits = ParamLimits{1.0, 50.0}},
       "18 R int32 default=1 min=1 max=50"},
      {{.id = 19, .name = "S", .type = ParamType::kFloat, .limits = ParamLimits{-0.5, 2.0}},
       "19 S float min=-0.5 max=2.0"},
      {{.id = 20,
        .name = "T",
        .type = ParamType::kCycle,
        .value = host::Vector{10305.0, 0, 0},
        .entries = kEntries,
        .entryNames = kEntryNames},
       "20 T cycle default=10305 entries=10289:X,10290:Y,10305:Z"},
  };
  for (const Case& c : cases) EXPECT_EQ(DescriptionLineText(c.line), c.text);
}

// Each default written reads back as the very value the table holds.
TEST(DescriptionLine, DefaultsReadBackAsTheTableValue) {
  // 0.1 + 0.2 is 0.30000000000000004, which a writer that rounds to fewer than 17 significant
  // digits would not bring back. 1e-7 and 123456789.25 test small and long numbers, and 0.0 a
  // whole one.
  const double values[] = {0.0, 0.3, 0.65, 1e-7, 123456789.25, 0.1 + 0.2, -445.65};
  for (double value : values) {
    const DescriptionLine line{.id = 1, .name = "A", .type = ParamType::kFloat, .value = host::Vector{value, 0, 0}};
    const std::string text = DescriptionLineText(line);
    // "default=" is 8 characters long, and the line has no unit or limits, so the rest of the text
    // is the number alone.
    const std::string written = text.substr(text.find("default=") + 8);
    // Exact equality is intended: the shortest acceptable text is one that parses to the same
    // double.
    EXPECT_EQ(std::stod(written), value) << text;
    // A point or an exponent must be present, so 0.0 may not be written as a bare 0, which would
    // look like an integer default.
    EXPECT_NE(written.find_first_of(".e"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace verdanix
