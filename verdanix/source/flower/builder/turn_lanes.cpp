#include "flower/builder/turn_lanes.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "host/lanes/compiled_for.h"
#include "portable_math/portable_math.h"
#include "portable_math/sine_cosine_steps.h"

namespace verdanix::flower {
namespace {

namespace steps = portable::sine_cosine;

// `value` where `condition` holds, else `otherwise`, by the bits.
[[gnu::always_inline]] inline std::uint64_t Choose(bool condition, std::uint64_t value, std::uint64_t otherwise) {
  const std::uint64_t mask = condition ? ~std::uint64_t{0} : 0;
  return (value & mask) | (otherwise & ~mask);
}

// SinCos's steps for an angle of moderate size in every lane: the short reduction, both remainders'
// series, and the quadrant's swap and signs by bit masks rather than a branch. Angles below the
// thresholds where the sine is the angle and the cosine one take those values as SinCos does.
[[gnu::always_inline]] inline void SinCosInLanes(TurnBlock& r_block, std::size_t used) {
  for (std::size_t l = 0; l < used; ++l) {
    const double x = r_block.radians[l];
    const double ax = std::fabs(x);
    const steps::ShortQuarterTurns q = steps::ReduceShort(x);
    const std::uint64_t s = std::bit_cast<std::uint64_t>(steps::SineOfRemainder(q.remainder));
    const std::uint64_t c = std::bit_cast<std::uint64_t>(steps::CosineOfRemainder(q.remainder));
    const bool odd = (q.quadrant & 1u) != 0;
    // Quadrants 1 and 3 swap sine and cosine; the sine is negative in 2 and 3, the cosine in 1 and 2.
    const std::uint64_t sine = Choose(odd, c, s) ^ ((q.quadrant >> 1) << 63);
    const std::uint64_t cosine = Choose(odd, s, c) ^ ((((q.quadrant + 1u) >> 1) & 1u) << 63);
    r_block.sine[l] = std::bit_cast<double>(Choose(ax < steps::kSineIsArgument, std::bit_cast<std::uint64_t>(x), sine));
    r_block.cosine[l] =
        std::bit_cast<double>(Choose(ax < steps::kCosineIsOne, std::bit_cast<std::uint64_t>(1.0), cosine));
    r_block.oneAtATime[l] = steps::ShortReductionHolds(x, q) ? 0u : 1u;
  }
}

}  // namespace

void SinCosOfBlock(TurnBlock& r_block, std::size_t used) {
  host::lanes::CompiledForWidest<SinCosInLanes>(r_block, used);
  for (std::size_t l = 0; l < used; ++l) {
    if (r_block.oneAtATime[l] == 0) continue;
    const portable::SineCosine turn = portable::SinCos(r_block.radians[l]);
    r_block.cosine[l] = turn.cosine;
    r_block.sine[l] = turn.sine;
  }
}

}  // namespace verdanix::flower
