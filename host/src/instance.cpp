/*
 * Makes instance objects that store their reference as a link and look the object up again on each
 * request, so no pointer to it is kept.
 */
#include "host/instance.h"

#include "host/document.h"

namespace host {
namespace {

int gFailingAllocations = 0;

BaseObject* FindBelow(BaseObject& root, std::uint64_t serial) {
  if (root.Serial() == serial) return &root;
  for (const auto& child : root.Children()) {
    if (BaseObject* found = FindBelow(*child, serial)) return found;
  }
  return nullptr;
}

}  // namespace

void InstanceObject::SetReferenceObject(const BaseObject* reference) {
  Data().SetLink(HOST_INSTANCE_REFERENCE, reference != nullptr ? reference->AsLink() : Link{});
}

BaseObject* InstanceObject::GetReferenceObject() const {
  const Link link = Data().GetLink(HOST_INSTANCE_REFERENCE);
  // Serial 0 is taken as no reference.
  if (link.serial == 0) return nullptr;
  BaseObject* top = const_cast<InstanceObject*>(this);
  while (top->GetUp() != nullptr) top = top->GetUp();
  // The instance's own hierarchy is searched first, so a reference inside it is found even without
  // a document.
  if (BaseObject* found = FindBelow(*top, link.serial)) return found;
  const BaseDocument* document = GetDocument();
  return document != nullptr ? document->ResolveLink(link) : nullptr;
}

std::span<const Matrix> InstanceObject::Placements() const {
  // Static because the returned span points at it after the call; in multi mode the span views
  // matrices_ itself.
  static const Matrix kIdentity;
  if (Data().GetInt32(HOST_INSTANCE_MODE) == HOST_INSTANCE_MODE_MULTI) return matrices_;
  return {&kIdentity, 1};
}

std::unique_ptr<InstanceObject> AllocInstanceObject() {
  if (gFailingAllocations > 0) {
    --gFailingAllocations;
    return nullptr;
  }
  auto instance = std::make_unique<InstanceObject>();
  instance->Data().SetInt32(HOST_INSTANCE_MODE, HOST_INSTANCE_MODE_SINGLE);
  return instance;
}

void FailNextInstanceAllocations(int count) { gFailingAllocations = count > 0 ? count : 0; }

}  // namespace host
