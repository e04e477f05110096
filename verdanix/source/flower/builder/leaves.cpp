#include "flower/builder/leaves.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "flower/builder/flutter.h"
#include "flower/builder/part_pattern.h"
#include "flower/builder/spine_noise_rows.h"
#include "flower/builder/strip_noise.h"
#include "flower/builder/strip_sweeps.h"
#include "flower/builder/turn_memo.h"
#include "shapeworks_client.h"

namespace verdanix::flower {
namespace {

constexpr double kMaxPlacement = 0.99;

class LeafBuilder {
 public:
  LeafBuilder(const LeafSettings& leaf, Part part, const LeafForm& form, const FlowerStart& start,
              const WindSettings& wind, std::span<const double> gusts, const BuildNoise& noise, const WindClock& clock,
              std::int64_t perParent)
      : leaf_(leaf),
        part_(part),
        form_(form),
        start_(start),
        wind_(wind),
        gusts_(gusts),
        noise_(noise),
        clock_(clock),
        detail_(start.detail[Index(part)]),
        S_(start.grids[Index(part)].spinePoints),
        n_(perParent),
        stripNoise_(noise, {leaf.noiseStep, leaf.noiseScale, leaf.noiseAmount, detail_}, S_),
        turns_(static_cast<std::size_t>(std::max<std::int64_t>(n_, 0)) * static_cast<std::size_t>(std::max(S_, 0))) {}

  // Samples the noises of leaves [first, first + count), which the next calls of Build take: the instance
  // noise of every leaf in one call, the surface noise of all of them in another.
  void SampleNoise(std::int64_t first, std::int64_t count) {
    first_ = first;
    instanceAt_.resize(static_cast<std::size_t>(count));
    instanceNoise_.resize(instanceAt_.size());
    for (std::int64_t c = 0; c < count; ++c) {
      const double kf = static_cast<double>(first + c);
      instanceAt_[static_cast<std::size_t>(c)] =
          Scaled({(kf + 1.0) * leaf_.noiseStep, kf + 500.0, 0.0}, leaf_.noiseScale * 0.01);
    }
    SamplePartNoise(noise_, instanceAt_, instanceNoise_);
    stripNoise_.SampleRange(first, count);
  }

  // Starts the group of leaves [first, first + count), of the last SampleNoise, that the next calls of
  // Shape, ClampAll and SweepGroup take.
  void StartGroup(std::int64_t first, std::int64_t count) {
    groupFirst_ = first;
    const auto leaves = static_cast<std::size_t>(count);
    widths_.resize(leaves);
    maxSegments_.resize(leaves);
    frames_.resize(leaves);
    spines_.resize(leaves * static_cast<std::size_t>(std::max(S_, 0)));
    // Each leaf's turn about its node and tilt, asked for in that order, leaf after leaf.
    frameTurns_.StartAsking();
    for (std::int64_t k = first; k < first + count; ++k) {
      const FrameTurns turns = FrameTurnsOf(k);
      frameTurns_.AskAhead(turns.nodeTurn, 0);
      frameTurns_.AskAhead(turns.tilt, 0);
    }
    frameTurns_.FinishAsking();
  }

  // Shapes the spine of leaf k, one of the last group: curled, roughened, fluttered and placed. ClampAll
  // then keeps its segments.
  void Shape(std::int64_t k, const host::Vector& position, const host::Matrix& F) {
    const double kf = static_cast<double>(k);
    const auto c = static_cast<std::size_t>(k - groupFirst_);
    const double SN = 2.0 * (instanceNoise_[static_cast<std::size_t>(k - first_)] - 0.5);
    const double u = PlaceFraction(k);
    const double size = leaf_.size * shapeworks::Lerp(1.0, leaf_.sizeEnd, u) *
                        (1.0 + shapeworks::Lerp(0.0, SN, leaf_.sizeVariation)) * start_.sizeScale;
    const double L =
        std::max(kMinSize, leaf_.length * (1.0 + shapeworks::Lerp(0.0, SN, leaf_.lengthVariation)) * size * detail_);
    widths_[c] = std::max(kMinSize, leaf_.width * size * detail_);
    const double seglen = L / static_cast<double>(S_);
    const double curl = leaf_.curl * shapeworks::Lerp(1.0, 1.0 - u, leaf_.curlFalloff) * detail_;

    const std::span<host::Vector> P(spines_.data() + c * static_cast<std::size_t>(S_), static_cast<std::size_t>(S_));
    for (std::int32_t j = 0; j < S_; ++j) {
      const double jf = static_cast<double>(j);
      P[j] = host::TransformDirection(turns_.TurnX(-jf * curl / S_, static_cast<std::size_t>(k % n_) * S_ + j),
                                      {0.0, 0.0, -jf * seglen});
    }
    stripNoise_.Apply(P, k);
    if (wind_.animate && leaf_.wind) {
      const std::int64_t stem = k / std::max<std::int64_t>(1, SaturatedProduct(n_, form_.parentsPerStem));
      FlutterInstance flutter;
      flutter.amount = leaf_.flutter;
      flutter.speed = leaf_.flutterSpeed;
      flutter.gust = stem < static_cast<std::int64_t>(gusts_.size()) ? gusts_[stem] : 1.0;
      flutter.ordinaryX = {1.0, kf, 0.0};
      flutter.ordinaryY = {10.0, kf + 10.0, 10.0};
      flutter.periodicX = {1.0, kf, 789.0};
      flutter.periodicY = {789.0, 0.1 * kf + 10.0, 1.0};
      ApplyFlutter(P, flutter, wind_, clock_, noise_);
    }
    const host::Matrix& placed = frames_[c] = F * frameTurns_.AskedTurnY(2 * c) * frameTurns_.AskedTurnX(2 * c + 1);
    const host::Vector offset =
        position + host::TransformDirection(F, {0.0, static_cast<double>(k % 2) * leaf_.alternateOffset, 0.0});
    for (std::int32_t j = 0; j < S_; ++j) P[j] = host::TransformDirection(placed, P[j]) + offset;
    maxSegments_[c] = seglen * detail_;
  }

  // Keeps the segments of every leaf of the last group, side by side.
  void ClampAll() { ClampSpines(spines_, static_cast<std::size_t>(std::max(S_, 0)), maxSegments_); }

  // Appends the swept grids of the leaves of the last group, shaped and clamped; gives the number of leaves
  // taken (AppendStrips).
  std::size_t SweepGroup(host::PointList& r_points, PartBlock& r_block) {
    const StripSweep sweep{&start_.profiles[Index(part_)],
                           leaf_.foldAngle,
                           leaf_.foldFadeStart,
                           leaf_.foldFadeEnd,
                           leaf_.foldTip,
                           leaf_.sectionRotation,
                           leaf_.profileAmount,
                           true};
    return AppendStrips(sweep, spines_, widths_, frames_, r_points, r_block);
  }

 private:
  // The fraction of leaf k's place among its parent's leaves.
  double PlaceFraction(std::int64_t k) const {
    return form_.branch ? SingleFraction(k % n_, std::max<std::int64_t>(n_ - 1, 1)) : SingleFraction(k % n_, n_);
  }
  struct FrameTurns {
    double nodeTurn;  // about the node, in degrees
    double tilt;      // about the leaf's x axis, in degrees
  };
  // The turns of leaf k's frame, one of the last SampleNoise.
  FrameTurns FrameTurnsOf(std::int64_t k) const {
    const double SN = 2.0 * (instanceNoise_[static_cast<std::size_t>(k - first_)] - 0.5);
    return {static_cast<double>(k / std::max(leaf_.perNode, 1)) * leaf_.angleStep,
            leaf_.tilt * shapeworks::Lerp(1.0, 1.0 - PlaceFraction(k), leaf_.tiltFalloff) - 90.0 +
                SN * leaf_.tiltVariation * 360.0};
  }

  const LeafSettings& leaf_;
  Part part_;
  LeafForm form_;
  const FlowerStart& start_;
  const WindSettings& wind_;
  std::span<const double> gusts_;
  const BuildNoise& noise_;
  const WindClock& clock_;
  double detail_;
  std::int32_t S_;
  std::int64_t n_;
  // The noises of the leaves of the last SampleNoise, from leaf first_ on; the widths, longest segments,
  // frames and spines one after the other of the leaves of the last group, from leaf groupFirst_ on.
  std::int64_t first_ = 0;
  std::int64_t groupFirst_ = 0;
  std::vector<double> widths_;
  std::vector<double> maxSegments_;
  std::vector<host::Matrix> frames_;
  std::vector<host::Vector> spines_;
  std::vector<host::Vector> instanceAt_;
  std::vector<double> instanceNoise_;
  StripNoise stripNoise_;
  // A leaf's curl depends on its place among its parent's leaves: its turns repeat from parent to parent.
  TurnMemo turns_;
  // The frames' turns vary from leaf to leaf: worked out a group at a time, none remembered.
  TurnMemo frameTurns_{0};
};

}  // namespace

host::IntArray LeafNodeIndices(const LeafSettings& leaf, std::int32_t Q) {
  host::IntArray indices;
  if (Q < 1) return indices;
  const double a = Q * std::clamp(leaf.placementEnd, 0.0, kMaxPlacement);
  const double b = (Q - 1) - Q * std::clamp(leaf.placementStart, 0.0, kMaxPlacement);
  const auto onStem = [&](double value) { return std::clamp(static_cast<std::int32_t>(std::trunc(value)), 0, Q - 1); };
  if (leaf.count > 1) {
    for (double value : shapeworks::LinspaceFloat(a, b, leaf.count)) indices.Append(onStem(value));
  } else {
    indices.Append(onStem(a));
  }
  return indices;
}

std::int32_t LeafNodeAngleStep(std::int32_t perNode) { return perNode >= 1 ? 360 / perNode : 0; }

LeafPlaces ExpandLeafNodes(const LeafSettings& leaf, std::span<const host::Vector> positions,
                           std::span<const host::Matrix> frames) {
  LeafPlaces places;
  if (leaf.perNode < 1 || positions.empty()) return places;
  const std::int32_t step = LeafNodeAngleStep(leaf.perNode);
  const auto total = static_cast<std::int64_t>(positions.size()) * leaf.perNode;
  if (!places.positions.Reserve(total) || !places.frames.Reserve(total)) return places;
  for (std::size_t node = 0; node < positions.size(); ++node) {
    for (std::int32_t r = 0; r < leaf.perNode; ++r) {
      places.positions.Append(positions[node]);
      places.frames.Append(frames[node] * RotationYDegrees(static_cast<double>(r * step)));
    }
  }
  places.perParent = static_cast<std::int64_t>(std::max(leaf.count, 1)) * leaf.perNode;
  return places;
}

LeafPlaces PlaceLeaves(const LeafSettings& leaf, const StemField& stems, const host::Vector& axis) {
  if (leaf.count < 1 || leaf.perNode < 1 || !stems.Present()) return {};
  const std::int32_t Q = stems.spinePoints;
  const host::IntArray nodes = LeafNodeIndices(leaf, Q);
  host::VectorArray positions;
  host::MatrixArray frames;
  for (std::int64_t s = 0; s < stems.built; ++s) {
    for (std::int32_t node : nodes) {
      const std::int64_t at = s * Q + node;
      const host::Vector direction = shapeworks::LerpVector({0.0, 1.0, 0.0}, stems.directions[at], leaf.followStem);
      positions.Append(stems.spines[at]);
      frames.Append(shapeworks::MatrixFromDirection(direction, axis));
    }
  }
  return ExpandLeafNodes(leaf, positions.Span(), frames.Span());
}

PartBlock BuildLeaves(const LeafSettings& leaf, Part part, const LeafForm& form, const FlowerStart& start,
                      const WindSettings& wind, const LeafPlaces& places, std::span<const double> gusts,
                      const BuildNoise& noise, const WindClock& clock, host::PointList& r_points) {
  const PartGrid grid = start.grids[Index(part)];
  PartBlock block{GridKind::kStrip, 0, grid.spinePoints, grid.columns, PointCount(r_points), 0};
  if (places.positions.Empty() || places.perParent < 1) return block;
  LeafBuilder builder(leaf, part, form, start, wind, gusts, noise, clock, places.perParent);
  // The leaves are built in chunks whose noises are sampled together.
  const auto chunk = static_cast<std::int64_t>(InstancesPerNoiseChunk(grid.spinePoints));
  const std::int64_t count = places.positions.Count();
  for (std::int64_t first = 0; first < count && !block.overflowed; first += chunk) {
    const std::int64_t end = std::min(count, first + chunk);
    builder.SampleNoise(first, end - first);
    const auto side = static_cast<std::int64_t>(kSpinesSideBySide);
    for (std::int64_t group = first; group < end && !block.overflowed; group += side) {
      const std::int64_t groupEnd = std::min(end, group + side);
      builder.StartGroup(group, groupEnd - group);
      for (std::int64_t k = group; k < groupEnd; ++k) builder.Shape(k, places.positions[k], places.frames[k]);
      builder.ClampAll();
      builder.SweepGroup(r_points, block);
    }
  }
  return block;
}

}  // namespace verdanix::flower
