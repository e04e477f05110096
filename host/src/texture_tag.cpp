/*
 * Counts an object's tags of one type and deletes one by position.
 */
#include "host/texture_tag.h"

#include "host/objects.h"
#include "host/tags.h"

namespace host {

std::int32_t CountTags(const BaseObject& object, std::int32_t type) {
  std::int32_t count = 0;
  for (const auto& tag : object.Tags()) count += tag->GetType() == type ? 1 : 0;
  return count;
}

bool DeleteTag(BaseObject& object, std::int32_t type, std::int32_t nth) {
  for (const auto& tag : object.Tags()) {
    if (tag->GetType() != type) continue;
    // Positions count from 0 within the type: nth 1 skips one match and removes the second.
    if (nth-- == 0) return object.RemoveTag(tag.get()) != nullptr;
  }
  return false;
}

}  // namespace host
