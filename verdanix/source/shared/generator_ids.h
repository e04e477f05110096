// The plug-in ids of the module's generator object types, in one place so a generator can recognise
// another (a tree under a scatter, a flower in a document's bake) without including its folder.
#pragma once

#include <cstdint>

namespace verdanix {

inline constexpr std::int32_t ID_FLOWER_OBJECT = 1034620;
inline constexpr std::int32_t ID_TREE_OBJECT = 1035497;
inline constexpr std::int32_t ID_SCATTER_OBJECT = 1035500;
inline constexpr std::int32_t ID_ROCK_OBJECT = 1035502;

}  // namespace verdanix
