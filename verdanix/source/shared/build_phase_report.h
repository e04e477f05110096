// The builders' one way to tell the host which phase a long build begins and how far the whole build is.
// The progress channel (`host/build_progress.h`) is an extension of our stand-in host, not something the
// real host offers; a port to a host without it leaves this report empty and the builds are unchanged.
#pragma once

#include <string_view>

namespace verdanix {

// `share` of the whole build done, held to 0..1 and shown as a percentage.
void ReportBuildPhase(std::string_view phase, double share);

}  // namespace verdanix
