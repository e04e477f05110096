/*
 * Appends a group of folded strips to a part's point list with a single library sweep.
 * AppendStrips first works out how many whole strips the remaining room holds, then grows the list
 * and lets ArcSweeps write the grids into the new tail. Only after that does it raise the block's
 * counts. If the library declines the group, the list is cut back and AppendOneByOne sweeps the
 * same strips through one reused spine array.
 */
#include "flower/builder/strip_sweeps.h"

#include <algorithm>
#include <new>

#include "host/allocator.h"

#include "shapeworks_client.h"

namespace verdanix::flower {
namespace {

// The strips appended one at a time, each through its own ArcSweep: for a library that cannot sweep the
// group in one call.
std::size_t AppendOneByOne(const StripSweep& sweep, std::span<const host::Vector> spines,
                           std::span<const double> widths, std::span<const host::Matrix> frames,
                           host::PointList& r_points, PartBlock& r_block) {
  const auto rows = static_cast<std::size_t>(r_block.rows);
  host::VectorArray spine;
  // Without a spine array the first strip already fails, so the answer is 1: one strip tried, none
  // appended.
  if (!spine.Resize(r_block.rows)) {
    r_block.overflowed = true;
    return 1;
  }
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // Spines lie end to end, so with 4 rows strip 2 starts at point 8.
    std::copy_n(spines.begin() + static_cast<std::ptrdiff_t>(i * rows), rows, spine.Span().begin());
    AppendGrid(shapeworks::ArcSweep(spine, r_block.columns, widths[i], *sweep.profile, sweep.foldAngle,
                                    sweep.fadeStart, sweep.fadeEnd, sweep.tipFactor, frames[i], sweep.sectionAngle,
                                    sweep.profileAmount, sweep.centre),
               r_points, r_block);
    // The refused strip counts as tried, hence i + 1.
    if (r_block.overflowed) return i + 1;
  }
  return frames.size();
}

}  // namespace

std::size_t AppendStrips(const StripSweep& sweep, std::span<const host::Vector> spines, std::span<const double> widths,
                         std::span<const host::Matrix> frames, host::PointList& r_points, PartBlock& r_block) {
  const std::size_t count = frames.size();
  const std::int64_t n = r_block.PointsPerInstance();
  // Strips of fewer than two spine points, or of no cross points, have no grid: AppendGrid passes them over.
  if (count == 0 || r_block.rows < 2 || r_block.columns < 1) return count;
  const std::int64_t at = PointCount(r_points);
  // The lower bound of 0 covers a list already past the limit, where the quotient could be
  // negative.
  const std::size_t fit = static_cast<std::size_t>(
      std::clamp<std::int64_t>((kMaxFlowerPoints - at) / n, 0, static_cast<std::int64_t>(count)));
  // The first strip that does not fit is counted too. With room for 250 points, 100 points a strip
  // and 5 strips, fit is 2 and taken is 3.
  const std::size_t taken = fit < count ? fit + 1 : count;
  if (fit == 0) {
    r_block.overflowed = true;
    return taken;
  }
  const auto rows = static_cast<std::size_t>(r_block.rows);
  const std::int64_t end = at + static_cast<std::int64_t>(fit) * n;
  try {
    // Grows by doubling, so that appending group after group stays linear.
    if (static_cast<std::size_t>(end) > r_points.capacity()) {
      r_points.reserve(std::max(static_cast<std::size_t>(end), 2 * r_points.capacity()));
    }
    host::ResizeForOverwrite(r_points, static_cast<std::size_t>(end));  // ArcSweeps writes every point
  } catch (const std::bad_alloc&) {
    host::ReportAllocationFailure();
    r_block.overflowed = true;
    return 1;
  }
  const shapeworks::ArcStripArguments shared{r_block.columns, r_block.rows,      sweep.profile,
                                             sweep.foldAngle, sweep.fadeStart,   sweep.fadeEnd,
                                             sweep.tipFactor, sweep.sectionAngle, sweep.profileAmount,
                                             sweep.centre};
  // The write position is taken after the resize, because growing the list may move its points.
  if (!shapeworks::ArcSweeps(shared, spines.first(fit * rows), widths.first(fit), frames.first(fit),
                             r_points.data() + at)) {
    // The unfilled tail must go before the strips are appended singly, or they would land behind
    // it. The block's counts are still untouched here.
    r_points.resize(static_cast<std::size_t>(at));
    return AppendOneByOne(sweep, spines, widths, frames, r_points, r_block);
  }
  r_block.instances += static_cast<std::int64_t>(fit);
  r_block.pointCount += static_cast<std::int64_t>(fit) * n;
  if (fit < count) r_block.overflowed = true;
  return taken;
}

}  // namespace verdanix::flower
