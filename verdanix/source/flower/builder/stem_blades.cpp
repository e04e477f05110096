#include "flower/builder/stem_blades.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "flower/builder/blade_strips.h"
#include "flower/builder/flower_phase.h"
#include "flower/builder/part_pattern.h"
#include "flower/builder/spine_noise_rows.h"
#include "shapeworks_client.h"

namespace verdanix::flower {
namespace {

constexpr WindConstants kBladeWind{500.0, 100.0};

// The stem blades' look with the curl end they are built with, which FlowerStart holds past the start.
BladeLook WithCurlEnd(const BladeLook& look, double curlEnd) {
  BladeLook held = look;
  held.curlEnd = curlEnd;
  return held;
}

// The placement of stem blades: each blade's cut by its place on its stem and among all blades, and its
// frame by the frame the stems recorded for it, turned about the stem and tilted, and the wind; the strips
// themselves are BladeStrips'.
class StemBladePlacement : private FlowerPhase {
 public:
  StemBladePlacement(const FlowerSettings& settings, const FlowerStart& start, const BuildNoise& noise,
                     const WindClock& clock, std::int64_t bladeCount)
      : FlowerPhase(settings, start, noise, clock),
        blade_(settings.blade),
        detail_(start.detail[Index(Part::kBlade)]),
        spinePoints_(start.grids[Index(Part::kBlade)].spinePoints),
        bladeCount_(bladeCount),
        look_(WithCurlEnd(blade_.look, start.bladeCurlEnd)),
        strips_(look_, start.profiles[Index(Part::kBlade)], noise, detail_, spinePoints_,
                static_cast<std::size_t>(std::max(blade_.perStem, 0)) *
                    static_cast<std::size_t>(std::max(spinePoints_, 0))) {}

  // Samples the noises of blades [first, first + count), which the next calls take in that order.
  void SampleNoise(std::int64_t first, std::size_t count) {
    first_ = first;
    numbers_.resize(count);
    for (std::size_t c = 0; c < count; ++c) numbers_[c] = first + static_cast<std::int64_t>(c);
    strips_.SampleNoise(numbers_);
  }

  // Cuts and curls blades [first, first + count), of the last SampleNoise, side by side: the group the next
  // calls of Shape, ClampAll and SweepGroup take.
  void CurlGroup(std::int64_t first, std::size_t count) {
    groupFirst_ = first;
    const auto S = static_cast<std::size_t>(std::max(spinePoints_, 0));
    cuts_.resize(count);
    const std::int32_t nb = blade_.perStem;
    for (std::size_t c = 0; c < count; ++c) {
      const std::int64_t b = first + static_cast<std::int64_t>(c);
      const std::int64_t jb = b % nb;
      const double v = IndexFraction(jb, nb);
      const double w = SingleFraction(b, std::max<std::int64_t>(1, bladeCount_ - 1));
      const double SN = strips_.SignedNoise(static_cast<std::size_t>(b - first_));
      const double size =
          (shapeworks::Lerp(1.0, v, blade_.sizeRamp) + SN * blade_.sizeVariation) * blade_.size * start_.sizeScale;
      const double L =
          std::max(kMinSize, blade_.length * shapeworks::Lerp(1.0, 1.0 - v, blade_.lengthFalloffOnStem) *
                                     shapeworks::Lerp(1.0, 1.0 - w, blade_.lengthFalloff) * size * detail_ +
                                 blade_.length * blade_.lengthVariation * SN);
      cuts_[c] = {L / static_cast<double>(spinePoints_),
                  std::max(kMinSize, blade_.width * shapeworks::Lerp(1.0, 1.0 - v, blade_.widthFalloff) * size * detail_),
                  blade_.curl * shapeworks::Lerp(1.0, v, blade_.curlRamp) + 10.0 * blade_.curlVariation * SN,
                  static_cast<std::size_t>(jb) * S};
    }
    strips_.CurlGroup(static_cast<std::size_t>(first - first_), cuts_);
    // Each blade's turn about its stem and tilt, asked for in that order, blade after blade.
    frameTurns_.StartAsking();
    for (std::int64_t b = first; b < first + static_cast<std::int64_t>(count); ++b) {
      const FrameTurns turns = FrameTurnsOf(b);
      frameTurns_.AskAhead(turns.turn, 0);
      frameTurns_.AskAhead(turns.tilt, 0);
    }
    frameTurns_.FinishAsking();
  }

  // Shapes the curled spine of blade b, one of the last CurlGroup: its noise, its place on the stem and the
  // wind. ClampAll then keeps its segments.
  void Shape(std::int64_t b, const StemField& stems) {
    const auto c = static_cast<std::size_t>(b - first_);
    const std::int64_t sb = b / blade_.perStem;
    const double bf = static_cast<double>(b);
    const double SN = strips_.SignedNoise(c);
    const auto g = static_cast<std::size_t>(b - groupFirst_);
    const std::span<host::Vector> P = strips_.NoisySpine(c);

    const host::Matrix& Fb = strips_.Frame(c) =
        stems.bladeFrames[b] * frameTurns_.AskedTurnY(2 * g) * frameTurns_.AskedTurnX(2 * g + 1);
    const host::Vector base = stems.bladeBases[b];
    for (std::int32_t i = 0; i < spinePoints_; ++i) P[i] = host::TransformDirection(Fb, P[i]) + base;

    if (settings_.wind.animate && blade_.wind.enabled) {
      WindInstance instance;
      instance.phaseIndex = bf;
      instance.direction = SN * blade_.windDirectionVariation + settings_.wind.direction;
      instance.gust = sb < stems.gusts.Count() ? stems.gusts[sb] : 1.0;
      instance.ordinaryFirst = {1.0, bf, 0.0};
      instance.ordinarySecond = {0.0, bf, 1.0};
      instance.periodicFirst = {1.0, bf, 456.0};
      instance.periodicSecond = {456.0, bf, 1.0};
      instance.waveFrame = &Fb;
      ApplyPartWind(P, settings_.wind, blade_.wind, kBladeWind, detail_, instance, clock_, noise_);
    }
  }

  // Keeps the segments of every shaped blade of the last CurlGroup, side by side.
  void ClampAll() { strips_.ClampAll(); }

  // Appends the swept grids of the blades of the last CurlGroup, shaped and clamped, and the final frame of
  // each blade taken. Gives the number of blades taken (AppendStrips).
  std::size_t SweepGroup(host::PointList& r_points, StemBlades& r_blades) {
    const std::size_t taken = strips_.Sweep(r_points, r_blades.block);
    for (const host::Matrix& frame : strips_.Frames().first(taken)) r_blades.frames.Append(frame);
    return taken;
  }

 private:
  struct FrameTurns {
    double turn;  // about the stem, in degrees
    double tilt;  // about the blade's x axis, in degrees
  };
  // The turns of blade b's frame, one of the last SampleNoise.
  FrameTurns FrameTurnsOf(std::int64_t b) const {
    const double SN = strips_.SignedNoise(static_cast<std::size_t>(b - first_));
    const std::int64_t jb = b % blade_.perStem;
    const double v = IndexFraction(jb, blade_.perStem);
    return {static_cast<double>(jb) * blade_.angleStep + SN * blade_.rotationVariation + blade_.rotationOffset,
            (blade_.tilt + 360.0 * SN * blade_.tiltVariation) * shapeworks::Lerp(1.0, 1.0 - v, blade_.tiltFalloff)};
  }

  const BladeSettings& blade_;
  double detail_;
  std::int32_t spinePoints_;
  std::int64_t bladeCount_;  // blades on all stems
  BladeLook look_;
  BladeStrips strips_;
  // The frames' turns vary from blade to blade: worked out a group at a time, none remembered.
  TurnMemo frameTurns_{0};
  // The first blade of the last SampleNoise and the blade numbers it sampled.
  std::int64_t first_ = 0;
  std::vector<std::int64_t> numbers_;
  // The first blade of the last CurlGroup and the cuts of its blades.
  std::int64_t groupFirst_ = 0;
  std::vector<BladeCut> cuts_;
};

}  // namespace

StemBlades BuildStemBlades(const FlowerSettings& settings, const FlowerStart& start, const StemField& stems,
                           const BuildNoise& noise, const WindClock& clock, host::PointList& r_points) {
  const PartGrid grid = start.grids[Index(Part::kBlade)];
  StemBlades blades{{GridKind::kStrip, 0, grid.spinePoints, grid.columns, PointCount(r_points), 0}, {}};
  PartBlock& block = blades.block;
  const std::int64_t nB = stems.bladeFrames.Count();
  if (!settings[Part::kBlade].enabled || !stems.Present() || nB < 1 || settings.blade.perStem < 1) return blades;
  // Room for every blade's frame at once; without it the frames grow blade by blade as far as they can.
  blades.frames.Reserve(nB);
  StemBladePlacement builder(settings, start, noise, clock, nB);
  // The blades are built in chunks whose noises are sampled together, a chunk's samples within a bound.
  const std::int32_t S = grid.spinePoints;
  const auto chunk = static_cast<std::int64_t>(InstancesPerNoiseChunk(S));
  for (std::int64_t first = 0; first < nB && !block.overflowed; first += chunk) {
    const std::int64_t end = std::min(nB, first + chunk);
    builder.SampleNoise(first, static_cast<std::size_t>(end - first));
    for (std::int64_t group = first; group < end && !block.overflowed;
         group += static_cast<std::int64_t>(kSpinesSideBySide)) {
      const std::int64_t groupEnd = std::min(end, group + static_cast<std::int64_t>(kSpinesSideBySide));
      builder.CurlGroup(group, static_cast<std::size_t>(groupEnd - group));
      for (std::int64_t b = group; b < groupEnd; ++b) builder.Shape(b, stems);
      builder.ClampAll();
      builder.SweepGroup(r_points, blades);
    }
  }
  return blades;
}

}  // namespace verdanix::flower
