// The render engines both packs build materials for: one record an engine, in the order of the engine
// combo's values, which "engine.txt" stores as a digit. Adding an engine is a row here and a builder in
// each pack's list of builders (which holds one builder a row of this table, checked when it compiles).
#pragma once

#include <array>
#include <cstdint>

#include "host/render_engines.h"
#include "pack_ids.h"

namespace sylvanset {

struct PackRenderEngine {
  std::int32_t value;      // the combo's value and the digit of "engine.txt"
  std::int32_t plugin;     // the plug-in its materials need; 0 for the host's own materials
  const char* comboEntry;  // the engine combo's entry
  bool tagsDressedObject;  // a dressed object also gets the engine's object tag (the Arnold tag)
};

inline constexpr std::array<PackRenderEngine, 6> kPackRenderEngines = {{
    {pack_ids::PACK_ENGINE_STANDARD, 0, "Cinema 4D", false},
    {pack_ids::PACK_ENGINE_OCTANE, host::ID_OCTANE_PLUGIN, "Octane", false},
    {pack_ids::PACK_ENGINE_ARNOLD, host::ID_ARNOLD_PLUGIN, "Arnold", true},
    {pack_ids::PACK_ENGINE_REDSHIFT, host::ID_REDSHIFT_PLUGIN, "Redshift", false},
    {pack_ids::PACK_ENGINE_CORONA, host::ID_CORONA_PLUGIN, "Corona", false},
    {pack_ids::PACK_ENGINE_VRAY, host::ID_VRAY_PLUGIN, "VRay", false},
}};

inline constexpr std::size_t kEngineCount = kPackRenderEngines.size();

// The combo gives its entries the values 0, 1, 2 ... in order, so a row's value is its place.
constexpr bool ValuesFollowTheRows() {
  for (std::size_t i = 0; i < kEngineCount; ++i) {
    if (kPackRenderEngines[i].value != static_cast<std::int32_t>(i)) return false;
  }
  return true;
}
static_assert(ValuesFollowTheRows());

// A list that holds one entry for each engine, in the table's order.
template <typename Entry>
using PerEngine = std::array<Entry, kEngineCount>;

// A per-engine list of pointers leaves no engine without its entry (an initialiser that is one short
// leaves the last entry null).
template <typename Entry>
constexpr bool CoversEveryEngine(const PerEngine<Entry*>& entries) {
  for (Entry* entry : entries) {
    if (entry == nullptr) return false;
  }
  return true;
}

// The engine combo's entries, in the order of their values.
inline constexpr PerEngine<const char*> kEngineComboEntries = [] {
  PerEngine<const char*> entries{};
  for (std::size_t i = 0; i < kEngineCount; ++i) entries[i] = kPackRenderEngines[i].comboEntry;
  return entries;
}();

// The engine of a combo value; null for a value outside the combo.
constexpr const PackRenderEngine* FindPackRenderEngine(std::int32_t value) {
  if (value < 0 || value >= static_cast<std::int32_t>(kEngineCount)) return nullptr;
  return &kPackRenderEngines[static_cast<std::size_t>(value)];
}

// The entry of a per-engine list for a combo value; null for a value outside the combo.
template <typename Entry>
constexpr const Entry* EntryOfEngine(const PerEngine<Entry>& entries, std::int32_t value) {
  if (FindPackRenderEngine(value) == nullptr) return nullptr;
  return &entries[static_cast<std::size_t>(value)];
}

}  // namespace sylvanset
