// The cosines and sines of many angles side by side in vector lanes, bit for bit as portable::SinCos gives
// them one at a time. A flower part whose curls vary from instance to instance turns every spine point of
// every instance by an angle of its own, so its turns are worked out a block at a time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace verdanix::flower {

constexpr std::size_t kTurnLanes = 32;

struct TurnBlock {
  double radians[kTurnLanes];
  double cosine[kTurnLanes];
  double sine[kTurnLanes];
  // Nonzero where the angle needed the one-at-a-time path (a large or non-finite angle, or one whose short
  // reduction cancels); its cosine and sine are that path's all the same.
  std::uint64_t oneAtATime[kTurnLanes];
};

// Fills the cosine and sine of the first `used` (at most kTurnLanes) angles of `r_block`.
void SinCosOfBlock(TurnBlock& r_block, std::size_t used);

}  // namespace verdanix::flower
