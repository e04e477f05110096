// Settings that shape a species beyond its recipe's row: the few that make its habit (a longer clear
// trunk, shorter or upswept main branches, a narrower crown), each a setting of the tree object and how
// the adult takes it. The young and low-polygon trees are made from the adult, so they follow; the few
// whose variant rule would lose the habit take settings of their own after it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "host/container.h"
#include "tree_preset_table.h"

namespace packpresets {

enum class SettingChange : std::uint8_t {
  kTimes,     // the float setting multiplied by the value
  kFloat,     // the float setting set to the value
  kInteger,   // the integer setting set to the value
  kSwitch,    // the switch on (value not 0) or off
};

struct TreeSetting {
  std::int32_t id;
  SettingChange change;
  double value;
};

// The settings of the species whose adult preset is `file` ("17-MonkeyPuzzle"); empty for one without any.
std::span<const TreeSetting> TreeSpeciesSettings(std::string_view file);

// The settings a species' young or low-polygon tree takes after the variant's own rule, where that rule
// alone would lose the species' habit; empty for the adult and for a species without any.
std::span<const TreeSetting> TreeVariantSettings(std::string_view file, sylvanset1::TreeVariant variant);

// The file names the species settings and the variants' own settings are listed under, in their order
// (a species with both variants' settings is listed twice in the second): each must name a species of the
// pack's table, or its settings would never be applied.
std::vector<std::string_view> TreeSettingsKeys();
std::vector<std::string_view> TreeVariantSettingsKeys();

// Applies `settings` to a tree object's settings, in order.
void ApplyTreeSettings(host::BaseContainer& data, std::span<const TreeSetting> settings);

}  // namespace packpresets
