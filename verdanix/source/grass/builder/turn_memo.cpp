#include "portable_math/portable_math.h"
#include "grass/builder/turn_memo.h"

#include <bit>
#include <cmath>

#include "grass/builder/part_pattern.h"
#include "shapeworks_client.h"

namespace verdanix::flower {

TurnMemo::TurnMemo(std::size_t places) : entries_(places <= MAX_PLACES ? places : 0) {}

void TurnMemo::Remember(double degrees, Entry& r_entry) {
  // As RotationDegrees and RotationYDegrees turn: host::RotX or RotY of the angle in radians.
  const double radians = shapeworks::DegreesToRadians(degrees);
  const portable::SineCosine turn = portable::SinCos(radians);
  r_entry.cosine = turn.cosine;
  r_entry.sine = turn.sine;
  r_entry.degreeBits = std::bit_cast<std::uint64_t>(degrees);
  r_entry.made = true;
}

host::Matrix TurnMemo::UnrememberedTurnX(double degrees) { return RotationDegrees(CurlAxis::kX, degrees); }

host::Matrix TurnMemo::UnrememberedTurnY(double degrees) { return RotationYDegrees(degrees); }

}  // namespace verdanix::flower
