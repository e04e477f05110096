// Settings read from an object's container through tables: one row per member of a settings struct, with
// the id of that setting for each part that shares the struct. A builder reads its struct with one call
// instead of one statement per member, and parts that share a struct share its rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <variant>

#include "host/container.h"
#include "host/math.h"

namespace verdanix {

// The member one row fills, in its own type: floats are read as doubles, whole numbers as int32, switches
// as bools and vectors as vectors, each with its getter's fallback when the container lacks the id.
template <typename Settings>
using SettingMember =
    std::variant<double Settings::*, std::int32_t Settings::*, bool Settings::*, host::Vector Settings::*>;

// One member and its setting's id for each of the kParts parts that read Settings; a part that lacks the
// setting holds 0 there and keeps the member's default.
template <typename Settings, std::size_t kParts = 1>
struct SettingRow {
  SettingMember<Settings> member;
  std::array<std::int32_t, kParts> ids;
};

namespace setting_rows_detail {

inline void ReadValue(const host::BaseContainer& data, std::int32_t id, double& value) { value = data.GetFloat(id); }
inline void ReadValue(const host::BaseContainer& data, std::int32_t id, std::int32_t& value) {
  value = data.GetInt32(id);
}
inline void ReadValue(const host::BaseContainer& data, std::int32_t id, bool& value) { value = data.GetBool(id); }
// Out of line: inlined into the reading of a struct without vectors, whose rows never name one, GCC takes
// the visit's branch for vectors, which never runs there, for a write past the end of the struct
// (-Warray-bounds).
[[gnu::noinline]] inline void ReadValue(const host::BaseContainer& data, std::int32_t id, host::Vector& value) {
  value = data.GetVector(id);
}

}  // namespace setting_rows_detail

// Fills the one member of `settings` that `member` names from the setting `id`.
template <typename Settings>
void ReadSettingMember(const host::BaseContainer& data, std::int32_t id, const SettingMember<Settings>& member,
                       Settings& settings) {
  std::visit([&](auto field) { setting_rows_detail::ReadValue(data, id, settings.*field); }, member);
}

// The struct of the part in column `part`: the members that the rows name hold that part's settings, the
// others their defaults.
template <typename Settings, std::size_t kParts, std::size_t kRows>
Settings ReadSettingRows(const host::BaseContainer& data, const SettingRow<Settings, kParts> (&rows)[kRows],
                         std::size_t part) {
  Settings settings;
  for (const SettingRow<Settings, kParts>& row : rows) {
    const std::int32_t id = row.ids[part];
    if (id == 0) continue;
    ReadSettingMember(data, id, row.member, settings);
  }
  return settings;
}

// The same for a struct that one part alone reads.
template <typename Settings, std::size_t kRows>
Settings ReadSettingRows(const host::BaseContainer& data, const SettingRow<Settings, 1> (&rows)[kRows]) {
  return ReadSettingRows(data, rows, 0);
}

}  // namespace verdanix
