/*
 * Multiplies each leaf's start frame by its nine rotations. TurnLeafFrames chooses between the
 * eight-lane and the plain build of TurnInOrder, which chooses the axis sequence; TurnAll then
 * reads, turns and writes one lane after another. The starts and all turns of the first `count`
 * lanes must be set beforehand.
 */
#include "tree/builder/leaf_frame_turns.h"

#include "host/lanes/compiled_for.h"
#include "host/lanes/processor.h"

namespace verdanix {
namespace {

enum class Axis { X, Y, Z };

// The axis is a template argument, so the lane loop has no branch on it.
template <Axis AXIS>
[[gnu::always_inline]] inline host::Matrix Turn(double c, double s) {
  if constexpr (AXIS == Axis::X) return host::RotXCosSin(c, s);
  if constexpr (AXIS == Axis::Y) return host::RotYCosSin(c, s);
  return host::RotZCosSin(c, s);
}

using Components = double[LeafFrameLanes::kComponents][kLeafFrameLanes];

[[gnu::always_inline]] inline host::Matrix Read(const Components& m, std::int32_t l) {
  return {{m[0][l], m[1][l], m[2][l]}, {m[3][l], m[4][l], m[5][l]}, {m[6][l], m[7][l], m[8][l]}, {m[9][l], m[10][l], m[11][l]}};
}

[[gnu::always_inline]] inline void Write(const host::Matrix& frame, std::int32_t l, Components& r_m) {
  // This order must match Read: vector v fills components 3v to 3v + 2, so the z of `yAxis` (v =
  // 2) is component 8.
  const host::Vector* vectors[] = {&frame.offset, &frame.xAxis, &frame.yAxis, &frame.zAxis};
  for (int v = 0; v < 4; ++v) {
    r_m[3 * v][l] = vectors[v]->x;
    r_m[3 * v + 1][l] = vectors[v]->y;
    r_m[3 * v + 2][l] = vectors[v]->z;
  }
}

// Every lane's chain: its start frame times every turn, in order. The lanes are independent, so the loop
// runs as many of them at once as the vectors hold.
template <Axis... AXES>
[[gnu::always_inline]] inline void TurnAll(std::int32_t count, LeafFrameLanes& r_lanes) {
  // A shorter list would leave turns out, and a longer one would read past the cosine and sine
  // arrays.
  static_assert(sizeof...(AXES) == kLeafTurnCount);
  for (std::int32_t l = 0; l < count; ++l) {
    // The fold below runs left to right and `turn` advances with it, pairing each axis with its
    // own angle.
    host::Matrix frame = Read(r_lanes.start, l);
    std::int32_t turn = 0;
    ((frame = frame * Turn<AXES>(r_lanes.cosine[turn][l], r_lanes.sine[turn][l]), ++turn), ...);
    Write(frame, l, r_lanes.frame);
  }
}

[[gnu::always_inline]] inline void TurnInOrder(LeafTurnOrder order, std::int32_t count, LeafFrameLanes& r_lanes) {
  using enum Axis;
  if (order == LeafTurnOrder::ALTERNATE) {
    TurnAll<Y, Y, Z, X, Y, X, Z, X, Z>(count, r_lanes);
  } else {
    TurnAll<Y, X, Y, Z, Y, X, Z, X, Z>(count, r_lanes);
  }
}

}  // namespace

void LeafFrameLanes::SetStart(std::int32_t lane, const host::Matrix& m) { Write(m, lane, start); }

host::Matrix LeafFrameLanes::Frame(std::int32_t lane) const { return Read(frame, lane); }

void TurnLeafFrames(LeafTurnOrder order, std::int32_t count, LeafFrameLanes& r_lanes) {
  // Eight leaves an instruction where the processor has eight lanes.
  if (host::lanes::Runs(host::lanes::kEight)) {
    host::lanes::CompiledForEight<TurnInOrder>(order, count, r_lanes);
  } else {
    TurnInOrder(order, count, r_lanes);
  }
}

}  // namespace verdanix
