// The settings that give a few shrubs the flower or leaf form their species is known by (mop heads, double
// blooms, cone daisies, rosettes, fountains of blades), written over the habit and the recipe's sizes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace packpresets {

struct ShrubSetting {
  std::int32_t id;
  double value;
};

struct ShrubDetailRow {
  std::string_view file;  // the preset's file name, as its recipe gives it
  std::span<const ShrubSetting> settings;
};

// The settings of the row for preset file `file` among `rows`; none when no row names it.
std::span<const ShrubSetting> SettingsOf(std::span<const ShrubDetailRow> rows, std::string_view file);

// Every shrub that has settings of its own, once.
std::span<const ShrubDetailRow> ShrubDetailRows();
// The settings of the shrub whose preset file is `file`; none for a shrub its habit and recipe describe.
std::span<const ShrubSetting> ShrubDetails(std::string_view file);

}  // namespace packpresets
