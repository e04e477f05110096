/*
 * Records document changes as steps and takes the latest one back. While a step is open, the Add
 * methods append entries to the newest step; otherwise they return false. A change entry holds a
 * copy of the state at that moment, so it must be added before the edit, whereas a new-element
 * entry needs just the serial. DoUndo takes the newest closed step out of the history and restores
 * its entries.
 */
#include "host/undo.h"

#include "host/document.h"
#include "host/material.h"
#include "host/objects.h"
#include "host/tags.h"

namespace host {
namespace {

bool RemoveTagBelow(BaseObject& object, std::uint64_t serial) {
  for (const auto& tag : object.Tags()) {
    // Returning at once matters: the removal changes the list being looped over.
    if (tag->Serial() == serial) return object.RemoveTag(tag.get()) != nullptr;
  }
  for (const auto& child : object.Children()) {
    if (RemoveTagBelow(*child, serial)) return true;
  }
  return false;
}

// Takes the new element of `serial` out of the document: a top-level or child object, a tag of any object,
// a material, or a node of a material's graph.
void RemoveNewElement(BaseDocument& document, std::uint64_t serial) {
  if (BaseObject* object = document.ResolveLink(Link{serial})) {
    // A child is removed through its parent, a top-level object through the document.
    if (object->GetUp() != nullptr) {
      object->GetUp()->RemoveChild(object);
    } else {
      document.RemoveObject(object);
    }
    return;
  }
  for (const auto& top : document.Objects()) {
    if (RemoveTagBelow(*top, serial)) return;
  }
  for (const auto& material : document.Materials()) {
    if (material->Serial() == serial) {
      document.RemoveMaterial(material.get());
      return;
    }
    if (material->NodeGraph() != nullptr && material->NodeGraph()->RemoveNode(serial)) return;
  }
}

void Restore(BaseDocument& document, const UndoEntry& entry) {
  if (entry.kind == HOST_UNDO_NEW) {
    RemoveNewElement(document, entry.object);
    return;
  }
  if (entry.kind != HOST_UNDO_CHANGE) return;
  // A saved material state marks a material entry. If no material has the serial any more, nothing
  // is restored.
  if (entry.material) {
    for (const auto& material : document.Materials()) {
      if (material->Serial() == entry.object) material->RestoreState(*entry.material);
    }
    return;
  }
  BaseObject* object = document.ResolveLink(Link{entry.object});
  if (object == nullptr) return;
  object->SetName(entry.name);
  object->Data() = entry.data;
  while (object->GetFirstTag() != nullptr) object->RemoveTag(object->GetFirstTag());
  // Tags saved as A, B, C are inserted as C, B, A. Each is a new copy with its own serial, so the
  // entry stays untouched and pointers to the object's previous tags must not be used afterwards.
  for (auto tag = entry.tags.rbegin(); tag != entry.tags.rend(); ++tag) {
    object->InsertTag(std::make_unique<BaseTag>(**tag));
  }
}

}  // namespace

bool UndoHistory::Add(std::int32_t kind, const BaseObject* object) {
  if (depth_ == 0) return false;
  UndoEntry entry;
  entry.kind = kind;
  if (object != nullptr) {
    entry.object = object->Serial();
    if (kind == HOST_UNDO_CHANGE) {
      entry.name = object->GetName();
      entry.data = object->Data();
      // Copies keep the old contents while the live tags are edited or removed. They bypass
      // CopyTag, so FailNextTagCopies does not affect them.
      for (const auto& tag : object->Tags()) entry.tags.push_back(std::make_shared<const BaseTag>(*tag));
    }
  }
  open_.back().entries.push_back(std::move(entry));
  return true;
}

bool UndoHistory::AddElement(std::int32_t kind, std::uint64_t serial) {
  if (depth_ == 0) return false;
  UndoEntry entry;
  entry.kind = kind;
  entry.object = serial;
  open_.back().entries.push_back(std::move(entry));
  return true;
}

bool UndoHistory::AddMaterial(std::int32_t kind, const BaseMaterial& material) {
  if (depth_ == 0) return false;
  UndoEntry entry;
  entry.kind = kind;
  entry.object = material.Serial();
  if (kind == HOST_UNDO_CHANGE) entry.material = std::make_shared<const MaterialState>(material.SaveState());
  open_.back().entries.push_back(std::move(entry));
  return true;
}

void UndoHistory::End() {
  // A surplus End leaves the depth at zero.
  if (depth_ > 0) --depth_;
}

std::unique_ptr<UndoStep> UndoHistory::PopLast() {
  // An open step is the last one and must stay for further entries. With three steps, index 1 is
  // taken while one is open, index 2 when none is.
  const std::size_t closed = depth_ > 0 ? open_.size() - 1 : open_.size();
  if (closed == 0) return nullptr;
  auto step = std::make_unique<UndoStep>(std::move(open_[closed - 1]));
  open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(closed - 1));
  return step;
}

bool StartUndo(BaseDocument& document) {
  document.Undo().Start();
  return true;
}

bool AddUndo(BaseDocument& document, std::int32_t kind, const BaseObject* object) {
  return document.Undo().Add(kind, object);
}

bool AddUndoElement(BaseDocument& document, std::int32_t kind, std::uint64_t serial) {
  return document.Undo().AddElement(kind, serial);
}

bool AddUndo(BaseDocument& document, std::int32_t kind, const BaseMaterial& material) {
  return document.Undo().AddMaterial(kind, material);
}

bool EndUndo(BaseDocument& document) {
  if (!document.Undo().IsOpen()) return false;
  document.Undo().End();
  return true;
}

bool DoUndo(BaseDocument& document) {
  std::unique_ptr<UndoStep> step = document.Undo().PopLast();
  if (!step) return false;
  // Newest entry first, so an object changed twice in a step ends with its older snapshot.
  for (auto entry = step->entries.rbegin(); entry != step->entries.rend(); ++entry) Restore(document, *entry);
  return true;
}

}  // namespace host
