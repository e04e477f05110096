// Texture coordinates of a mesh made of runs of identical instances (every instance of a run has the same
// corners), as one UVW tag. Where the stand-in offers the compact form of UVW tags (host/uvw_tag.h), the
// corners of every instance name the run's few shared values, 16 bytes a polygon instead of 96 written
// out; a host without it gets the plain entries. Readers see the same entries either way.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "host/uvw_tag.h"

namespace verdanix {

// How the seam makes its tags.
enum class HostUvwForm {
  kCompact,  // the stand-in's compact form, where every corner's w is +0
  kPlain,    // one entry per polygon, all a host without the compact form offers
};
// Process-wide: every tag made afterwards takes this form. Compact by default; a port to a host without
// the compact form sets kPlain, and tests compare the two.
void SetHostUvwForm(HostUvwForm form);
HostUvwForm CurrentHostUvwForm();

// One run: `instances` instances, each of the polygons whose entries `corners` holds.
struct RepeatedCorners {
  std::span<const host::UVWPolygon> corners;
  std::int64_t instances = 0;
};

// The tag of the runs one after the other; nullptr when the polygons pass an int32 count or the tag
// cannot be had (the caller then goes without texture coordinates).
std::unique_ptr<host::UVWTag> TagOfRepeatedCorners(std::span<const RepeatedCorners> runs);

}  // namespace verdanix
