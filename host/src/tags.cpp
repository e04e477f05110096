#include "host/tags.h"

#include <atomic>

#include "host/objects.h"

namespace host {
namespace {

std::atomic<std::uint64_t> gNextTagSerial{std::uint64_t{1} << 61};

}  // namespace

BaseTag::BaseTag(std::int32_t type) : type_(type), serial_(gNextTagSerial++) {}

BaseTag::BaseTag(const BaseTag& other)
    : type_(other.type_), serial_(gNextTagSerial++), name_(other.name_), data_(other.data_) {}

BaseTag& BaseTag::operator=(const BaseTag& other) {
  type_ = other.type_;
  name_ = other.name_;
  data_ = other.data_;
  return *this;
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
  return object.InsertTag(std::move(tag));
}

}  // namespace host
