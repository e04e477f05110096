/*
 * Turns document times into frame numbers and probes for the geometry library.
 */
#include "shared/build_start.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "shapeworks_client.h"

namespace verdanix {

std::int32_t FrameNumber(double fps, const FrameTime& time) {
  const double denominator = std::max(1.0, std::floor(time.denominator));
  // At 30 fps, 5/2 gives floor(150) / 2 = frame 75.
  const double frame = std::trunc(std::floor(fps * time.numerator) / denominator);
  // This test must precede the clamp, which passes NaN through to a cast that is undefined for it.
  if (!std::isfinite(frame)) return 0;
  constexpr double lo = std::numeric_limits<std::int32_t>::min();
  constexpr double hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(frame, lo, hi));
}

bool BuilderLibraryPresent() {
  return shapeworks::GetShapeworksTable(
             static_cast<std::int32_t>(offsetof(shapeworks::ShapeworksLib, Lerp))) != nullptr;
}

}  // namespace verdanix
