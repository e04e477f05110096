// The host's element lists (a document's objects and materials, an object's children and tags) own their
// elements; what is taken out of one is handed to the caller.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace host {

// Takes `item` out of `list`, keeping the others in order; nullptr when the list does not hold it.
template <typename Item>
std::unique_ptr<Item> TakeFromList(std::vector<std::unique_ptr<Item>>& list, const Item* item) {
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& held) { return held.get() == item; });
  if (it == list.end()) return nullptr;
  std::unique_ptr<Item> taken = std::move(*it);
  list.erase(it);
  return taken;
}

}  // namespace host
