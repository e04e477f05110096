#include "flower/builder/turn_lanes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "flower/builder/part_pattern.h"
#include "flower/builder/turn_memo.h"
#include "lane_widths.h"
#include "portable_math/portable_math.h"
#include "verdanix/flower/builder/flower_builder_fixture.h"

namespace verdanix::flower {
namespace {

using testing::FlowerBuilderTest;

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// Angles for every path of SinCos: zeros, the two thresholds below which the sine is the angle and the
// cosine one (and between them), every quadrant either side of zero, a multiple of a quarter turn whose
// reduction cancels, the largest angles of the short reduction and beyond it, and values not finite.
std::vector<double> AnglesOfEveryPath() {
  const double halfPi = 1.5707963267948966;
  std::vector<double> angles = {0.0,
                                -0.0,
                                0x1p-30,
                                -0x1.fffffffffffffp-28,
                                0x1p-27,
                                -0x1.8p-27,
                                0x1p-26,
                                -0x1.0000000000001p-26,
                                0.5,
                                -0.75,
                                halfPi,
                                -halfPi,
                                2.0,
                                -3.0,
                                3.141592653589793,
                                4.5,
                                -5.0,
                                6.283185307179586,
                                100.0 * halfPi,
                                355.0,
                                -1.0e5,
                                0x1.fffffffffffffp18,
                                0x1p19,
                                -0x1p19,
                                1.0e22,
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::nan(""),
                                std::numeric_limits<double>::denorm_min(),
                                -std::numeric_limits<double>::max()};
  // A spread of ordinary curl angles in degrees, as the flower parts turn by.
  for (int d = -1080; d <= 1080; d += 37) angles.push_back(static_cast<double>(d) * 0.017453292519943295);
  return angles;
}

// Angles worked out a block at a time give SinCos's bits at every lane width, in full blocks and in a
// block's first few lanes.
TEST_F(FlowerBuilderTest, TurnBlocksGiveTheBitsOfSinCosAtEveryLaneWidth) {
  const std::vector<double> angles = AnglesOfEveryPath();
  for (const int width : vxtest::kLaneWidths) {
    const vxtest::LanesAtMost cap(width);
    for (const std::size_t blockSize : {kTurnLanes, std::size_t{5}}) {
      for (std::size_t first = 0; first < angles.size(); first += blockSize) {
        const std::size_t used = std::min(blockSize, angles.size() - first);
        TurnBlock block;
        for (std::size_t l = 0; l < used; ++l) block.radians[l] = angles[first + l];
        SinCosOfBlock(block, used);
        for (std::size_t l = 0; l < used; ++l) {
          const portable::SineCosine expected = portable::SinCos(angles[first + l]);
          EXPECT_EQ(Bits(block.sine[l]), Bits(expected.sine))
              << "sine of " << angles[first + l] << " at width " << width;
          EXPECT_EQ(Bits(block.cosine[l]), Bits(expected.cosine))
              << "cosine of " << angles[first + l] << " at width " << width;
        }
      }
    }
  }
}

// Turns asked for ahead are the turns worked out one at a time, bit for bit: places asked for the first time
// (more than one block of lanes), asked again with another angle and with the same one, two angles at one
// place in one asking, places past the memo's end, and a memo without room.
TEST_F(FlowerBuilderTest, TurnsAskedForAheadAreTheTurnsWorkedOutOneAtATime) {
  constexpr std::size_t kPlaces = 40;
  const auto expectAsked = [](TurnMemo& r_turns, const std::vector<double>& degrees,
                              const std::vector<std::size_t>& places) {
    r_turns.StartAsking();
    for (std::size_t n = 0; n < degrees.size(); ++n) r_turns.AskAhead(degrees[n], places[n]);
    r_turns.FinishAsking();
    for (std::size_t n = 0; n < degrees.size(); ++n) {
      EXPECT_EQ(r_turns.AskedTurnX(n), RotationDegrees(CurlAxis::kX, degrees[n]))
          << "turn " << n << " at place " << places[n] << ", " << degrees[n] << " degrees";
      EXPECT_EQ(r_turns.TurnX(degrees[n], places[n]), RotationDegrees(CurlAxis::kX, degrees[n]))
          << "the memo after asking, turn " << n;
    }
  };
  std::vector<double> degrees;
  std::vector<std::size_t> places;
  for (std::size_t i = 0; i < kPlaces; ++i) {
    degrees.push_back(-7.25 * static_cast<double>(i));
    places.push_back(i);
  }
  TurnMemo turns(kPlaces);
  expectAsked(turns, degrees, places);
  std::vector<double> changed = degrees;
  for (std::size_t i = 0; i < changed.size(); i += 3) changed[i] = 90.0 * static_cast<double>(i) + 1e-9;
  expectAsked(turns, changed, places);
  expectAsked(turns, {10.0, 20.0, 10.0, 1234.5, 1e300, 0.5}, {3, 3, 3, 39, 40, 1000});
  TurnMemo none(TurnMemo::kMaxPlaces + 1);
  expectAsked(none, degrees, places);
}

}  // namespace
}  // namespace verdanix::flower
