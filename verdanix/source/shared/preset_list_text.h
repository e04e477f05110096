// What the programs that write a generator's preset lists share: a value as a literal that reads back as
// the same double, and the checks the rows of a list meet before it is written.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace descriptions {

// `value` as the shortest decimal that reads back as the same double, with a decimal point.
inline std::string NumberText(double value) {
  char digits[32];
  const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
  std::string text(digits, end.ptr);
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

// The kinds of value a preset writes.
enum class WrittenAs { kBool, kInt32, kFloat, kVector };

// Why the value of the setting `name` cannot be what a preset writes as `kind`: none given, a switch other
// than on (1) or off (0), a whole number with a fraction; nothing when it can.
inline std::optional<std::string> ValueFault(std::string_view name, std::optional<double> value, WrittenAs kind) {
  const std::string setting(name);
  if (!value) return setting + " is a preset entry with no value";
  if (kind == WrittenAs::kBool && *value != 0.0 && *value != 1.0) return setting + "'s value is not a switch (1 or 0)";
  if (kind == WrittenAs::kInt32 && *value != std::trunc(*value)) return setting + "'s value is not a whole number";
  return std::nullopt;
}

// A write of a list as the rank check sees it.
struct RankedWrite {
  std::string_view name;
  int rank;
};

// The first fault of a list's ranks: one below 1, or two writes of one rank; nothing when every write has a
// rank of its own.
inline std::optional<std::string> RankFault(std::vector<RankedWrite> writes) {
  std::ranges::stable_sort(writes, {}, &RankedWrite::rank);
  for (std::size_t i = 0; i < writes.size(); ++i) {
    const std::string name(writes[i].name);
    if (writes[i].rank < 1) return name + " has rank " + std::to_string(writes[i].rank) + "; ranks start at 1";
    if (i > 0 && writes[i].rank == writes[i - 1].rank) {
      return std::string(writes[i - 1].name) + " and " + name + " both have rank " + std::to_string(writes[i].rank);
    }
  }
  return std::nullopt;
}

}  // namespace descriptions
