/*
 * Walks an object hierarchy and flips one switch on each tree and flower, so that a whole document
 * enters or leaves bake mode in one call.
 */
#include "tree/tree_bake_mode.h"

#include "grass/grass.h"
#include "host/param_value.h"
#include "host/plugin_objects.h"
#include "tree/tree_params.h"
#include "tree/verdanix.h"

namespace verdanix {
namespace {

void SetSwitch(host::BaseObject& object, std::int32_t id, bool on) {
  host::ParamValue value;
  value.SetInt32(on ? 1 : 0);
  host::SetObjectParameter(object, host::DescId{id}, value);
}

}  // namespace

void SetDocumentBakeMode(host::BaseObject* first, bool bake) {
  for (host::BaseObject* object = first; object != nullptr; object = object->GetNext()) {
    // The two switches have opposite senses: baking turns the tree's off and the flower's on.
    if (object->GetType() == ID_TREE_OBJECT) SetSwitch(*object, TREE_BUILD_ALLOWED, !bake);
    if (object->GetType() == ID_FLOWER_OBJECT) SetSwitch(*object, FLOWER_BAKE_PREVIEW, bake);
    // Siblings are handled by the loop and children by recursion, so call depth grows with
    // nesting, not with the number of objects.
    SetDocumentBakeMode(object->GetDown(), bake);
  }
}

}  // namespace verdanix
