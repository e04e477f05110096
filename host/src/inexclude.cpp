/*
 * Holds a list of object links that compare as a whole and are resolved through a document.
 */
#include "host/inexclude.h"

#include "host/document.h"

namespace host {

bool InExcludeData::Equals(const CustomData& other) const {
  const auto* o = dynamic_cast<const InExcludeData*>(&other);
  return o != nullptr && o->entries_ == entries_;
}

void InExcludeData::Delete(std::int32_t index) {
  if (index < 0 || index >= Count()) return;
  entries_.erase(entries_.begin() + index);
}

BaseObject* InExcludeData::ObjectAt(std::int32_t index, const BaseDocument* document) const {
  // A bad index or no document gives nullptr; the link is looked up anew each time.
  if (index < 0 || index >= Count() || document == nullptr) return nullptr;
  return document->ResolveLink(entries_[static_cast<std::size_t>(index)]);
}

}  // namespace host
