// The holds a number meets before it becomes a parameter's value, whoever writes it (a scene, a preset
// file): a number at all, within the limits its description declares, and for a cycle one of its entries.
#pragma once

#include <optional>
#include <string>

#include "host/description.h"

namespace host {

struct DeclaredLimits {
  std::optional<double> min;
  std::optional<double> max;
};

// The limits `entry` declares; a limit that is absent or not a number is no limit.
DeclaredLimits LimitsOf(const DescEntry& entry);

// The limits as a message shows them: "0 .. 10", "-inf .. 5".
std::string LimitsText(const DeclaredLimits& limits);

// A number as a message shows it: the shortest text that reads back as the same double ("10.5", "1e+300"),
// and a whole number without a fraction ("2147483647").
std::string ShownNumber(double value);

// Why `value` cannot be the value of `entry` ("is not a number", "is outside the limits 0 .. 10",
// "is not one of the entries (1, 2)"), or nothing when it meets every hold. The value is compared with the
// limits after both are rounded by `round` (the identity for a value held in double precision).
std::optional<std::string> HoldRefusal(const DescEntry& entry, double value, double (*round)(double) = nullptr);

}  // namespace host
