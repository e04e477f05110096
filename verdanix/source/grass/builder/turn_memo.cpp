#include "portable_math/portable_math.h"
#include "grass/builder/turn_memo.h"

#include <bit>
#include <cmath>

#include "grass/builder/part_pattern.h"
#include "shapeworks_client.h"

namespace verdanix::flower {

TurnMemo::TurnMemo(std::size_t places) : entries_(places <= MAX_PLACES ? places : 0) {}

host::Matrix TurnMemo::TurnX(double degrees, std::size_t place) {
  if (place >= entries_.size()) return RotationDegrees(CurlAxis::kX, degrees);
  Entry& entry = entries_[place];
  const auto bits = std::bit_cast<std::uint64_t>(degrees);
  if (!entry.made || entry.degreeBits != bits) {
    // As RotationDegrees turns: host::RotX of the angle in radians.
    const double radians = shapeworks::DegreesToRadians(degrees);
    const portable::SineCosine turn = portable::SinCos(radians);
    entry.cosine = turn.cosine;
    entry.sine = turn.sine;
    entry.degreeBits = bits;
    entry.made = true;
  }
  return host::RotXCosSin(entry.cosine, entry.sine);
}

}  // namespace verdanix::flower
