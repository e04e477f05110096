// Reading whole numbers from scene JSON without wrapping: a number outside the range asked for is
// refused, however large it was written.
#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

namespace vxhost {

// True, with the value in `out`, when `value` is a whole number from `min` to `max`.
inline bool WholeNumberIn(const nlohmann::json& value, std::int64_t min, std::int64_t max, std::int64_t& out) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
    out = static_cast<std::int64_t>(number);
  } else if (value.is_number_integer()) {
    out = value.get<std::int64_t>();
  } else {
    return false;
  }
  return out >= min && out <= max;
}

// "a whole number from MIN to MAX", for messages.
inline std::string WholeNumberRange(std::int64_t min, std::int64_t max) {
  return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

}  // namespace vxhost
