/*
 * Computes the cosine and sine of angles given in degrees and stores them by place, so that an
 * equal angle at the same place is answered from the entry. Single requests go through Remember.
 * Requests made ahead collect in a block that FinishAsking works out together, filling both the
 * answers and the entries.
 */
#include "portable_math/portable_math.h"
#include "flower/builder/turn_memo.h"

#include <bit>
#include <cmath>

#include "flower/builder/part_pattern.h"
#include "shapeworks_client.h"

namespace verdanix::flower {

TurnMemo::TurnMemo(std::size_t places) : entries_(places <= kMaxPlaces ? places : 0) {}

void TurnMemo::Remember(double degrees, Entry& r_entry) {
  // As RotationDegrees and RotationYDegrees turn: host::RotX or RotY of the angle in radians.
  const double radians = shapeworks::DegreesToRadians(degrees);
  const portable::SineCosine turn = portable::SinCos(radians);
  r_entry.cosine = turn.cosine;
  r_entry.sine = turn.sine;
  r_entry.degreeBits = std::bit_cast<std::uint64_t>(degrees);
  r_entry.made = true;
}

void TurnMemo::AskAhead(double degrees, std::size_t place) {
  if (place < entries_.size() && Holds(entries_[place], degrees)) {
    asked_.push_back({entries_[place].cosine, entries_[place].sine});
    return;
  }
  pending_.radians[pendingCount_] = shapeworks::DegreesToRadians(degrees);
  // The answer's slot is reserved now and filled later, which keeps answers in asking order even
  // when hits and misses alternate. A miss after five requests gets number 5.
  pendingAsked_[pendingCount_] = asked_.size();
  pendingPlaces_[pendingCount_] = place;
  pendingDegrees_[pendingCount_] = degrees;
  asked_.push_back({});
  if (++pendingCount_ == kTurnLanes) FinishAsking();
}

void TurnMemo::FinishAsking() {
  SinCosOfBlock(pending_, pendingCount_);
  // The loop follows asking order, so if a block holds two angles for one place, the later one
  // stays remembered.
  for (std::size_t l = 0; l < pendingCount_; ++l) {
    asked_[pendingAsked_[l]] = {pending_.cosine[l], pending_.sine[l]};
    if (pendingPlaces_[l] >= entries_.size()) continue;
    Entry& entry = entries_[pendingPlaces_[l]];
    entry.cosine = pending_.cosine[l];
    entry.sine = pending_.sine[l];
    entry.degreeBits = std::bit_cast<std::uint64_t>(pendingDegrees_[l]);
    entry.made = true;
  }
  pendingCount_ = 0;
}

host::Matrix TurnMemo::UnrememberedTurnX(double degrees) { return RotationDegrees(CurlAxis::kX, degrees); }

host::Matrix TurnMemo::UnrememberedTurnY(double degrees) { return RotationYDegrees(degrees); }

}  // namespace verdanix::flower
