// The render engines both packs build materials for are the host's (`host::kRenderEngines`), in the
// order of the engine combo's values, which "engine.txt" stores as a digit: an engine's value is its row.
// Adding an engine is a row in the host's table and a builder in each pack's list of builders (which
// holds one builder a row of the table, checked when it compiles).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "host/render_engines.h"
#include "pack_ids.h"

namespace sylvanset {

inline constexpr std::size_t kEngineCount = host::kRenderEngines.size();

// The combo value of an engine, and so its digit in "engine.txt".
constexpr std::int32_t EngineValue(host::RenderEngine engine) { return static_cast<std::int32_t>(engine); }

static_assert(EngineValue(host::RenderEngine::kStandard) == pack_ids::PACK_ENGINE_STANDARD);
static_assert(EngineValue(host::RenderEngine::kOctane) == pack_ids::PACK_ENGINE_OCTANE);
static_assert(EngineValue(host::RenderEngine::kArnold) == pack_ids::PACK_ENGINE_ARNOLD);
static_assert(EngineValue(host::RenderEngine::kRedshift) == pack_ids::PACK_ENGINE_REDSHIFT);
static_assert(EngineValue(host::RenderEngine::kCorona) == pack_ids::PACK_ENGINE_CORONA);
static_assert(EngineValue(host::RenderEngine::kVRay) == pack_ids::PACK_ENGINE_VRAY);

// A list that holds one entry for each engine, in the table's order.
template <typename Entry>
using PerEngine = std::array<Entry, kEngineCount>;

// A per-engine list made of exactly one entry for each engine, in the table's order: a list that leaves
// an engine out does not compile.
template <typename Entry, typename... Entries>
constexpr PerEngine<Entry> OnePerEngine(Entries... entries) {
  static_assert(sizeof...(Entries) == kEngineCount, "one entry for each engine of the table");
  return PerEngine<Entry>{entries...};
}

// The engine combo's entries, in the order of their values.
inline constexpr PerEngine<const char*> kEngineComboEntries = [] {
  PerEngine<const char*> entries{};
  for (std::size_t i = 0; i < kEngineCount; ++i) entries[i] = host::kRenderEngines[i].name;
  return entries;
}();

// The engine of a combo value; null for a value outside the combo.
constexpr const host::RenderEngineRecord* FindPackRenderEngine(std::int32_t value) {
  if (value < 0 || value >= static_cast<std::int32_t>(kEngineCount)) return nullptr;
  return &host::kRenderEngines[static_cast<std::size_t>(value)];
}

// The entry of a per-engine list for a combo value; null for a value outside the combo.
template <typename Entry>
constexpr const Entry* EntryOfEngine(const PerEngine<Entry>& entries, std::int32_t value) {
  if (FindPackRenderEngine(value) == nullptr) return nullptr;
  return &entries[static_cast<std::size_t>(value)];
}

}  // namespace sylvanset
