/*
 * Fills the memo's entries in two ways: Remember works out a single angle when it is asked for,
 * while Prepare gathers the missing angles of a run of places into blocks and works out a block at
 * a time. Both key an entry by the angle's bits, so later requests find either kind alike.
 */
#include "portable_math/portable_math.h"
#include "grass/builder/turn_memo.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "grass/builder/part_pattern.h"
#include "grass/builder/turn_lanes.h"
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

void TurnMemo::Prepare(std::span<const double> degrees, std::size_t firstPlace) {
  // Must come before the subtraction below, which is unsigned and would wrap for a place past the
  // end.
  if (firstPlace >= entries_.size()) return;
  const std::size_t count = std::min(degrees.size(), entries_.size() - firstPlace);
  TurnBlock block;
  std::size_t places[TURN_LANES];
  std::size_t used = 0;
  const auto flush = [&] {
    SinCosOfBlock(block, used);
    for (std::size_t l = 0; l < used; ++l) {
      Entry& entry = entries_[places[l]];
      entry.cosine = block.cosine[l];
      entry.sine = block.sine[l];
    }
    used = 0;
  };
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = entries_[firstPlace + i];
    if (Holds(entry, degrees[i])) continue;
    // The entry is marked as held before its cosine and sine exist; flush writes them through
    // `places`, and nothing reads the entry in between.
    entry.degreeBits = std::bit_cast<std::uint64_t>(degrees[i]);
    entry.made = true;
    block.radians[used] = shapeworks::DegreesToRadians(degrees[i]);
    places[used] = firstPlace + i;
    if (++used == TURN_LANES) flush();
  }
  // Without this, the entries of a last, partly filled block would be marked as held but keep
  // their former cosine and sine.
  if (used > 0) flush();
}

host::Matrix TurnMemo::UnrememberedTurnX(double degrees) { return RotationDegrees(CurlAxis::kX, degrees); }

host::Matrix TurnMemo::UnrememberedTurnY(double degrees) { return RotationYDegrees(degrees); }

}  // namespace verdanix::flower
