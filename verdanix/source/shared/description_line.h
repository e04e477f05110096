// One line of a description resource ("<id> <NAME> <type> [key=value ...]", format: host/description.h)
// made from a row of a generator's parameter table and the few things only the attribute editor needs.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/math.h"
#include "shared/param_rows.h"

namespace verdanix {

struct DescriptionLine {
  std::int32_t id = 0;
  std::string_view name = {};
  ParamType type = ParamType::kFloat;
  // The value a new object holds, or nothing where the entry starts absent.
  std::optional<host::Vector> value = {};
  std::string_view unit = {};
  std::int32_t parent = 0;
  int columns = 0;
  std::span<const std::int32_t> entries = {};
  // The entries' names, one per entry, where the resource names them.
  std::span<const std::string_view> entryNames = {};
  std::optional<ParamLimits> limits = {};
  // The type whose way the default is written in, where the attribute editor shows it as another.
  std::optional<ParamType> defaultWrittenAs = {};
};

// `line` as the resource's text, without the line break.
std::string DescriptionLineText(const DescriptionLine& line);

// The description line of `row`: its value is the default unless nobody writes one.
template <typename Source>
DescriptionLine DescriptionLineOf(const ParamRow<Source>& row) {
  DescriptionLine line{.id = row.id, .name = row.name, .type = row.type, .unit = row.unit, .limits = row.limits};
  if (WritesValue(row.source)) line.value = row.value;
  return line;
}

}  // namespace verdanix
