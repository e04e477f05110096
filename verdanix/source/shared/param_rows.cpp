/*
 * Turns a count into text, picking the format by magnitude so 64 bytes suffice.
 */
#include "shared/param_rows.h"

#include <cmath>
#include <cstdio>

namespace verdanix {

std::string BudgetCountText(double value) {
  char text[64];
  std::snprintf(text, sizeof text, std::fabs(value) < 1e15 ? "%.0f" : "%.3g", value);
  return text;
}

}  // namespace verdanix
