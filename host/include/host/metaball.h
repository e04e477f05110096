// The metaball object: a blobby surface around the points of its child splines.
#pragma once

#include <cstdint>

namespace host {

constexpr std::int32_t HOST_METABALL_OBJECT = 5125;
// Float settings of the metaball.
constexpr std::int32_t HOST_METABALL_HULL = 1000;
constexpr std::int32_t HOST_METABALL_EDITOR_SUBDIVISION = 1001;
constexpr std::int32_t HOST_METABALL_RENDER_SUBDIVISION = 1002;

}  // namespace host
