#include "flower/builder/tube_runs.h"

#include <algorithm>
#include <new>

#include "host/allocator.h"

#include "shapeworks_client.h"

namespace verdanix::flower {
namespace {

// Tubes in a run, at most, and the grid points a run's sweep writes, at most (a run of large tubes is
// kept small enough to stay in the cache between the sweep and the copy).
constexpr std::int64_t kMaxRun = 64;
constexpr std::int64_t kRunPoints = 4096;

}  // namespace

TubeRuns::TubeRuns(const TubeShape& shape, host::PointList& r_points, PartBlock& r_block)
    : shape_(shape),
      points_(r_points),
      block_(r_block),
      spinePoints_(std::max(r_block.rows - 1, 0)),
      run_(static_cast<std::size_t>(
          std::clamp<std::int64_t>(kRunPoints / std::max<std::int64_t>(r_block.PointsPerInstance(), 1), 1, kMaxRun))) {
  spines_.resize(run_ * static_cast<std::size_t>(spinePoints_));
  grids_.resize(run_ * static_cast<std::size_t>(block_.PointsPerInstance()));
}

void TubeRuns::Add(std::span<const host::Vector> spine) {
  if (spine.size() != static_cast<std::size_t>(spinePoints_) || spinePoints_ == 0) return;
  std::copy(spine.begin(), spine.end(), spines_.begin() + static_cast<std::ptrdiff_t>(kept_ * spine.size()));
  if (++kept_ == run_) Flush();
}

void TubeRuns::Flush() {
  const std::size_t kept = kept_;
  kept_ = 0;
  const std::int64_t n = block_.PointsPerInstance();
  if (kept == 0 || n == 0 || block_.overflowed) return;
  const std::span<const host::Vector> spines = std::span(spines_).first(kept * static_cast<std::size_t>(spinePoints_));
  const std::span<host::Vector> grids = std::span(grids_).first(kept * static_cast<std::size_t>(n));
  if (!shapeworks::RingSweepsB(spines, spinePoints_, block_.columns, shape_.radius, shape_.taperAmount,
                               shape_.taperExponent, shape_.frameBlend, shape_.frameAngle, grids)) {
    return;
  }
  const std::int64_t at = PointCount(points_);
  const std::int64_t fit =
      std::min(static_cast<std::int64_t>(kept), std::max<std::int64_t>(kMaxFlowerPoints - at, 0) / n);
  if (fit < static_cast<std::int64_t>(kept)) block_.overflowed = true;
  if (fit == 0) return;
  try {
    // Grows by doubling, so that appending run after run stays linear.
    const auto end = static_cast<std::size_t>(at + fit * n);
    if (end > points_.capacity()) points_.reserve(std::max(end, 2 * points_.capacity()));
    points_.insert(points_.end(), grids.begin(), grids.begin() + fit * n);
  } catch (const std::bad_alloc&) {
    host::ReportAllocationFailure();
    block_.overflowed = true;
    return;
  }
  block_.instances += fit;
  block_.pointCount += fit * n;
}

}  // namespace verdanix::flower
