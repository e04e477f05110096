/*
 * Strips the object's texture tags and resets the tree's record of having created materials.
 */
#include "shared/material_tags.h"
#include "tree/tree_messages.h"
#include "tree/verdanix.h"

namespace verdanix {

bool RemoveTreeTextureTags(Verdanix& tree, host::BaseObject& op) {
  RemoveTextureTags(op);
  tree.materialsCreated = false;
  return true;
}

}  // namespace verdanix
