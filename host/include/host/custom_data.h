// Values of custom data types (spline curves, in/exclude lists, bitmap-button records) that a container
// can hold. The container owns its own copy; writers keep and free theirs.
#pragma once

#include <cstdint>
#include <memory>

namespace host {

class CustomData {
 public:
  virtual ~CustomData() = default;
  // The host data type id, such as the spline data type.
  virtual std::int32_t TypeId() const = 0;
  virtual std::unique_ptr<CustomData> Clone() const = 0;
  // Same type and same content.
  virtual bool Equals(const CustomData& other) const = 0;
};

}  // namespace host
