#include "portable_math/portable_math.h"
#include "grass/builder/turn_memo.h"

#include <bit>
#include <cmath>

#include "grass/builder/part_pattern.h"
#include "shapeworks_client.h"

namespace verdanix::flower {

TurnMemo::TurnMemo(std::size_t places) : entries_(places <= MAX_PLACES ? places : 0) {}

const TurnMemo::Entry* TurnMemo::Remembered(double degrees, std::size_t place) {
  if (place >= entries_.size()) return nullptr;
  Entry& entry = entries_[place];
  const auto bits = std::bit_cast<std::uint64_t>(degrees);
  if (!entry.made || entry.degreeBits != bits) {
    // As RotationDegrees and RotationYDegrees turn: host::RotX or RotY of the angle in radians.
    const double radians = shapeworks::DegreesToRadians(degrees);
    const portable::SineCosine turn = portable::SinCos(radians);
    entry.cosine = turn.cosine;
    entry.sine = turn.sine;
    entry.degreeBits = bits;
    entry.made = true;
  }
  return &entry;
}

host::Matrix TurnMemo::TurnX(double degrees, std::size_t place) {
  const Entry* entry = Remembered(degrees, place);
  return entry != nullptr ? host::RotXCosSin(entry->cosine, entry->sine) : RotationDegrees(CurlAxis::kX, degrees);
}

host::Matrix TurnMemo::TurnY(double degrees, std::size_t place) {
  const Entry* entry = Remembered(degrees, place);
  return entry != nullptr ? host::RotYCosSin(entry->cosine, entry->sine) : RotationYDegrees(degrees);
}

}  // namespace verdanix::flower
