#include "flower/builder/grass_blades.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <span>
#include <vector>

#include "flower/builder/blade_strips.h"
#include "flower/builder/flower_phase.h"
#include "flower/builder/part_pattern.h"
#include "flower/builder/spine_noise_rows.h"
#include "host/allocator.h"
#include "shapeworks_client.h"

namespace verdanix::flower {
namespace {

constexpr WindConstants kGrassWind{200.0, 50.0};

// The bend every blade of one plant shares.
struct PlantBend {
  host::Matrix turn;
  double amount = 0.0;
};

PlantBend BendOfPlant(const GrassSettings& grass, const BuildNoise& noise, std::int64_t p) {
  const double step = grass.look.noiseStep;
  const double pf = static_cast<double>(p);
  const double nA = noise.Sample(kPartNoiseType, Scaled({(pf + 1.0) * step, 555.0, 0.0}, grass.look.noiseScale), 0.0,
                                 kPartNoiseOctaves);
  const double nB =
      noise.Sample(kPartNoiseType, Scaled({(pf + 10.0) * step + 2222.0, 2222.0, 2222.0}, grass.look.noiseScale), 0.0,
                   kPartNoiseOctaves);
  const double dir = grass.bendDirection;
  const double angle = shapeworks::Lerp(1.0, 50.0 * 2.0 * (nB - 0.5), dir) + dir;
  return {RotationYDegrees(angle), grass.bend * shapeworks::Lerp(1.0, nA, grass.bendVariation)};
}

// The placement of grass blades: each blade's cut by its number and its place in its plant, and its frame
// by the plant's frame, the plant's bend and the wind; the strips themselves are BladeStrips'.
class GrassBladePlacement : private FlowerPhase {
 public:
  GrassBladePlacement(const FlowerSettings& settings, const FlowerStart& start, const BuildNoise& noise,
                      const WindClock& clock, std::int32_t spinePoints)
      : FlowerPhase(settings, start, noise, clock),
        grass_(settings.grass),
        detail_(start.detail[Index(Part::kGrass)]),
        spinePoints_(spinePoints),
        blades_(start.counts.grassBladeTotal),
        perPlant_(start.counts.bladesPerPlant),
        strips_(grass_.look, start.profiles[Index(Part::kGrass)], noise, detail_, spinePoints,
                static_cast<std::size_t>(std::max(perPlant_, 0)) * static_cast<std::size_t>(std::max(spinePoints, 0))) {
  }

  // Samples the noises of the blades `blades` (their numbers m), which the next calls take in that order.
  void SampleNoise(std::span<const std::int64_t> blades) { strips_.SampleNoise(blades); }

  // Cuts and curls the blades `blades`, the blades `first` on of the last SampleNoise, side by side: the
  // group the next calls of Shape, ClampAll and SweepGroup take.
  void CurlGroup(std::span<const std::int64_t> blades, std::size_t first) {
    const auto S = static_cast<std::size_t>(std::max(spinePoints_, 0));
    const double width = std::max(kMinSize, grass_.width * start_.grassSize);
    cuts_.resize(blades.size());
    for (std::size_t g = 0; g < blades.size(); ++g) {
      const std::int64_t m = blades[g];
      const auto b = static_cast<std::int32_t>(m % perPlant_);
      const double u = IndexFraction(m, blades_);
      const double beta = SingleFraction(b, perPlant_);
      const double SN = strips_.SignedNoise(first + g);
      const double L = grass_.length * shapeworks::Lerp(1.0, 1.0 - u, grass_.lengthFalloff) *
                       shapeworks::Lerp(1.0, 1.0 - beta, grass_.lengthFalloffCount) *
                       (1.0 + shapeworks::Lerp(0.0, SN, grass_.lengthVariation)) * start_.grassSize;
      cuts_[g] = {std::max(kMinSize, L) / static_cast<double>(spinePoints_), width,
                  grass_.curl * shapeworks::Lerp(1.0, beta, grass_.curlRamp) + SN * grass_.curlVariation,
                  static_cast<std::size_t>(b) * S};
    }
    strips_.CurlGroup(first, cuts_);
  }

  // Shapes the curled spine of blade m, blade b of plant p, the blade `c` of the last SampleNoise and of the
  // last CurlGroup: its noise, its place in the plant, the plant's bend and the wind. ClampAll then keeps
  // its segments.
  void Shape(std::int64_t m, std::int32_t b, std::int64_t p, const host::Vector& position,
             const host::Matrix& plantFrame, const PlantBend& bend, std::size_t c) {
    const double beta = SingleFraction(b, perPlant_);
    const double mf = static_cast<double>(m);
    const double SN = strips_.SignedNoise(c);
    const std::span<host::Vector> P = strips_.NoisySpine(c);

    const double turn = static_cast<double>(p) * grass_.plantRotationStep + mf * grass_.bladeRotationStep +
                        static_cast<double>(b) * 360.0 / static_cast<double>(perPlant_);
    const double tilt = SN * grass_.tiltVariation - grass_.tilt * shapeworks::Lerp(1.0, beta, grass_.tiltRamp);
    const host::Matrix turned = plantFrame * RotationYDegrees(turn);
    const host::Matrix& bladeFrame = strips_.Frame(c) = turned * RotationDegrees(CurlAxis::kX, tilt);
    const host::Vector offset = host::TransformDirection(turned, {0.0, 0.0, beta * grass_.spread}) + position;
    for (std::int32_t i = 0; i < spinePoints_; ++i) {
      const double t = spinePoints_ > 1 ? SingleFraction(i, spinePoints_ - 1) : 0.0;
      P[i] = host::TransformDirection(bladeFrame, P[i]) + offset;
      P[i] += host::TransformDirection(bend.turn, {bend.amount * t * t, 0.0, 0.0});
      if (grass_.flatten > 0.0) P[i].y *= 1.0 - grass_.flatten;
    }
    if (settings_.wind.animate && grass_.wind.enabled) {
      WindInstance instance;
      instance.phaseIndex = mf;
      instance.direction = SN * settings_.wind.directionVariation + settings_.wind.direction;
      instance.gust = GustAt(settings_.wind, noise_, position);
      instance.ordinaryFirst = instance.periodicFirst = {1.0, mf, 0.0};
      instance.ordinarySecond = instance.periodicSecond = {0.0, mf, 1.0};
      ApplyPartWind(P, settings_.wind, grass_.wind, kGrassWind, detail_, instance, clock_, noise_);
    }
  }

  // Keeps the segments of every shaped blade of the last CurlGroup, side by side.
  void ClampAll() { strips_.ClampAll(); }

  // Appends the swept grids of the blades of the last CurlGroup, shaped and clamped; gives the number of
  // blades taken (AppendStrips).
  std::size_t SweepGroup(host::PointList& r_points, PartBlock& r_block) { return strips_.Sweep(r_points, r_block); }

 private:
  const GrassSettings& grass_;
  double detail_;
  std::int32_t spinePoints_;
  std::int64_t blades_;    // blades of the whole field
  std::int32_t perPlant_;  // blades of each plant
  BladeStrips strips_;
  std::vector<BladeCut> cuts_;  // the cuts of the last CurlGroup
};

}  // namespace

GrassBlades BuildGrassBlades(const FlowerSettings& settings, const FlowerStart& start, const PlantSet& plants,
                             const BuildNoise& noise, const WindClock& clock, host::PointList& r_points) {
  GrassBlades result;
  const PartSettings& part = settings[Part::kGrass];
  const std::int32_t S = start.grids[Index(Part::kGrass)].spinePoints;
  result.block = {GridKind::kStrip, 0, S, start.grids[Index(Part::kGrass)].columns, PointCount(r_points), 0};
  const std::int64_t T = start.counts.grassBladeTotal;
  if (!part.enabled || T < 1) return result;

  GrassBladePlacement builder(settings, start, noise, clock, S);
  const std::int32_t perPlant = start.counts.bladesPerPlant;
  // Room for every blade at once, when it stays within the ceiling: the list then never moves.
  std::int64_t kept = 0;
  for (std::int64_t p = 0; p < plants.Count(); ++p) kept += plants.keep[p];
  const std::int64_t expected = kept * perPlant * result.block.PointsPerInstance();
  if (expected <= kMaxFlowerPoints) {
    try {
      r_points.reserve(static_cast<std::size_t>(PointCount(r_points) + expected));
    } catch (const std::bad_alloc&) {
      host::ReportAllocationFailure();
      // The blades then grow the list as they go.
    }
  }
  // The blades are built in chunks whose noises are sampled together, a chunk's samples within a bound.
  const std::size_t chunk = InstancesPerNoiseChunk(S);
  std::vector<std::int64_t> blades;
  std::vector<std::int64_t> plantOf;
  // The next blade to gather: blade b of plant p.
  std::int64_t p = 0;
  std::int32_t b = 0;
  PlantBend bend;
  while (p < plants.Count() && perPlant > 0) {
    blades.clear();
    plantOf.clear();
    while (p < plants.Count() && blades.size() < chunk) {
      if (plants.keep[p] != 0) {
        blades.push_back(p * perPlant + b);
        plantOf.push_back(p);
        if (++b < perPlant) continue;
      }
      ++p;
      b = 0;
    }
    builder.SampleNoise(blades);
    for (std::size_t first = 0; first < blades.size(); first += kSpinesSideBySide) {
      const std::size_t end = std::min(blades.size(), first + kSpinesSideBySide);
      builder.CurlGroup(std::span(blades).subspan(first, end - first), first);
      for (std::size_t c = first; c < end; ++c) {
        const std::int64_t plant = plantOf[c];
        const auto blade = static_cast<std::int32_t>(blades[c] - plant * perPlant);
        if (blade == 0) bend = BendOfPlant(settings.grass, noise, plant);
        builder.Shape(blades[c], blade, plant, plants.positions[plant], plants.frames[plant], bend, c);
      }
      builder.ClampAll();
      result.bladesBuilt += static_cast<std::int64_t>(builder.SweepGroup(r_points, result.block));
      if (result.block.overflowed) return result;
    }
  }
  return result;
}

}  // namespace verdanix::flower
