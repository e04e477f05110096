// The rotation chain of the leaf frames, run for a chunk of leaves side by side: every leaf frame starts
// from its own frame and turns about its own axes by the same sequence of axes, each leaf by its own
// angles. Each leaf's product is exactly F * R1 * R2 * ... with host::Matrix's operator*, left to right,
// so a frame has the same bits as one built alone; many leaves in the vector lanes hide the latency of
// the chain.
#pragma once

#include <cstdint>

#include "host/math.h"

namespace verdanix {

// The turns every leaf frame takes, in order.
constexpr std::int32_t kLeafTurnCount = 9;
// Leaves whose frames are built together.
constexpr std::int32_t kLeafFrameLanes = 256;

// The frames of a chunk of leaves, one lane per leaf, each matrix component by component (offset, x, y and
// z axis; x, y, z of each): the starting frames and the cosine and sine of every turn going in, the
// turned frames coming out.
struct LeafFrameLanes {
  static constexpr int kComponents = 12;
  alignas(64) double start[kComponents][kLeafFrameLanes];
  alignas(64) double cosine[kLeafTurnCount][kLeafFrameLanes];
  alignas(64) double sine[kLeafTurnCount][kLeafFrameLanes];
  alignas(64) double frame[kComponents][kLeafFrameLanes];

  void SetStart(std::int32_t lane, const host::Matrix& m);
  void SetTurn(std::int32_t turn, std::int32_t lane, double c, double s) {
    cosine[turn][lane] = c;
    sine[turn][lane] = s;
  }
  // The turned frame of `lane`.
  host::Matrix Frame(std::int32_t lane) const;
};

// The two turn sequences: alternate leaves turn about Y, Y, Z, X, Y, then the wind's X, Z, X, Z; spiral
// leaves about Y, X, Y, Z, Y, then the same four.
enum class LeafTurnOrder { ALTERNATE, SPIRAL };

// frame(l) = start(l) * R(turn 0) * ... * R(turn 8) for the first `count` lanes, R about the order's axes.
// Runs eight lanes at a time where lanes::Runs(lanes::kEight); the frames are the same either way.
void TurnLeafFrames(LeafTurnOrder order, std::int32_t count, LeafFrameLanes& r_lanes);

}  // namespace verdanix
