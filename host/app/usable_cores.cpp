/*
 * Works out a thread count from the process's affinity and its CPU limit, with 0 standing for "no
 * limit" throughout.
 */
#include "usable_cores.h"

#include <algorithm>
#include <charconv>

#include "system_io.h"

namespace vxhost {

unsigned CoresOfCfsQuota(std::int64_t quota, std::int64_t period) {
  if (quota <= 0 || period <= 0) return 0;
  // The remainder is tested instead of adding period - 1 first, which could overflow for a huge
  // quota.
  const std::int64_t cores = quota / period + (quota % period != 0 ? 1 : 0);
  return static_cast<unsigned>(std::min<std::int64_t>(cores, UINT32_MAX));
}

unsigned CoresOfCpuMax(const std::string& text) {
  const std::size_t space = text.find(' ');
  if (space == std::string::npos) return 0;
  std::int64_t quota = 0;
  std::int64_t period = 0;
  const char* end = text.data() + text.size();
  const auto [quotaEnd, quotaError] = std::from_chars(text.data(), text.data() + space, quota);
  // The number must fill everything before the space, so "150x 100000" is refused too.
  if (quotaError != std::errc{} || quotaEnd != text.data() + space) return 0;  // "max"
  const auto [periodEnd, periodError] = std::from_chars(text.data() + space + 1, end, period);
  // A line end may follow the period.
  if (periodError != std::errc{} || (periodEnd != end && *periodEnd != '\n')) return 0;
  return CoresOfCfsQuota(quota, period);
}

unsigned UsableCores() {
  // An affinity count of 0 becomes 1, so a run has at least one thread.
  const unsigned cores = std::max(1u, CoresTheProcessMayRunOn());
  const unsigned limit = CoresOfCpuLimit();
  return limit == 0 ? cores : std::min(cores, limit);
}

}  // namespace vxhost
