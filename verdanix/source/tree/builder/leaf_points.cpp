/*
 * Transforms the template grid once per leaf into a staging buffer and moves full batches into the
 * object's point list. Finish must be called last, as it writes the final batch before giving the
 * extents.
 */
#include "tree/builder/leaf_points.h"

#include <algorithm>
#include <limits>

#include "shared/staged_append.h"
#include "tree/builder/trunk_mesh.h"

namespace verdanix {

LeafPointWriter::LeafPointWriter(std::span<const host::Vector> grid, std::int32_t cols, double scale,
                                 ObjectPointList& r_points)
    : points_(r_points), grid_(grid.begin(), grid.end()), cols_(cols), scale_(scale) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  min_ = {kInf, kInf, kInf};
  max_ = {-kInf, -kInf, -kInf};
  // Counts an empty grid as one point, to avoid dividing by zero below.
  const std::size_t leafPoints = std::max<std::size_t>(grid_.size(), 1);
  // A whole number of leaves, at least one: a capacity of 1000 with 30 points per leaf gives 33
  // leaves, or 990 points.
  stage_.resize(std::max<std::size_t>(StagedAppend<host::Vector>::kCapacity / leafPoints, 1) * leafPoints);
}

void LeafPointWriter::AppendLeaf(const host::Matrix& frame, double size, const host::Vector& anchor,
                                 std::span<const host::Vector> rowNoise) {
  if (grid_.empty()) return;
  // Flushing before the leaf is written keeps it whole within the stage.
  if (staged_ + grid_.size() > stage_.size()) Flush();
  host::Vector* out = stage_.data() + staged_;
  staged_ += grid_.size();
  const host::Vector* gridPoint = grid_.data();
  const std::size_t rows = grid_.size() / static_cast<std::size_t>(cols_ + 1);
  for (std::size_t row = 0; row < rows; ++row) {
    for (std::int32_t col = 0; col <= cols_; ++col) {
      const host::Vector p = frame * (*gridPoint++ * size) + anchor;
      *out++ = (p + rowNoise[row]) * scale_;
    }
  }
}

void LeafPointWriter::Flush() {
  for (std::size_t i = 0; i < staged_; ++i) ExtendExtents(stage_[i], min_, max_);
  points_.insert(points_.end(), stage_.begin(), stage_.begin() + static_cast<std::ptrdiff_t>(staged_));
  staged_ = 0;
}

void LeafPointWriter::Finish(host::Vector& r_min, host::Vector& r_max) {
  if (staged_ > 0) Flush();
  r_min = min_;
  r_max = max_;
}

}  // namespace verdanix
