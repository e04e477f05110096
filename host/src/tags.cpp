/*
 * Creates, copies and finds the tags attached to objects. Both constructors draw a fresh serial
 * from one atomic counter, so a copy is an element of its own, while assignment draws none.
 * CopyTagsTo filters by kind and copies through CopyTag, where failures can be forced.
 */
#include "host/tags.h"

#include <atomic>

#include "host/objects.h"
#include "host/selection_tag.h"
#include "host/uvw_tag.h"

namespace host {
namespace {

// Tags count from 2^61, apart from objects (from 1) and materials (from 2^62).
std::atomic<std::uint64_t> gNextTagSerial{std::uint64_t{1} << 61};

int g_tagCopyFailuresLeft = 0;
int g_tagCopiesBeforeFailures = 0;

bool Chosen(std::int32_t selector, bool property) {
  // Apart from the any-selector, zero picks what lacks the property and other values pick what has
  // it.
  return selector == HOST_TAG_SELECT_ANY || (selector != 0) == property;
}

}  // namespace

// Counted apart from objects, materials and shaders, from 2^61 up.
BaseTag::BaseTag(std::int32_t type) : ListElement(type, gNextTagSerial++) {}

BaseTag::BaseTag(const BaseTag& other) : ListElement(other, gNextTagSerial++) {}

BaseTag& BaseTag::operator=(const BaseTag& other) {
  TakeContentsOf(other);
  return *this;
}

std::unique_ptr<BaseTag> CopyTag(const BaseTag& tag) {
  if (g_tagCopiesBeforeFailures > 0) {
    --g_tagCopiesBeforeFailures;
  } else if (g_tagCopyFailuresLeft > 0) {
    --g_tagCopyFailuresLeft;
    return nullptr;
  }
  return tag.Clone();
}

void FailNextTagCopies(int count, int after) {
  // With count 2 and after 3, three copies succeed, the next two return null, and then copying
  // works again. A count of 0 cancels both counters.
  g_tagCopyFailuresLeft = count;
  g_tagCopiesBeforeFailures = count > 0 ? after : 0;
}

bool IsVariableTag(std::int32_t type) {
  return type == HOST_POINT_TAG || type == HOST_POLYGON_TAG || type == HOST_UVW_TAG ||
         type == HOST_POLYGON_SELECTION_TAG;
}

bool CopyTagsTo(const BaseObject& source, BaseObject& target, std::int32_t visible, std::int32_t variable,
                std::int32_t hierarchical) {
  // Every tag counts as visible, so a selector that excludes visible ones copies nothing and
  // succeeds. A hierarchical request returns false.
  if (hierarchical != 0 || !Chosen(visible, true)) return hierarchical == 0;
  for (const auto& tag : source.Tags()) {
    if (!Chosen(variable, IsVariableTag(tag->GetType()))) continue;
    std::unique_ptr<BaseTag> copy = CopyTag(*tag);
    // Copies inserted before the failure stay on the target.
    if (!copy) return false;
    target.InsertTagLast(std::move(copy));
  }
  return true;
}

BaseTag* FindTag(const BaseObject& object, std::int32_t type) {
  for (const auto& tag : object.Tags()) {
    if (tag->GetType() == type) return tag.get();
  }
  return nullptr;
}

BaseTag* MakePhongTag(BaseObject& object) {
  while (BaseTag* old = FindTag(object, HOST_PHONG_TAG)) object.RemoveTag(old);
  auto tag = std::make_unique<BaseTag>(HOST_PHONG_TAG);
  tag->Data().SetBool(HOST_PHONG_ANGLE_LIMIT, false);
  tag->Data().SetFloat(HOST_PHONG_ANGLE, HOST_PHONG_DEFAULT_ANGLE);
  // The object owns the tag; the caller gets a plain pointer.
  return object.InsertTag(std::move(tag));
}

}  // namespace host
