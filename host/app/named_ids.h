// Names a scene file uses for host ids (object types, tag types, the keys and links that take one), kept
// as tables of name and id and looked up either way.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vxhost {

struct NamedId {
  const char* name;
  std::int32_t id;
};

// The entry of `table` named `name`; nullptr when there is none.
inline const NamedId* FindByName(std::span<const NamedId> table, std::string_view name) {
  for (const NamedId& entry : table) {
    if (name == entry.name) return &entry;
  }
  return nullptr;
}

// The first entry of `table` with `id`; nullptr when there is none.
inline const NamedId* FindById(std::span<const NamedId> table, std::int32_t id) {
  for (const NamedId& entry : table) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

}  // namespace vxhost
