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
#include <vector>

#include "flower/builder/turn_lanes.h"
#include "host/math.h"

namespace verdanix::flower {

class TurnMemo {
 public:
  // Room for `places` places; a memo of more than kMaxPlaces keeps none and computes every turn.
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

  // Turns asked for ahead, for a part about to take many turns whose angles vary from instance to instance
  // and so miss the memo: StartAsking, AskAhead for each turn (the n-th asked since StartAsking is then
  // AskedTurnX(n)), FinishAsking. Turns the memo holds are taken from it; the rest are worked out side by
  // side in vector lanes, a block at a time, and remembered (places beyond the memo only worked out).
  void StartAsking() { asked_.clear(); }
  void AskAhead(double degrees, std::size_t place);
  // Works out the turns asked for and not yet worked out (AskAhead does so itself for each full block).
  void FinishAsking();
  // The n-th turn asked for ahead, as TurnX (or TurnY) of its angle and place gives it.
  host::Matrix AskedTurnX(std::size_t n) const { return host::RotXCosSin(asked_[n].cosine, asked_[n].sine); }
  host::Matrix AskedTurnY(std::size_t n) const { return host::RotYCosSin(asked_[n].cosine, asked_[n].sine); }

  static constexpr std::size_t kMaxPlaces = 1 << 16;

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

  struct CosineSine {
    double cosine;
    double sine;
  };

  std::vector<Entry> entries_;
  // The turns asked for ahead, in the order asked.
  std::vector<CosineSine> asked_;
  // The asked turns not yet worked out: their angles in radians in the block; beside it their numbers among
  // the asked, their places and their angles in degrees. An entry is written only once its turn is worked
  // out, so it always holds the turn of its angle.
  TurnBlock pending_;
  std::size_t pendingAsked_[kTurnLanes];
  std::size_t pendingPlaces_[kTurnLanes];
  double pendingDegrees_[kTurnLanes];
  std::size_t pendingCount_ = 0;
};

}  // namespace verdanix::flower
