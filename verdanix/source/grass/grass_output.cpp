// The flower object's output pass. The plant builder is not part of the module yet: the object produces
// no output, so an evaluation leaves it without a cache.
#include "grass/grass.h"

namespace verdanix {

host::BaseObject* Grass::GenerateOutput(host::BaseObject*, const host::HierarchyContext&) { return nullptr; }

}  // namespace verdanix
