#include "object_links.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "host/container.h"
#include "host/inexclude.h"
#include "host/tags.h"
#include "host/view.h"

namespace vxhost {
namespace {

// Looked up once for every link of every object: hashed, since a scene may have hundreds of thousands of
// top-level objects.
using TopLevelIndex = std::unordered_map<const host::BaseObject*, std::size_t>;
using TagOwners = std::unordered_map<std::uint64_t, std::size_t>;  // tag serial -> the top-level object holding it

void AddTags(const host::BaseObject& object, std::size_t topLevel, TagOwners& owners) {
  for (const auto& tag : object.Tags()) owners[tag->Serial()] = topLevel;
  for (const auto& child : object.Children()) AddTags(*child, topLevel, owners);
}

const host::BaseObject* TopLevelOf(const host::BaseObject* object) {
  while (object != nullptr && object->GetUp() != nullptr) object = object->GetUp();
  return object;
}

void AddTopLevelOf(const host::BaseObject* named, const TopLevelIndex& topLevel, std::vector<std::size_t>& out) {
  if (named == nullptr) return;
  const auto it = topLevel.find(TopLevelOf(named));
  if (it != topLevel.end()) out.push_back(it->second);
}

// A link names an object or a tag (a vertex map, a selection) of one.
void AddNamed(const host::BaseObject& object, const host::BaseDocument& document, const TopLevelIndex& topLevel,
              const TagOwners& tagOwners, std::vector<std::size_t>& out) {
  const host::BaseContainer& data = object.Data();
  for (const std::int32_t id : data.IdsOf(host::ValueType::Link)) {
    const host::Link link = data.GetLink(id);
    AddTopLevelOf(document.ResolveLink(link), topLevel, out);
    if (const auto owner = tagOwners.find(link.serial); link.serial != 0 && owner != tagOwners.end()) {
      out.push_back(owner->second);
    }
  }
  for (const std::int32_t id : data.IdsOf(host::ValueType::Custom)) {
    const auto* list = static_cast<const host::InExcludeData*>(data.GetCustomData(id, host::ID_HOST_INEXCLUDE_DATA));
    if (list == nullptr) continue;
    for (std::int32_t i = 0; i < list->Count(); ++i) AddTopLevelOf(list->ObjectAt(i, &document), topLevel, out);
  }
  for (const auto& child : object.Children()) AddNamed(*child, document, topLevel, tagOwners, out);
}

TopLevelIndex IndexOf(std::span<host::BaseObject* const> objects) {
  TopLevelIndex topLevel;
  topLevel.reserve(objects.size());
  for (std::size_t i = 0; i < objects.size(); ++i) topLevel[objects[i]] = i;
  return topLevel;
}

}  // namespace

std::vector<std::vector<std::size_t>> NamedTopLevelObjects(const host::BaseDocument& document,
                                                           std::span<host::BaseObject* const> objects) {
  const TopLevelIndex topLevel = IndexOf(objects);
  TagOwners tagOwners;
  for (std::size_t i = 0; i < objects.size(); ++i) AddTags(*objects[i], i, tagOwners);
  std::vector<std::vector<std::size_t>> direct(objects.size());
  for (std::size_t i = 0; i < objects.size(); ++i) AddNamed(*objects[i], document, topLevel, tagOwners, direct[i]);
  // What an object reads through another (an attachment's own attachments) counts as named too.
  // Work in proportion to what each object reaches, so that a forest of objects naming nothing costs
  // little however large: `reachedFrom[j]` is the last object whose search reached j, plus one.
  std::vector<std::vector<std::size_t>> named(objects.size());
  std::vector<std::size_t> reachedFrom(objects.size(), 0);
  for (std::size_t i = 0; i < objects.size(); ++i) {
    reachedFrom[i] = i + 1;
    std::vector<std::size_t> pending = direct[i];
    while (!pending.empty()) {
      const std::size_t j = pending.back();
      pending.pop_back();
      if (reachedFrom[j] == i + 1) continue;
      reachedFrom[j] = i + 1;
      named[i].push_back(j);
      pending.insert(pending.end(), direct[j].begin(), direct[j].end());
    }
    std::sort(named[i].begin(), named[i].end());
  }
  return named;
}

std::vector<std::size_t> TopLevelObjectsTheDocumentNames(const host::BaseDocument& document,
                                                         std::span<host::BaseObject* const> objects) {
  // Two objects to place: a scan each, no index of every object.
  std::vector<std::size_t> named;
  for (const host::BaseObject* object :
       {document.GetActiveObject(), document.GetActiveView().GetSceneCamera(document)}) {
    const host::BaseObject* top = TopLevelOf(object);
    if (top == nullptr) continue;
    const auto at = std::find(objects.begin(), objects.end(), top);
    if (at != objects.end()) named.push_back(static_cast<std::size_t>(at - objects.begin()));
  }
  return named;
}

}  // namespace vxhost
