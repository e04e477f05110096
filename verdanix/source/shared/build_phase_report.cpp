/*
 * Turns a build's share into a whole percentage, cutting fractions off, so 0.999 reports 99.
 */
#include "shared/build_phase_report.h"

#include <algorithm>

#include "host/build_progress.h"

namespace verdanix {

void ReportBuildPhase(std::string_view phase, double share) {
  host::ReportBuildPhase(phase, static_cast<int>(100.0 * std::clamp(share, 0.0, 1.0)));
}

}  // namespace verdanix
