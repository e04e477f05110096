// How the seams of the builders call the host: the host offers one value per call; our stand-in also
// offers batched calls that give the same bits faster.
#pragma once

namespace verdanix {

enum class HostCalls {
  kBatched,          // the stand-in's batched calls
  kOneValuePerCall,  // all a host without the batched calls offers
};

// The seams: the noise (build_noise.h) and the curves' values (curve_values.h).
enum class HostSeam {
  kNoise,
  kCurves,
};

// Process-wide, seam by seam; batched until a port to a host without the batched calls sets
// kOneValuePerCall, as the tests do to compare the two. A noise object samples as its seam said when it
// was made.
void SetHostCalls(HostSeam seam, HostCalls calls);
HostCalls CurrentHostCalls(HostSeam seam);

}  // namespace verdanix
