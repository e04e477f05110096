// The folded strips of a part swept a group at a time: the spines, widths and frames of many strips handed
// to the geometry library in one call (shapeworks::ArcSweeps), their grids written straight into the part's
// points. The points are those AppendGrid appends for each strip's ArcSweep in turn.
#pragma once

#include <cstdint>
#include <span>

#include "flower/builder/part_block.h"
#include "host/array.h"
#include "host/math.h"
#include "host/objects.h"

namespace verdanix::flower {

// The arguments of ArcSweep that the strips of a part share; their cross points are the part block's
// columns, their spine points its rows.
struct StripSweep {
  const host::FloatArray* profile = nullptr;
  double foldAngle = 0.0;
  double fadeStart = 0.0;
  double fadeEnd = 0.0;
  double tipFactor = 0.0;
  double sectionAngle = 0.0;
  double profileAmount = 0.0;
  bool centre = false;
};

// Appends the grids of frames.size() strips, strip i swept along the r_block.rows points from
// spines[i * rows] on with widths[i] and frames[i], as AppendGrid appends the ArcSweep of each strip in turn:
// up to the strip that would take the list past kMaxFlowerPoints, or that memory cannot hold, which is
// refused and marks the block as overflowed. Gives the number of strips AppendGrid would have been called
// for: all of them, or those up to the refused one.
std::size_t AppendStrips(const StripSweep& sweep, std::span<const host::Vector> spines, std::span<const double> widths,
                         std::span<const host::Matrix> frames, host::PointList& r_points, PartBlock& r_block);

}  // namespace verdanix::flower
