// Making values of the host's custom data types by type id. A value can fail to be made (no memory, or
// a test forcing it); callers treat that as "the host cannot supply the value".
#pragma once

#include <cstdint>
#include <memory>

#include "host/custom_data.h"

namespace host {

// A fresh value of `typeId` (spline data, in/exclude list, bitmap-button record), or nullptr when the
// type is unknown or the value cannot be made.
std::unique_ptr<CustomData> AllocCustomData(std::int32_t typeId);

// Typed form of AllocCustomData.
template <typename T>
std::unique_ptr<T> AllocCustomDataOf() {
  std::unique_ptr<CustomData> value = AllocCustomData(T::kTypeId);
  return std::unique_ptr<T>(static_cast<T*>(value.release()));
}

// For tests: after `after` more values are made, the next `count` cannot be made (count 0 turns this off).
void FailNextCustomDataAllocations(int count, int after = 0);

}  // namespace host
