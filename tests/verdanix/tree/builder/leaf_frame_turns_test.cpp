// The leaf frames built side by side: every lane has the bits of the same chain of host matrix products
// made one leaf at a time, at every lane width, signed zeros, infinities and NaNs
// included.
#include "portable_math/portable_math.h"
#include "tree/builder/leaf_frame_turns.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>

#include "lane_widths.h"

namespace verdanix {
namespace {

using host::Matrix;

// The same bits in every component, except that a NaN matches any NaN: which of two NaNs a sum or product
// passes on depends on the operand order the compiler picks, one leaf at a time as much as side by side.
std::array<double, LeafFrameLanes::kComponents> Components(const Matrix& m) {
  return {m.offset.x, m.offset.y, m.offset.z, m.xAxis.x, m.xAxis.y, m.xAxis.z,
          m.yAxis.x,  m.yAxis.y,  m.yAxis.z,  m.zAxis.x, m.zAxis.y, m.zAxis.z};
}

bool SameBits(const Matrix& a, const Matrix& b) {
  const auto pa = Components(a);
  const auto pb = Components(b);
  for (int i = 0; i < LeafFrameLanes::kComponents; ++i) {
    const bool bothNan = std::isnan(pa[i]) && std::isnan(pb[i]);
    if (!bothNan && std::memcmp(&pa[i], &pb[i], sizeof(double)) != 0) return false;
  }
  return true;
}

// A lane count that leaves a remainder after whole vectors.
constexpr std::int32_t kCount = 203;

// Lanes with random frames and angles, and some lanes holding values whose bits are easily lost.
std::unique_ptr<LeafFrameLanes> MixedLanes() {
  auto lanes = std::make_unique<LeafFrameLanes>();
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> value(-2.0, 2.0);
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double special[] = {0.0, -0.0, 1.0, -1.0, inf, -inf, nan, 1e-310};
  for (std::int32_t l = 0; l < kCount; ++l) {
    Matrix start{{0.0, 0.0, 0.0}, {value(random), value(random), value(random)},
                 {value(random), value(random), value(random)}, {value(random), value(random), value(random)}};
    if (l % 5 == 0) start.xAxis = {-0.0, special[l % 8], -0.0};
    if (l % 7 == 0) start.zAxis.y = special[(l / 7) % 8];
    lanes->SetStart(l, start);
    for (std::int32_t t = 0; t < kLeafTurnCount; ++t) {
      const double angle = value(random);
      lanes->SetTurn(t, l, portable::Cos(angle), portable::Sin(angle));
    }
    if (l % 3 == 0) lanes->SetTurn(l % kLeafTurnCount, l, 1.0, -0.0);
    if (l % 11 == 0) lanes->SetTurn((l / 11) % kLeafTurnCount, l, special[l % 8], special[(l + 3) % 8]);
  }
  return lanes;
}

// One lane's frame made alone, product after product.
Matrix AloneFrame(LeafTurnOrder order, const LeafFrameLanes& lanes, std::int32_t l) {
  const auto c = [&](std::int32_t t) { return lanes.cosine[t][l]; };
  const auto s = [&](std::int32_t t) { return lanes.sine[t][l]; };
  const auto& f = lanes.start;
  Matrix m{{f[0][l], f[1][l], f[2][l]}, {f[3][l], f[4][l], f[5][l]}, {f[6][l], f[7][l], f[8][l]},
           {f[9][l], f[10][l], f[11][l]}};
  if (order == LeafTurnOrder::ALTERNATE) {
    m = m * host::RotYCosSin(c(0), s(0));
    m = m * host::RotYCosSin(c(1), s(1));
    m = m * host::RotZCosSin(c(2), s(2));
    m = m * host::RotXCosSin(c(3), s(3));
  } else {
    m = m * host::RotYCosSin(c(0), s(0));
    m = m * host::RotXCosSin(c(1), s(1));
    m = m * host::RotYCosSin(c(2), s(2));
    m = m * host::RotZCosSin(c(3), s(3));
  }
  m = m * host::RotYCosSin(c(4), s(4));
  m = m * host::RotXCosSin(c(5), s(5));
  m = m * host::RotZCosSin(c(6), s(6));
  m = m * host::RotXCosSin(c(7), s(7));
  m = m * host::RotZCosSin(c(8), s(8));
  return m;
}

TEST(LeafFrameTurns, EveryLaneHasTheBitsOfItsFrameMadeAlone) {
  for (const LeafTurnOrder order : {LeafTurnOrder::ALTERNATE, LeafTurnOrder::SPIRAL}) {
    for (const int width : vxtest::kLaneWidths) {
      const vxtest::LanesAtMost cap(width);
      const auto lanes = MixedLanes();
      TurnLeafFrames(order, kCount, *lanes);
      for (std::int32_t l = 0; l < kCount; ++l) {
        EXPECT_TRUE(SameBits(lanes->Frame(l), AloneFrame(order, *lanes, l)))
            << "lane " << l << " width " << width << (order == LeafTurnOrder::SPIRAL ? " spiral" : "");
      }
    }
  }
}

TEST(LeafFrameTurns, LanesPastTheCountAreLeftAlone) {
  const auto lanes = MixedLanes();
  const Matrix marker{{9.0, 9.0, 9.0}, {9.0, 9.0, 9.0}, {9.0, 9.0, 9.0}, {9.0, 9.0, 9.0}};
  for (std::int32_t l = 0; l < kLeafFrameLanes; ++l) {
    const host::Vector* v[] = {&marker.offset, &marker.xAxis, &marker.yAxis, &marker.zAxis};
    for (int k = 0; k < 4; ++k) {
      lanes->frame[3 * k][l] = v[k]->x;
      lanes->frame[3 * k + 1][l] = v[k]->y;
      lanes->frame[3 * k + 2][l] = v[k]->z;
    }
  }
  TurnLeafFrames(LeafTurnOrder::SPIRAL, 13, *lanes);
  EXPECT_FALSE(SameBits(lanes->Frame(12), marker));
  for (std::int32_t l = 13; l < kLeafFrameLanes; ++l) EXPECT_TRUE(SameBits(lanes->Frame(l), marker)) << l;
}

}  // namespace
}  // namespace verdanix
