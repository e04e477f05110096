// What the first phase of every generator's build shares: the document clock read once at the start of a
// build, the frame number of a time, and whether the geometry library the builders call is present.
#pragma once

#include <cstdint>

namespace verdanix {

// A document time as the host keeps it, a rational number.
struct FrameTime {
  double numerator = 0.0;
  double denominator = 1.0;
};

struct DocumentClock {
  double fps = 30.0;
  FrameTime current;
  FrameTime first;
  FrameTime last;
};

// The frame number of a time: floor(fps * numerator) / floor(denominator), truncated, saturated to the
// int32 range; a denominator below 1 counts as 1 and a non-finite quotient gives frame 0.
std::int32_t FrameNumber(double fps, const FrameTime& time);

// Whether the geometry library's function table is present. Without it every phase would read entries of
// empty results, so a build does nothing when this is false.
bool BuilderLibraryPresent();

}  // namespace verdanix
