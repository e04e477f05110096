#include "grass/builder/stem_blades.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "grass/builder/part_pattern.h"
#include "grass/builder/spine_noise_rows.h"
#include "grass/builder/strip_sweeps.h"
#include "portable_math/portable_math.h"
#include "shapeworks_client.h"

namespace verdanix::flower {
namespace {

constexpr WindConstants kBladeWind{500.0, 100.0};

class StemBladeBuilder {
 public:
  StemBladeBuilder(const FlowerSettings& settings, const FlowerStart& start, const BuildNoise& noise,
                   const WindClock& clock, std::int64_t bladeCount)
      : settings_(settings),
        blade_(settings.blade),
        start_(start),
        noise_(noise),
        clock_(clock),
        detail_(start.detail[Index(Part::kBlade)]),
        S_(start.grids[Index(Part::kBlade)].spinePoints),
        nB_(bladeCount) {}

  // Samples the noises of blades [first, first + count), which the next calls of Build take in that
  // order: the instance noise of every blade in one call, the spine noises of all of them in another.
  void SampleNoise(std::int64_t first, std::size_t count) {
    first_ = first;
    instanceAt_.resize(count);
    instanceNoise_.resize(count);
    spineCoordinates_.resize(count);
    for (std::size_t c = 0; c < count; ++c) {
      const double bf = static_cast<double>(first + static_cast<std::int64_t>(c));
      instanceAt_[c] = Scaled({(bf + 1.0) * blade_.noiseStep, bf + 500.0, 0.0}, blade_.noiseScale * 0.01);
      spineCoordinates_[c] = (bf + 1.0) * blade_.noiseStep;
    }
    SamplePartNoise(noise_, instanceAt_, instanceNoise_);
    // Without an amount every displacement is 0: the samples are not taken.
    if (blade_.noiseAmount * detail_ == 0.0) return;
    heights_.resize(static_cast<std::size_t>(std::max(S_ - 1, 0)));
    for (std::int32_t j = 1; j < S_; ++j)
      heights_[static_cast<std::size_t>(j - 1)] = static_cast<double>((100 * j) / S_);
    spineNoise_.Sample(noise_, spineCoordinates_, heights_, {255.0, 1255.0}, blade_.noiseScale);
  }

  // Curls the straight spines of blades [first, first + count), of the last SampleNoise, side by side: the
  // group the next calls of Shape, ClampAll and SweepGroup take.
  void CurlGroup(std::int64_t first, std::size_t count) {
    groupFirst_ = first;
    const auto S = static_cast<std::size_t>(std::max(S_, 0));
    seglens_.resize(count);
    widths_.resize(count);
    maxSegments_.resize(count);
    frames_.resize(count);
    curls_.resize(count);
    curlPlaces_.resize(count);
    spines_.resize(count * S);
    const std::int32_t nb = blade_.perStem;
    for (std::size_t c = 0; c < count; ++c) {
      const std::int64_t b = first + static_cast<std::int64_t>(c);
      const std::int64_t jb = b % nb;
      const double v = IndexFraction(jb, nb);
      const double w = SingleFraction(b, std::max<std::int64_t>(1, nB_ - 1));
      const double SN = 2.0 * (instanceNoise_[static_cast<std::size_t>(b - first_)] - 0.5);
      const double size =
          (shapeworks::Lerp(1.0, v, blade_.sizeRamp) + SN * blade_.sizeVariation) * blade_.size * start_.sizeScale;
      const double L =
          std::max(kMinSize, blade_.length * shapeworks::Lerp(1.0, 1.0 - v, blade_.lengthFalloffOnStem) *
                                     shapeworks::Lerp(1.0, 1.0 - w, blade_.lengthFalloff) * size * detail_ +
                                 blade_.length * blade_.lengthVariation * SN);
      widths_[c] =
          std::max(kMinSize, blade_.width * shapeworks::Lerp(1.0, 1.0 - v, blade_.widthFalloff) * size * detail_);
      const double seglen = L / static_cast<double>(S_);
      seglens_[c] = seglen;
      curls_[c] = blade_.curl * shapeworks::Lerp(1.0, v, blade_.curlRamp) + 10.0 * blade_.curlVariation * SN;
      curlPlaces_[c] = static_cast<std::size_t>(jb) * S;
      for (std::size_t i = 0; i < S; ++i) spines_[c * S + i] = {0.0, static_cast<std::int32_t>(i) * seglen, 0.0};
    }
    CurlSpinesX(spines_, S, seglens_, curls_, curlPlaces_, curlWeights_, portable::Pow(detail_, 0.7), curlTurns_);
    // Each blade's turn about its stem and tilt, asked for in that order, blade after blade.
    frameTurns_.StartAsking();
    for (std::int64_t b = first; b < first + static_cast<std::int64_t>(count); ++b) {
      const FrameTurns turns = FrameTurnsOf(b);
      frameTurns_.AskAhead(turns.turn, 0);
      frameTurns_.AskAhead(turns.tilt, 0);
    }
    frameTurns_.FinishAsking();
  }

  // Shapes the curled spine of blade b, one of the last SampleNoise: its noise, its place on the stem and
  // the wind. ClampAll then keeps its segments.
  void Shape(std::int64_t b, const StemField& stems) {
    const auto c = static_cast<std::size_t>(b - first_);
    const std::int64_t sb = b / blade_.perStem;
    const double bf = static_cast<double>(b);
    const double SN = 2.0 * (instanceNoise_[c] - 0.5);
    const auto g = static_cast<std::size_t>(b - groupFirst_);
    const std::span<host::Vector> P(spines_.data() + g * static_cast<std::size_t>(S_), static_cast<std::size_t>(S_));
    AddNoise(P, c);

    const host::Matrix& Fb = frames_[g] =
        stems.bladeFrames[b] * frameTurns_.AskedTurnY(2 * g) * frameTurns_.AskedTurnX(2 * g + 1);
    const host::Vector base = stems.bladeBases[b];
    for (std::int32_t i = 0; i < S_; ++i) P[i] = host::TransformDirection(Fb, P[i]) + base;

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
    maxSegments_[g] = seglens_[g] * detail_;
  }

  // Keeps the segments of every shaped blade of the last SampleNoise, side by side.
  void ClampAll() { ClampSpines(spines_, static_cast<std::size_t>(std::max(S_, 0)), maxSegments_); }

  // Appends the swept grids of the blades of the last CurlGroup, shaped and clamped, from blade groupFirst_
  // on, and the final frame of each blade taken. Gives the number of blades taken (AppendStrips).
  std::size_t SweepGroup(host::PointList& r_points, StemBlades& r_blades) {
    const StripSweep sweep{&start_.profiles[Index(Part::kBlade)],
                           blade_.foldAngle,
                           blade_.foldFadeStart,
                           blade_.foldFadeEnd,
                           blade_.foldTip,
                           blade_.sectionRotation,
                           blade_.profileAmount,
                           false};
    const std::size_t taken = AppendStrips(sweep, spines_, widths_, frames_, r_points, r_blades.block);
    for (std::size_t g = 0; g < taken; ++g) r_blades.frames.Append(frames_[g]);
    return taken;
  }

 private:
  struct FrameTurns {
    double turn;  // about the stem, in degrees
    double tilt;  // about the blade's x axis, in degrees
  };
  // The turns of blade b's frame, one of the last SampleNoise.
  FrameTurns FrameTurnsOf(std::int64_t b) const {
    const double SN = 2.0 * (instanceNoise_[static_cast<std::size_t>(b - first_)] - 0.5);
    const std::int64_t jb = b % blade_.perStem;
    const double v = IndexFraction(jb, blade_.perStem);
    return {static_cast<double>(jb) * blade_.angleStep + SN * blade_.rotationVariation + blade_.rotationOffset,
            (blade_.tilt + 360.0 * SN * blade_.tiltVariation) * shapeworks::Lerp(1.0, 1.0 - v, blade_.tiltFalloff)};
  }

  void AddNoise(std::span<host::Vector> P, std::size_t c) {
    // Without an amount every displacement is 0: the samples are not taken.
    if (blade_.noiseAmount * detail_ == 0.0) return;
    spineNoise_.DisplaceGrowingToTip(P, c, S_, detail_, blade_.noiseAmount);
  }

  const FlowerSettings& settings_;
  const BladeSettings& blade_;
  const FlowerStart& start_;
  const BuildNoise& noise_;
  const WindClock& clock_;
  double detail_;
  std::int32_t S_;
  std::int64_t nB_;
  std::vector<double> curlWeights_ = CurlWeights(S_, detail_, blade_.curlStart, start_.bladeCurlEnd);
  // The curl turns by the blade's place on its stem and spine point: without curl variation a blade curls
  // as the blade at its place on every other stem.
  TurnMemo curlTurns_{static_cast<std::size_t>(std::max(blade_.perStem, 0)) *
                      static_cast<std::size_t>(std::max(S_, 0))};
  // The frames' turns vary from blade to blade: worked out a group at a time, none remembered.
  TurnMemo frameTurns_{0};
  // The noises of the blades of the last SampleNoise, from blade first_ on, and their working arrays.
  std::int64_t first_ = 0;
  // The blades of the last CurlGroup, from blade groupFirst_ on: their segment lengths, widths, longest
  // segments, final frames, curl angles, first places of their turns, and their spines one after the other.
  std::int64_t groupFirst_ = 0;
  std::vector<double> seglens_;
  std::vector<double> widths_;
  std::vector<double> maxSegments_;
  std::vector<host::Matrix> frames_;
  std::vector<double> curls_;
  std::vector<std::size_t> curlPlaces_;
  std::vector<host::Vector> spines_;
  std::vector<host::Vector> instanceAt_;
  std::vector<double> instanceNoise_;
  std::vector<double> spineCoordinates_;
  std::vector<double> heights_;
  SpineNoiseRows spineNoise_;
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
  StemBladeBuilder builder(settings, start, noise, clock, nB);
  // The blades are built in chunks whose noises are sampled together, a chunk's samples within a bound.
  const std::int32_t S = grid.spinePoints;
  const auto chunk = static_cast<std::int64_t>(InstancesPerNoiseChunk(S));
  for (std::int64_t first = 0; first < nB && !block.overflowed; first += chunk) {
    const std::int64_t end = std::min(nB, first + chunk);
    builder.SampleNoise(first, static_cast<std::size_t>(end - first));
    for (std::int64_t group = first; group < end && !block.overflowed;
         group += static_cast<std::int64_t>(SPINES_SIDE_BY_SIDE)) {
      const std::int64_t groupEnd = std::min(end, group + static_cast<std::int64_t>(SPINES_SIDE_BY_SIDE));
      builder.CurlGroup(group, static_cast<std::size_t>(groupEnd - group));
      for (std::int64_t b = group; b < groupEnd; ++b) builder.Shape(b, stems);
      builder.ClampAll();
      builder.SweepGroup(r_points, blades);
    }
  }
  return blades;
}

}  // namespace verdanix::flower
