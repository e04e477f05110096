// The values a new scatter object starts with, as data in the order the initialiser writes them.
#pragma once

#include <cstdint>
#include <span>

#include "host/math.h"
#include "host/objects.h"

namespace verdanix {

enum class ScatterValueType : std::uint8_t { kBool, kInt32, kFloat, kVector };

struct ScatterDefault {
  std::int32_t id;
  ScatterValueType type;
  // A number or switch (1 or 0) in x; a vector in x, y and z.
  host::Vector value;
};

// The 88 values, the version stamp first, in write order.
std::span<const ScatterDefault> ScatterDefaults();

// Writes every value of ScatterDefaults into the object's container, in order.
void WriteScatterDefaults(host::BaseObject& op);

}  // namespace verdanix
