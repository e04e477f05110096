// The first phases of a flower build after the settings read: the plant counts, the scale of the
// distribution mode, the lower bounds, the detail factor of every part and the sampled profile curves.
#pragma once

#include <cstdint>

#include "flower/builder/flower_settings.h"
#include "host/array.h"
#include "host/math.h"

namespace verdanix::flower {

// Ceilings that keep products of user counts from overflowing or exhausting memory. A build whose grass
// blades or stem plants would pass them builds nothing (the output is an empty object).
inline constexpr std::int64_t kMaxGrassBlades = 20'000'000;
inline constexpr std::int64_t kMaxStemPlants = 1'000'000;
// Segments, width segments and sides of a part are held to this many.
inline constexpr std::int32_t kMaxPartSubdivisions = 4096;

// The grid of one part's instance: spine points (segments + 1) and points across (2 x width segments + 1
// for a strip, the sides of a tube).
struct PartGrid {
  std::int32_t spinePoints = 1;
  std::int32_t columns = 1;
};

struct FlowerCounts {
  // False when a count passes its ceiling; the build then makes nothing.
  bool inRange = true;
  // Grass blades asked for (`plantTotal`): blades per plant times the two count multipliers. 0 when the
  // blades per plant are below 1, so that no blade is divided among plants of no blades.
  std::int64_t grassBladeTotal = 0;
  std::int32_t bladesPerPlant = 0;
  std::int64_t grassPlants = 0;
  std::int64_t stemPlants = 0;
};

struct FlowerStart {
  FlowerCounts counts;
  PerPart<PartGrid> grids{};
  // `FLOWER_SCALE` when the distribution object is in use, else 1: the factor of the sizes below.
  double sizeScale = 1.0;
  // The grass size and the stem radius, times the size scale.
  double grassSize = 0.0;
  double stemRadius = 0.0;
  // The branch and sub-branch radii, times the size scale.
  double branchRadius = 0.0;
  double subBranchRadius = 0.0;
  // The size factors of the two stigma parts: the mapped detail times the stigma size setting, times the
  // size scale twice.
  double stigmaSize = 0.0;
  double branchStigmaSize = 0.0;
  // The stem blades' curl end, at least their curl start + 0.01.
  double bladeCurlEnd = 0.0;
  // The axis the stem and branch frames take their up direction from: x, or y with axis mode 1.
  host::Vector axis;
  double grassDiscRadius = 0.0;  // at least 0.01
  double stemDiscRadius = 0.0;   // at least 0.01
  // Per part: the detail factor; for the two stigma parts the mapped detail alone (they have no gain).
  PerPart<double> detail{};
  // Per part with a profile curve, switched on: the curve sampled at its spine points (segments + 1), 1.0
  // for each sample when the setting holds no curve; empty for a part switched off.
  PerPart<host::FloatArray> profiles;
};

FlowerCounts CountPlants(const GlobalSettings& global);
// Segments and width segments (or sides) held to [0, kMaxPartSubdivisions].
PartGrid GridOf(const PartSettings& part, bool tube);

// The mapped detail of a part: (d - t) / (min(t + 0.5, 1) - t) clamped to [0, 1], 0 for an empty range.
double MappedDetail(double detailLevel, double threshold);
// SmoothStep(0, 1, mapped detail x gain).
double DetailFactor(double detailLevel, double threshold, double gain);

// The samples of `curve` at n points, point i at t = i / (n - 1) formed in single precision (t = 0 for a
// single point); every sample 1.0 without a curve. Empty for n below 1 or when memory fails.
host::FloatArray SampleProfile(const ProfileCurve& curve, std::int32_t n);

// A build's start without its profile curves: all that the output estimate reads, so that a refused build
// samples nothing.
FlowerStart StartFlowerLayout(const FlowerSettings& settings);
// The profile curves of the parts switched on, sampled into `r_start` (see FlowerStart::profiles).
void SampleProfiles(const FlowerSettings& settings, FlowerStart& r_start);
// StartFlowerLayout with the profiles sampled.
FlowerStart StartFlowerBuild(const FlowerSettings& settings);

}  // namespace verdanix::flower
