// Copies of linked scene objects that decorate a freshly built tree: group A over the trunk surface,
// group B on the lowest trunk rings, one object near the top, one at a trunk point, and the fruits on the
// points the builder offered. The output pass calls PlaceTreeAttachments after each rebuild.
#pragma once

#include <string>

#include "host/objects.h"

namespace verdanix {

class Verdanix;
class CopyBudget;

// The pivot-mode entry that keeps a group A object's own pivot on the trunk surface.
inline constexpr std::int32_t TREE_ATTACH_A_PIVOT_AT_BASE = 10471;

// False for a missing candidate, the generator itself, and any candidate whose copy would contain the
// generator again: the generator lies in the candidate's hierarchy, or the candidate (or an object in its
// hierarchy) lists or links the generator, directly or through other attached objects.
bool IsValidAttachment(const host::BaseObject* candidate, const host::BaseObject& generator);

// Places every enabled block's copies under `result`, the trunk mesh of the build the tree's fields come
// from, as far as the tree's output budget holds them. May reduce the tree's fruit points to branch tips.
// Empty when every copy fitted; otherwise the budget's refusal line, and the output is not to be used.
std::string PlaceTreeAttachments(Verdanix& tree, const host::BaseObject& op, host::PolygonObject& result);

// The fruit block alone: copies of the TREE_FRUIT_OBJECTS entries on the tree's fruit points, each counted
// by `budget` before it is made.
void PlaceTreeFruits(Verdanix& tree, const host::BaseObject& op, host::BaseObject& result, CopyBudget& budget);

}  // namespace verdanix
