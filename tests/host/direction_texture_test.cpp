#include "host/direction_texture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "lane_widths.h"

namespace host {
namespace {

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

constexpr double kPi = 3.141592653589793;

TEST(DirectionTexture, OneDirectionMapsLatitudeAndLongitude) {
  struct Case {
    Vector direction;
    double u;
    double v;
  };
  const Case cases[] = {
      {{0.0, 0.0, -1.0}, 0.5, 0.5},   // facing -z: the middle of the image
      {{1.0, 0.0, 0.0}, 0.75, 0.5},   // +x
      {{-1.0, 0.0, 0.0}, 0.25, 0.5},  // -x
      // The poles: atan2(0, -0) is a half turn, so u is 1 (the sphere gives its pole corners the quad's).
      {{0.0, 1.0, 0.0}, 1.0, 0.0},
      {{0.0, -1.0, 0.0}, 1.0, 1.0},
      {{1.0, 1.0, -1.0}, 0.625, std::acos(1.0 / std::sqrt(3.0)) / kPi},
  };
  for (const Case& c : cases) {
    const UVCoordinate uv = DirectionTextureCoordinate(c.direction);
    EXPECT_NEAR(uv.u, c.u, 1e-15) << c.direction.x << " " << c.direction.y << " " << c.direction.z;
    EXPECT_NEAR(uv.v, c.v, 1e-15) << c.direction.x << " " << c.direction.y << " " << c.direction.z;
    EXPECT_TRUE(SameBits(DirectionLongitudeU(c.direction), uv.u));
  }
}

// Directions the lanes must give the bits of one at a time for: unit directions anywhere, on the axes and
// the quarter diagonals, the ratios at which the arc tangent's reduction changes its table entry or its
// way of forming t, and values outside the lanes' range (zeros of either sign, tiny and huge magnitudes,
// infinities, not a number), which take the plain function inside a group of others.
std::vector<Vector> TestDirections() {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  std::vector<Vector> d = {{0.0, 1.0, 0.0},         {0.0, -1.0, 0.0},
                           {-0.0, 1.0, -0.0},       {1.0, 0.0, 0.0},
                           {-1.0, 0.0, 0.0},        {0.0, 0.0, 1.0},
                           {0.0, 0.0, -1.0},        {0.0, -0.0, -0.0},
                           {1.0, 1.0, 1.0},         {-1.0, 1.0, 1.0},
                           {1.0, -1.0, -1.0},       {-1.0, -1.0, -1.0},
                           {1e-310, 0.5, 0.3},      {0x1p-950, 0x1p-950, 0x1p-951},
                           {0x1p950, 1.0, 0x1p949}, {kInf, 1.0, 2.0},
                           {1.0, kInf, 2.0},        {kInf, 0.0, -kInf},
                           {kNaN, 0.5, 0.5},        {0.5, kNaN, 0.5},
                           {0.5, 0.5, kNaN},        {1e300, 1e300, 1e300},
                           {3.0, 4.0, -5.0}};
  for (int k = 0; k <= 32; ++k) {
    const double ratio = k / 32.0;
    for (const double r : {std::nextafter(ratio, 0.0), ratio, std::nextafter(ratio, 2.0)}) {
      d.push_back({r, 0.25, -1.0});
      d.push_back({-1.0, r, r});
      d.push_back({r, -0.7, 1.0});
    }
  }
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-40, 40);
  for (int i = 0; i < 4000; ++i) {
    Vector p{unit(random), unit(random), unit(random)};
    if (i % 3 == 0) p = p * std::ldexp(1.0, exponent(random));
    if (i % 3 == 1) p = p / std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    d.push_back(p);
  }
  d.push_back({0.1, 0.2, 0.3});  // a group not filled
  return d;
}

TEST(DirectionTexture, ManyDirectionsHaveTheBitsOfOneAtATime) {
  const std::vector<Vector> directions = TestDirections();
  std::vector<UVCoordinate> oneAtATime;
  for (const Vector& d : directions) oneAtATime.push_back(DirectionTextureCoordinate(d));
  for (const int width : vxtest::kLaneWidths) {
    const vxtest::LanesAtMost cap(width);
    std::vector<UVCoordinate> many(directions.size(), UVCoordinate{-7.0, -7.0});
    DirectionTextureCoordinates(directions, many);
    for (std::size_t i = 0; i < directions.size(); ++i) {
      const Vector& d = directions[i];
      EXPECT_TRUE(SameBits(many[i].u, oneAtATime[i].u) && SameBits(many[i].v, oneAtATime[i].v))
          << "direction " << d.x << " " << d.y << " " << d.z << " width " << width << ": " << many[i].u << " "
          << many[i].v << " against " << oneAtATime[i].u << " " << oneAtATime[i].v;
    }
  }
}

TEST(DirectionTexture, OnlyAsManyAsBothSpansHoldAreWritten) {
  const std::vector<Vector> directions(20, Vector{0.3, 0.4, 0.5});
  for (const int width : vxtest::kLaneWidths) {
    const vxtest::LanesAtMost cap(width);
    std::vector<UVCoordinate> values(13, UVCoordinate{-7.0, -7.0});
    DirectionTextureCoordinates(directions, std::span(values).first(11));
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i].u == -7.0, i >= 11) << i;
  }
}

}  // namespace
}  // namespace host
