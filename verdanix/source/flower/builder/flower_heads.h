// The flower heads: at every flower site a stigma ("stigma"), a disc of filaments ("filament"), a ring of
// sepals ("sepal") and a ring of petals ("petal"). The stems' tips are the sites of the flower heads; the
// branch and sub-branch tips are the sites of the branch flowers, which take the same steps with their own
// settings and the differences `PetalForm` names.
#pragma once

#include <cstdint>
#include <span>

#include "flower/builder/flower_settings.h"
#include "flower/builder/flower_start.h"
#include "flower/builder/part_block.h"
#include "flower/builder/part_wind.h"
#include "host/array.h"
#include "shared/build_noise.h"

namespace verdanix::flower {

// Where the flowers sit: a position and a frame with zero offset whose y axis is the flower's axis, and
// the gust of the stem that carries each.
struct FlowerSites {
  std::span<const host::Vector> positions;
  std::span<const host::Matrix> frames;
  std::span<const double> gusts;

  std::int64_t Count() const { return static_cast<std::int64_t>(positions.size()); }
};

// What one part step of a flower head needs beside its own settings.
struct HeadPart {
  const PartGrid* grid = nullptr;
  const host::FloatArray* profile = nullptr;
  double detail = 0.0;
  double sizeScale = 1.0;  // `FLOWER_SCALE` with the distribution object, else 1
};

// Per row of a swept strip, the length along the polyline through the rows' first points, divided by the
// whole length (by 0.001 when it is shorter): 0 at the first row, 1 at the last. Without a sweep result
// the fractions run evenly, i / (rows - 1).
host::FloatArray LengthFractions(const host::VectorArray& grid, std::int32_t rows, std::int32_t columns);

// One stigma per site, `length` x `width` (already times the stigma size), lifted by `offset`; the first
// one's length fractions go to `r_fractions`.
PartBlock BuildStigmas(const FlowerSites& sites, double length, double width, double offset, const HeadPart& part,
                       host::FloatArray& r_fractions, host::PointList& r_points);

// The filaments of every site on one golden-angle disc of roots; none when the disc cannot be made.
PartBlock BuildFilaments(const FlowerSites& sites, const FilamentSettings& filament, const HeadPart& part,
                         host::PointList& r_points);

// The sepals of every site, `count` to a ring; the size carries `FLOWER_SCALE` once more per sepal.
PartBlock BuildSepals(const FlowerSites& sites, const RingStripSettings& sepal, const HeadPart& part,
                      const BuildNoise& noise, host::PointList& r_points);

// Where the branch petals depart from the stem petals.
struct PetalForm {
  bool branch = false;            // all of the below at once
  double siteSizeFalloff = 0.0;   // branch: size toward the last site, lerp(1, 1 - m / K, value)
  double sizeDetail = 1.0;        // branch: the stem petals' detail factor on the size
  double ringRotationStep = 0.0;  // branch: each site's ring turned by site x value degrees
};

// The turn between neighbouring petals of a ring: from the fixed step to 360 / n by the even spacing.
double PetalAngleStep(const PetalSettings& petal);
// The tip curl of spine point j of S, in degrees: -(j / S)^5 x tip curl x detail.
double TipCurlDegrees(std::int32_t j, std::int32_t S, double tipCurl, double detail);
// (j / S)^5 with j / S in single precision: how far spine point j of S takes the tip curl.
double TipCurlPower(std::int32_t j, std::int32_t S);

// The petals of every site in rings of `petal.strip.count`.
PartBlock BuildPetals(const FlowerSites& sites, const PetalSettings& petal, const PetalForm& form, const HeadPart& part,
                      const WindSettings& wind, const WindClock& clock, const BuildNoise& noise,
                      host::PointList& r_points);

}  // namespace verdanix::flower
