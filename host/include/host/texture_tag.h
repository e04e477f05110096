// Texture tags: a material on an object, with a projection and a restriction to a named polygon selection.
// Also the tag walks that removing them needs.
#pragma once

#include <cstdint>

namespace host {

class BaseObject;

constexpr std::int32_t HOST_TEXTURE_TAG = 5616;
// Texture tag parameters: the material (link), the projection (int32) and the selection restriction (text).
constexpr std::int32_t HOST_TEXTURE_MATERIAL = 1010;
constexpr std::int32_t HOST_TEXTURE_PROJECTION = 1004;
constexpr std::int32_t HOST_TEXTURE_RESTRICTION = 1006;
// Projection values.
constexpr std::int32_t HOST_PROJECTION_UVW = 6;

// How many tags of `type` the object carries.
std::int32_t CountTags(const BaseObject& object, std::int32_t type);
// Deletes the object's `nth` tag of `type` (0 is the first); false when there is no such tag.
bool DeleteTag(BaseObject& object, std::int32_t type, std::int32_t nth);

}  // namespace host
