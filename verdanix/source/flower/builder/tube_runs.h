// The tubes of one part swept a run at a time: the spines of up to a run of tubes are kept as they are
// made, then swept by the library in one call and appended to the part's point list, instance after
// instance as AppendGrid appends them, so that the per-call work and the frames of many small tubes are
// shared.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "flower/builder/part_block.h"
#include "host/math.h"
#include "host/objects.h"

namespace verdanix::flower {

// The arguments of every tube of the part, as RingSweepB takes them.
struct TubeShape {
  double radius = 0.0;
  double taperAmount = 0.0;
  double taperExponent = 1.0;
  double frameBlend = 0.0;
  double frameAngle = 0.0;
};

class TubeRuns {
 public:
  // Tubes of `block.rows - 1` spine points and `block.columns` sides, appended to `r_points`.
  TubeRuns(const TubeShape& shape, host::PointList& r_points, PartBlock& r_block);

  // Keeps the spine of the next tube (of the block's spine points), sweeping the run once it is full.
  void Add(std::span<const host::Vector> spine);
  // Sweeps and appends the tubes still kept. A tube that would take the list past kMaxFlowerPoints, or
  // that memory cannot hold, is refused with those after it and marks the block as overflowed; a run the
  // library cannot sweep is not appended.
  void Flush();

 private:
  TubeShape shape_;
  host::PointList& points_;
  PartBlock& block_;
  std::int32_t spinePoints_;
  std::size_t run_;
  std::size_t kept_ = 0;
  std::vector<host::Vector> spines_;
  std::vector<host::Vector> grids_;
};

}  // namespace verdanix::flower
