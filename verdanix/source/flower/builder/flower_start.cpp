/*
 * Turns a settings snapshot into the figures a build begins with: plant counts, scaled sizes, a
 * detail factor and a point grid for each part, and sampled profile curves. The layout is worked
 * out first and the profiles second, because a profile gets as many samples as its part's grid has
 * spine points. Plant counts over their ceilings are flagged rather than cut down, while grid
 * subdivisions are clamped.
 */
#include "flower/builder/flower_start.h"

#include <algorithm>
#include <array>
#include <vector>

#include "shapeworks_client.h"
#include "shared/builder_operations.h"
#include "shared/curve_values.h"

namespace verdanix::flower {
namespace {

constexpr double kMinDiscRadius = 0.01;

// The order in which the detail factors are formed.
constexpr std::array<Part, kPartCount> kDetailOrder = {
    Part::kGrass,       Part::kStem,       Part::kBlade,    Part::kLeaf,           Part::kStigma,
    Part::kSepal,       Part::kPetal,      Part::kBranch,   Part::kSubBranch,      Part::kBranchStigma,
    Part::kBranchPetal, Part::kBranchLeaf, Part::kFilament, Part::kBranchFilament,
};

// The order in which the profile curves are sampled.
constexpr std::array<Part, 11> kProfileOrder = {
    Part::kGrass, Part::kBlade, Part::kLeaf,        Part::kBranchLeaf, Part::kStigma,         Part::kBranchStigma,
    Part::kSepal, Part::kPetal, Part::kBranchPetal, Part::kFilament,   Part::kBranchFilament,
};

bool IsTube(Part part) { return part == Part::kStem || part == Part::kBranch || part == Part::kSubBranch; }

bool HasGain(Part part) { return part != Part::kStigma && part != Part::kBranchStigma; }

}  // namespace

// Negative settings count as zero. With multipliers 3 and 4 and a count of 10 there are 12 grass
// plants and 120 blades.
FlowerCounts CountPlants(const GlobalSettings& global) {
  FlowerCounts c;
  // Widened before multiplying, since the product of two 32-bit settings can overflow 32 bits but
  // not 64.
  const std::int64_t multipliers =
      std::max<std::int64_t>(global.countMultiplier, 0) * std::max<std::int64_t>(global.renderCountMultiplier, 0);
  c.bladesPerPlant = std::max(global.count, 0);
  c.grassPlants = c.bladesPerPlant > 0 ? multipliers : 0;
  // Past the ceiling the product could overflow even in 64 bits; it is not formed then.
  c.grassBladeTotal = c.grassPlants <= kMaxGrassBlades ? c.grassPlants * c.bladesPerPlant : kMaxGrassBlades + 1;
  c.stemPlants =
      std::max<std::int64_t>(global.stemPlantCount, 0) * std::max<std::int64_t>(global.renderStemPlantMultiplier, 0);
  // The counts keep their oversized values here, so a caller has to test this flag before sizing
  // anything from them.
  c.inRange = c.grassBladeTotal <= kMaxGrassBlades && c.stemPlants <= kMaxStemPlants;
  return c;
}

// Four segments give 5 spine points; two width segments give 5 cross points, an odd number so that
// one lies on the midline. Negative input is held at 0, which leaves a single spine point.
PartGrid GridOf(const PartSettings& part, bool tube) {
  const auto held = [](std::int32_t v) { return std::clamp(v, 0, kMaxPartSubdivisions); };
  return {held(part.segments) + 1, tube ? held(part.sides) : 2 * held(part.widthSegments) + 1};
}

// The ramp is 0.5 wide but ends at 1 at the latest: threshold 0.25 and level 0.5 give 0.5, and
// threshold 0.8 and level 0.9 also give 0.5 over the shorter ramp.
double MappedDetail(double detailLevel, double threshold) {
  return shapeworks::MapRangeClamped(detailLevel, threshold, std::min(threshold + 0.5, 1.0), 0.0, 1.0);
}

double DetailFactor(double detailLevel, double threshold, double gain) {
  return SmoothStep(0.0, 1.0, MappedDetail(detailLevel, threshold) * gain);
}

host::FloatArray SampleProfile(const ProfileCurve& curve, std::int32_t n) {
  host::FloatArray samples;
  if (n < 1 || !samples.Resize(n)) return samples;
  if (!curve) {
    for (double& sample : samples) sample = 1.0;
    return samples;
  }
  std::vector<double> places(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) {
    // A single sample sits at 0, which avoids dividing by n - 1 = 0.
    const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
    places[static_cast<std::size_t>(i)] = static_cast<double>(t);
  }
  // The curve's values at every place in one call.
  CurveValues(*curve, places, samples.Span());
  return samples;
}

FlowerStart StartFlowerLayout(const FlowerSettings& settings) {
  FlowerStart start;
  start.counts = CountPlants(settings.global);
  start.sizeScale = settings.distribution.useObject ? settings.global.scale : 1.0;
  start.grassSize = settings.grass.size * start.sizeScale;
  start.stemRadius = settings.stem.radius * start.sizeScale;
  // Keeps the curl span at least 0.01 long: start 0.4 and end 0.3 give an end of 0.41.
  start.bladeCurlEnd = std::max(settings.blade.look.curlEnd, settings.blade.look.curlStart + 0.01);
  start.axis = settings.global.axisMode == 1 ? host::Vector{0.0, 1.0, 0.0} : host::Vector{1.0, 0.0, 0.0};
  start.grassDiscRadius = std::max(settings.global.grassDiscRadius, kMinDiscRadius);
  start.stemDiscRadius = std::max(settings.global.stemDiscRadius, kMinDiscRadius);
  const double level = settings.global.detailLevel;
  for (Part part : kDetailOrder) {
    const PartSettings& p = settings[part];
    start.detail[Index(part)] =
        HasGain(part) ? DetailFactor(level, p.detailThreshold, p.detailGain) : MappedDetail(level, p.detailThreshold);
  }
  for (int p = 0; p < kPartCount; ++p) {
    const auto part = static_cast<Part>(p);
    start.grids[p] = GridOf(settings[part], IsTube(part));
  }
  start.branchRadius = settings.branch.radius * start.sizeScale;
  start.subBranchRadius = settings.subBranch.radius * start.sizeScale;
  // A branch has at least as many points as sub-branch nodes and branch leaf nodes.
  PartGrid& branch = start.grids[Index(Part::kBranch)];
  // Runs after the grid loop, which would otherwise overwrite it. Four segments with 12 sub-branch
  // nodes and 3 leaf nodes raise the branch from 5 points to 12.
  branch.spinePoints = std::max({branch.spinePoints, std::clamp(settings.subBranch.count, 0, kMaxPartSubdivisions),
                                 std::clamp(settings.branchLeaf.count, 0, kMaxPartSubdivisions)});
  // The stigma sizes take the scale squared, unlike the grass size and the radii above: a scale of
  // 2 makes them 4 times as large.
  const double scaleTwice = start.sizeScale * start.sizeScale;
  start.stigmaSize = start.detail[Index(Part::kStigma)] * settings.stigma.size * scaleTwice;
  start.branchStigmaSize = start.detail[Index(Part::kBranchStigma)] * settings.branchStigma.size * scaleTwice;
  return start;
}

// Needs the grids already filled in by StartFlowerLayout; the profile of a disabled part is left
// untouched.
void SampleProfiles(const FlowerSettings& settings, FlowerStart& r_start) {
  // A part switched off builds nothing that reads its profile.
  for (Part part : kProfileOrder) {
    if (!settings[part].enabled) continue;
    r_start.profiles[Index(part)] = SampleProfile(settings[part].profile, r_start.grids[Index(part)].spinePoints);
  }
}

FlowerStart StartFlowerBuild(const FlowerSettings& settings) {
  FlowerStart start = StartFlowerLayout(settings);
  SampleProfiles(settings, start);
  return start;
}

}  // namespace verdanix::flower
