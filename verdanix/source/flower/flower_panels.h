// The flower's attribute editor as data: the panels it shows the settings in, in the editor's order. A
// panel of the whole object names its settings in the order it shows them; a plant part's panel shows
// every setting named with its part word (FLOWER_<part word>_...) that no panel of the whole object names,
// in the order of the parameter tables.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace verdanix {

struct FlowerObjectPanel {
  std::int32_t group;
  std::span<const std::int32_t> settings;
};

struct FlowerPartPanel {
  std::int32_t group;
  std::string_view partWord;
};

std::span<const FlowerObjectPanel> FlowerObjectPanels();
std::span<const FlowerPartPanel> FlowerPartPanels();

// The group of the panel that shows the setting `name` (id `id`), or 0 for one no panel shows.
std::int32_t FlowerPanelGroupOf(std::int32_t id, std::string_view name);

}  // namespace verdanix
