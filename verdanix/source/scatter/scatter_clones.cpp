#include "scatter/scatter_clones.h"

namespace verdanix {

bool ScatterClones::Append(const host::Matrix& matrix, std::int32_t child, const host::Vector& colour) {
  const std::int64_t n = matrices.Count();
  // Room in all three first: the arrays never fall out of step.
  const auto roomFor = [n](auto& array) { return n < array.Capacity() || array.Reserve(n == 0 ? 8 : n * 2); };
  if (!roomFor(matrices) || !roomFor(childIndex) || !roomFor(colours)) return false;
  matrices.Append(matrix);
  childIndex.Append(child);
  colours.Append(colour);
  return true;
}

bool ScatterClones::Reserve(std::int64_t more) {
  const std::int64_t room = Count() + more;
  return matrices.Reserve(room) && childIndex.Reserve(room) && colours.Reserve(room);
}

}  // namespace verdanix
