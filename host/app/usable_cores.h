// The cores a run may use: those the process may run on, fewer where its control group's CPU limit
// allows fewer.
#pragma once

#include <cstdint>
#include <string>

namespace vxhost {

// The cores a cgroup v2 `cpu.max` allows ("150000 100000": 2, a quota over its period rounded up); 0 for
// "max" (no limit) or text that is no limit.
unsigned CoresOfCpuMax(const std::string& text);
// The cores a cgroup v1 quota and period in microseconds allow, rounded up; 0 for a quota of -1 (no
// limit) or values that are no limit.
unsigned CoresOfCfsQuota(std::int64_t quota, std::int64_t period);

// The threads a run starts by default: the cores of its affinity, or the fewer that its control group's
// CPU limit allows; at least 1.
unsigned UsableCores();

}  // namespace vxhost
