// Rotations about x (or about y) remembered by place. The strips of a flower part turn their spine points by angles
// that repeat from flower to flower (a filament's curl depends on its number alone), so a part keeps the
// cosine and sine of the last angle asked for at each place (instance number and spine point) and answers
// the same angle again without recomputing; angles are compared bit for bit. A remembered turn is answered
// inline, so that the caller's products take its cosine and sine from registers rather than from a matrix
// written out and read back.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "host/math.h"

namespace verdanix::flower {

class TurnMemo {
 public:
  // Room for `places` places; a memo of more than MAX_PLACES keeps none and computes every turn.
  explicit TurnMemo(std::size_t places);

  // RotationDegrees(CurlAxis::kX, degrees), remembered at `place`.
  host::Matrix TurnX(double degrees, std::size_t place) {
    const Entry* entry = Remembered(degrees, place);
    return entry != nullptr ? host::RotXCosSin(entry->cosine, entry->sine) : UnrememberedTurnX(degrees);
  }
  // RotationYDegrees(degrees), remembered at `place` (a memo whose places all turn about y).
  host::Matrix TurnY(double degrees, std::size_t place) {
    const Entry* entry = Remembered(degrees, place);
    return entry != nullptr ? host::RotYCosSin(entry->cosine, entry->sine) : UnrememberedTurnY(degrees);
  }

  // Makes the places from `firstPlace` on hold the turns by `degrees` (one place an angle), the angles
  // not yet held worked out side by side in vector lanes; TurnX and TurnY then answer them from the memo.
  // Places beyond the memo are left to be worked out when asked.
  void Prepare(std::span<const double> degrees, std::size_t firstPlace);

  static constexpr std::size_t MAX_PLACES = 1 << 16;

 private:
  struct Entry {
    std::uint64_t degreeBits = 0;
    bool made = false;
    double cosine = 1.0;
    double sine = 0.0;
  };
  // The entry of `place` holding the cosine and sine of `degrees`, or nullptr for a place beyond the memo.
  const Entry* Remembered(double degrees, std::size_t place) {
    if (place >= entries_.size()) return nullptr;
    Entry& entry = entries_[place];
    if (!Holds(entry, degrees)) Remember(degrees, entry);
    return &entry;
  }
  static bool Holds(const Entry& entry, double degrees) {
    return entry.made && entry.degreeBits == std::bit_cast<std::uint64_t>(degrees);
  }
  // Makes `r_entry` hold the cosine and sine of `degrees`.
  static void Remember(double degrees, Entry& r_entry);
  static host::Matrix UnrememberedTurnX(double degrees);
  static host::Matrix UnrememberedTurnY(double degrees);

  std::vector<Entry> entries_;
};

}  // namespace verdanix::flower
