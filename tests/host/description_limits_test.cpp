// The holds a parameter's value meets whoever writes it: a number, within the declared limits (compared at
// the writer's precision), and one of a cycle's entries.
#include "host/description_limits.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace host {
namespace {

DescEntry Entry(DescType type, std::string min, std::string max, std::vector<std::int32_t> entries = {}) {
  DescEntry entry;
  entry.name = "VALUE";
  entry.type = type;
  entry.min = std::move(min);
  entry.max = std::move(max);
  entry.cycleEntries = std::move(entries);
  return entry;
}

double ToFloat32(double value) { return static_cast<double>(static_cast<float>(value)); }

TEST(DescriptionLimits, EachHoldRefusesWithItsReason) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    DescEntry entry;
    double value;
    double (*round)(double);
    std::optional<std::string> refusal;
  } cases[] = {
      {Entry(DescType::Float, "", ""), 1e300, nullptr, std::nullopt},
      {Entry(DescType::Float, "", ""), kNaN, nullptr, "is not a number"},
      {Entry(DescType::Float, "", ""), -kInf, nullptr, "is not a number"},
      {Entry(DescType::Float, "0", "10"), 10.5, nullptr, "is outside the limits 0 .. 10"},
      {Entry(DescType::Float, "", "10"), -1e30, nullptr, std::nullopt},
      {Entry(DescType::Float, "1", ""), 0.5, nullptr, "is outside the limits 1 .. inf"},
      {Entry(DescType::Int32, "1", "50"), 0, nullptr, "is outside the limits 1 .. 50"},
      {Entry(DescType::Int32, "1", "50"), 50, nullptr, std::nullopt},
      // A limit of 0.1 stored at single precision reads back a little above it.
      {Entry(DescType::Float, "0", "0.1"), ToFloat32(0.1), nullptr, "is outside the limits 0 .. 0.1"},
      {Entry(DescType::Float, "0", "0.1"), ToFloat32(0.1), ToFloat32, std::nullopt},
      {Entry(DescType::Float, "0", "0.1"), ToFloat32(0.11), ToFloat32, "is outside the limits 0 .. 0.1"},
      {Entry(DescType::Cycle, "", "", {3, 5}), 5, nullptr, std::nullopt},
      {Entry(DescType::Cycle, "", "", {3, 5}), 4, nullptr, "is not one of the entries (3, 5)"},
      {Entry(DescType::Float, "nan", "x"), 7, nullptr, std::nullopt},  // limits that are not numbers hold nothing
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HoldRefusal(c.entry, c.value, c.round), c.refusal) << c.value << " " << c.entry.min << " " << c.entry.max;
  }
}

}  // namespace
}  // namespace host
