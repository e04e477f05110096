#include "host/tags.h"

#include "host/objects.h"

namespace host {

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

}  // namespace host
