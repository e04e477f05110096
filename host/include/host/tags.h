// Tags: typed elements attached to an object, each with a name and a parameter container.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/container.h"

namespace host {

class BaseObject;

constexpr std::int32_t HOST_PHONG_TAG = 5612;
// Phong tag parameters: whether the smoothing angle is limited (bool) and the limit angle (radians).
constexpr std::int32_t HOST_PHONG_ANGLE_LIMIT = 1001;
constexpr std::int32_t HOST_PHONG_ANGLE = 1002;
// A new phong tag's settings: no angle limit, limit angle 80 degrees.
constexpr double HOST_PHONG_DEFAULT_ANGLE = 1.3962634015954636;

class BaseTag {
 public:
  explicit BaseTag(std::int32_t type);
  // A copy is a new element: it takes the type, name and data, and a serial of its own.
  BaseTag(const BaseTag& other);
  BaseTag& operator=(const BaseTag& other);
  virtual ~BaseTag() = default;

  // A copy of this tag with everything it holds; nullptr when it cannot be made.
  virtual std::unique_ptr<BaseTag> Clone() const { return std::make_unique<BaseTag>(*this); }

  std::int32_t GetType() const { return type_; }
  // Unique for the life of the process, counted apart from objects and materials (from 2^61 up).
  std::uint64_t Serial() const { return serial_; }
  Link AsLink() const { return Link{serial_}; }
  const std::string& GetName() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  BaseContainer& Data() { return data_; }
  const BaseContainer& Data() const { return data_; }

 private:
  std::int32_t type_;
  std::uint64_t serial_;
  std::string name_;
  BaseContainer data_;
};

// The first tag of `type` on `object`, or nullptr.
BaseTag* FindTag(const BaseObject& object, std::int32_t type);
// Gives `object` a new phong tag with the default settings, first among its tags, after removing every
// phong tag it had. Answers the new tag.
BaseTag* MakePhongTag(BaseObject& object);

}  // namespace host
