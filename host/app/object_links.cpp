#include "object_links.h"

#include <algorithm>
#include <map>

#include "host/container.h"
#include "host/inexclude.h"

namespace vxhost {
namespace {

using TopLevelIndex = std::map<const host::BaseObject*, std::size_t>;

void AddTopLevelOf(const host::BaseObject* named, const TopLevelIndex& topLevel, std::vector<std::size_t>& out) {
  if (named == nullptr) return;
  while (named->GetUp() != nullptr) named = named->GetUp();
  const auto it = topLevel.find(named);
  if (it != topLevel.end()) out.push_back(it->second);
}

void AddNamed(const host::BaseObject& object, const host::BaseDocument& document, const TopLevelIndex& topLevel,
              std::vector<std::size_t>& out) {
  const host::BaseContainer& data = object.Data();
  for (const std::int32_t id : data.Ids()) {
    if (data.TypeOf(id) == host::ValueType::Link) AddTopLevelOf(document.ResolveLink(data.GetLink(id)), topLevel, out);
    const auto* list = static_cast<const host::InExcludeData*>(data.GetCustomData(id, host::ID_HOST_INEXCLUDE_DATA));
    if (list == nullptr) continue;
    for (std::int32_t i = 0; i < list->Count(); ++i) AddTopLevelOf(list->ObjectAt(i, &document), topLevel, out);
  }
  for (const auto& child : object.Children()) AddNamed(*child, document, topLevel, out);
}

}  // namespace

std::vector<std::vector<std::size_t>> NamedTopLevelObjects(const host::BaseDocument& document,
                                                           std::span<host::BaseObject* const> objects) {
  TopLevelIndex topLevel;
  for (std::size_t i = 0; i < objects.size(); ++i) topLevel[objects[i]] = i;
  std::vector<std::vector<std::size_t>> named(objects.size());
  for (std::size_t i = 0; i < objects.size(); ++i) {
    std::vector<std::size_t>& list = named[i];
    AddNamed(*objects[i], document, topLevel, list);
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    std::erase(list, i);
  }
  return named;
}

}  // namespace vxhost
