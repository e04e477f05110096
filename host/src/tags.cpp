#include "host/tags.h"

#include <vector>

#include "host/objects.h"

namespace host {
namespace {

int g_tagCopyFailuresLeft = 0;

bool TagCopyFails() {
  if (g_tagCopyFailuresLeft <= 0) return false;
  --g_tagCopyFailuresLeft;
  return true;
}

}  // namespace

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
  return object.InsertTag(std::move(tag));
}

void FailNextTagCopies(int count) { g_tagCopyFailuresLeft = count; }

std::unique_ptr<BaseTag> CopyTag(const BaseTag& tag) {
  if (TagCopyFails()) return nullptr;
  return tag.Clone();
}

bool CopyTagsTo(const BaseObject& source, BaseObject& destination) {
  if (TagCopyFails()) return false;
  std::vector<std::unique_ptr<BaseTag>> copies;
  copies.reserve(source.Tags().size());
  for (const auto& tag : source.Tags()) {
    copies.push_back(tag->Clone());
    if (!copies.back()) return false;
  }
  for (auto& copy : copies) destination.InsertTagLast(std::move(copy));
  return true;
}

}  // namespace host
