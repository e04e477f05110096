// What the tree's and the flower's wind bakes share: the float track a bake keys, one key per frame, and
// the progress the status bar shows.
#pragma once

#include <cstdint>

#include "host/animation.h"
#include "host/objects.h"

namespace verdanix {

// The object's track of float parameter `id`, made and inserted in parameter order when it has none;
// nullptr when no track can be made.
host::CTrack* FindOrInsertFloatTrack(host::BaseObject& op, std::int32_t id);
// The object's track of float parameter `id`, or nullptr.
host::CTrack* FindFloatTrack(const host::BaseObject& op, std::int32_t id);

// Keys `value` at `seconds` on the track's curve (made when missing); false when no key can be added.
bool AddBakedKey(host::CTrack* track, double seconds, double value);

// Progress of `frame` over the baked range in percent, 0 at the first frame and 100 at the last, held to
// 0..100; a range of one frame shows its end at once.
std::int32_t BakePercent(std::int32_t frame, std::int32_t first, std::int32_t last);

}  // namespace verdanix
