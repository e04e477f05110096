// The light build mode every tree and flower generator of a document switches to while a wind bake plays
// the document.
#pragma once

#include "host/objects.h"

namespace verdanix {

// From `first` on, depth-first through children and next objects: trees get TREE_BUILD_ALLOWED := not
// `bake`, flowers FLOWER_BAKE_PREVIEW := `bake`, both through the object's set-parameter operation.
void SetDocumentBakeMode(host::BaseObject* first, bool bake);

}  // namespace verdanix
