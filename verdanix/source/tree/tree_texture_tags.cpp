#include "host/texture_tag.h"
#include "tree/tree_messages.h"
#include "tree/verdanix.h"

namespace verdanix {

bool RemoveTreeTextureTags(Verdanix& tree, host::BaseObject& op) {
  const std::int32_t count = host::CountTags(op, host::HOST_TEXTURE_TAG);
  for (std::int32_t i = 0; i < count; ++i) host::DeleteTag(op, host::HOST_TEXTURE_TAG, 0);
  tree.materialsCreated = false;
  return true;
}

}  // namespace verdanix
