/*
 * Keeps a document's top-level objects and its materials, newest first, and finds them again by
 * pointer, name or link serial. Objects sit in a linked list beside an index from pointer to list
 * position; every insert and removal updates both under the exclusive lock, while the link
 * searches share it. Objects and materials are told their document on entry and lose it on removal
 * or when the document is destroyed.
 */
#include "host/document.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <shared_mutex>

#include "host/objects.h"
#include "host/tags.h"
#include "owned_list.h"

namespace host {
namespace {

// Not owned: SetActiveDocument stores the bare pointer, and the document's destructor clears it.
BaseDocument* gActiveDocument = nullptr;

// Puts `item` first in `list` as a member of `document`; answers where it now lives.
template <typename Item>
Item* InsertFirst(std::vector<std::unique_ptr<Item>>& list, std::unique_ptr<Item> item, BaseDocument* document) {
  item->SetDocument(document);
  list.insert(list.begin(), std::move(item));
  return list.front().get();
}

// Takes `item` out of `list`, no longer a member of any document; nullptr when the list does not hold it.
template <typename Item>
std::unique_ptr<Item> TakeOut(std::vector<std::unique_ptr<Item>>& list, const Item* item) {
  std::unique_ptr<Item> taken = TakeFromList(list, item);
  if (taken) taken->SetDocument(nullptr);
  return taken;
}

BaseObject* FindBySerial(BaseObject* object, std::uint64_t serial) {
  if (object->Serial() == serial) return object;
  for (const auto& child : object->Children()) {
    if (BaseObject* found = FindBySerial(child.get(), serial)) return found;
  }
  return nullptr;
}

}  // namespace

BaseTime BaseTime::FromFrame(std::int32_t frame, std::int32_t fps) { return {double(frame), double(fps)}; }

// Rescales the stored fraction to `fps` and cuts to a whole frame: frame 7 at 30 fps, asked for at
// 25, gives 175 / 30 = 5.83, so 5.
std::int32_t BaseTime::GetFrame(std::int32_t fps) const {
  const double frame = std::trunc(std::floor(fps * numerator_) / std::floor(denominator_));
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  // A denominator below one floors to zero: 0 / 0 gives NaN, answered as 0, and other numerators
  // give an infinity, which the clamp brings into range before the cast.
  if (std::isnan(frame)) return 0;
  return static_cast<std::int32_t>(std::clamp(frame, kLow, kHigh));
}

BaseDocument::~BaseDocument() {
  if (gActiveDocument == this) gActiveDocument = nullptr;
  for (auto& object : objects_) object->SetDocument(nullptr);
  for (auto& material : materials_) material->SetDocument(nullptr);
}

// Takes top-level objects only: null or an object that has a parent is refused with nullptr, and
// ownership has passed in even then.
BaseObject* BaseDocument::InsertObject(std::unique_ptr<BaseObject> object) {
  if (!object || object->GetUp() != nullptr) return nullptr;
  object->SetDocument(this);
  const std::unique_lock<std::shared_mutex> lock(objectListLock_);
  objects_.push_front(std::move(object));
  objectPlaces_.emplace(objects_.front().get(), objects_.begin());
  return objects_.front().get();
}

// Keeps the given order ahead of what is there: A, B put before C gives A, B, C, where single
// inserts of A then B would give B, A, C.
void BaseDocument::InsertObjects(std::vector<std::unique_ptr<BaseObject>> objects) {
  std::erase_if(objects, [](const std::unique_ptr<BaseObject>& o) { return !o || o->GetUp() != nullptr; });
  for (const std::unique_ptr<BaseObject>& object : objects) object->SetDocument(this);
  ObjectList inserted(std::make_move_iterator(objects.begin()), std::make_move_iterator(objects.end()));
  const std::unique_lock<std::shared_mutex> lock(objectListLock_);
  // Splicing moves the list nodes themselves, so positions recorded here stay valid inside
  // `objects_`.
  for (auto it = inserted.begin(); it != inserted.end(); ++it) objectPlaces_.emplace(it->get(), it);
  objects_.splice(objects_.begin(), inserted);
}

std::unique_ptr<BaseObject> BaseDocument::RemoveObject(BaseObject* object) {
  const std::unique_lock<std::shared_mutex> lock(objectListLock_);
  const auto place = objectPlaces_.find(object);
  if (place == objectPlaces_.end()) return nullptr;
  // Moved out first, so that erasing the node destroys an empty pointer and not the object.
  std::unique_ptr<BaseObject> taken = std::move(*place->second);
  objects_.erase(place->second);
  objectPlaces_.erase(place);
  taken->SetDocument(nullptr);
  return taken;
}

BaseObject* BaseDocument::ObjectAfter(const BaseObject* object) const {
  const auto place = objectPlaces_.find(object);
  if (place == objectPlaces_.end()) return nullptr;
  const auto next = std::next(place->second);
  return next != objects_.end() ? next->get() : nullptr;
}

BaseObject* BaseDocument::ObjectBefore(const BaseObject* object) const {
  const auto place = objectPlaces_.find(object);
  if (place == objectPlaces_.end() || place->second == objects_.begin()) return nullptr;
  return std::prev(place->second)->get();
}

// Searches each top-level object and then its children, depth first; serial 0 means no link.
BaseObject* BaseDocument::ResolveLink(Link link) const {
  if (link.serial == 0) return nullptr;
  const std::shared_lock<std::shared_mutex> lock(objectListLock_);
  for (const auto& object : objects_) {
    if (BaseObject* found = FindBySerial(object.get(), link.serial)) return found;
  }
  return nullptr;
}

// Walks the hierarchy with its own stack, so the last top-level object and its descendants are
// searched first.
BaseTag* BaseDocument::ResolveTagLink(Link link) const {
  if (link.serial == 0) return nullptr;
  const std::shared_lock<std::shared_mutex> lock(objectListLock_);
  std::vector<const BaseObject*> pending;
  for (const auto& object : objects_) pending.push_back(object.get());
  while (!pending.empty()) {
    const BaseObject* object = pending.back();
    pending.pop_back();
    for (const auto& tag : object->Tags()) {
      if (tag->Serial() == link.serial) return tag.get();
    }
    for (const auto& child : object->Children()) pending.push_back(child.get());
  }
  return nullptr;
}

// Stored as a link, so no pointer is left dangling when the object goes away.
void BaseDocument::SetActiveObject(const BaseObject* object) {
  activeObject_ = object != nullptr ? object->AsLink() : Link{};
}

BaseMaterial* BaseDocument::InsertMaterial(std::unique_ptr<BaseMaterial> material) {
  if (!material) return nullptr;
  return InsertFirst(materials_, std::move(material), this);
}

std::unique_ptr<BaseMaterial> BaseDocument::RemoveMaterial(BaseMaterial* material) {
  return TakeOut(materials_, material);
}

BaseDocument* GetActiveDocument() { return gActiveDocument; }

void SetActiveDocument(BaseDocument* document) { gActiveDocument = document; }

// Among equal names the material inserted last wins, since inserts go to the front.
BaseMaterial* BaseDocument::SearchMaterial(const std::string& name) const {
  for (const auto& material : materials_) {
    if (material->GetName() == name) return material.get();
  }
  return nullptr;
}

BaseMaterial* BaseDocument::ResolveMaterialLink(Link link, std::int32_t type) const {
  if (link.serial == 0) return nullptr;
  for (const auto& material : materials_) {
    // A matching serial ends the search: a material of another type answers nullptr.
    if (material->Serial() == link.serial) return material->IsInstanceOf(type) ? material.get() : nullptr;
  }
  return nullptr;
}

}  // namespace host
