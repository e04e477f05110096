#include "scatter/scatter_transforms.h"

#include <algorithm>
#include <span>

#include "scatter/scatter_child_choice.h"
#include "shapeworks_client.h"

namespace verdanix {
namespace {

using host::Vector;

constexpr double kDegrees = 0.017453292519943295;
constexpr double kMinNoiseScale = 0.01;

// A row of kept candidates of the transform pass: which they are, and where and what each of the three
// noises they read (their variation, and their child choice's pattern and detail) gives.
struct CloneNoiseRow {
  std::vector<std::size_t> index = std::vector<std::size_t>(kScatterNoiseRow);
  std::vector<Vector> variationAt = std::vector<Vector>(kScatterNoiseRow);
  std::vector<Vector> patternAt = std::vector<Vector>(kScatterNoiseRow);
  std::vector<Vector> detailAt = std::vector<Vector>(kScatterNoiseRow);
  std::vector<double> variation = std::vector<double>(kScatterNoiseRow);
  std::vector<double> pattern = std::vector<double>(kScatterNoiseRow);
  std::vector<double> detail = std::vector<double>(kScatterNoiseRow);

  void Sample(const host::Noise* noise, double octaves, std::size_t count) {
    const auto first = [count](auto& values) { return std::span(values).first(count); };
    ScatterNoiseMany(noise, first(variationAt), octaves, first(variation));
    ScatterNoiseMany(noise, first(patternAt), octaves, first(pattern));
    ScatterNoiseMany(noise, first(detailAt), octaves, first(detail));
  }
};

}  // namespace

std::vector<double> ScatterGrowRamp(const ScatterSettings& s, std::int64_t count) {
  const auto n = static_cast<std::int32_t>(count);
  const host::FloatArray ramp = s.growRamp && n > 0
                                    ? shapeworks::PowerRamp(s.grow, n, s.growPower, static_cast<double>(s.growSteps))
                                    : shapeworks::SegmentFractions(s.grow, n);
  std::vector<double> grow(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)), 1.0);
  if (ramp.Count() >= count) std::copy(ramp.begin(), ramp.begin() + count, grow.begin());
  return grow;
}

Vector ScatterAlignReference(std::int32_t axis) {
  if (axis == 0) return {1.0, 0.001, 0.001};
  if (axis == 2) return {0.001, 0.001, 1.0};
  return {0.001, 1.0, 0.001};
}

host::Matrix ScatterTurnFrame(const host::Matrix& frame, const Vector& angles) {
  return frame * host::RotX(angles.x * kDegrees) * host::RotY(angles.y * kDegrees) * host::RotZ(angles.z * kDegrees);
}

host::Matrix ScatterCloneFrame(const Vector& up, const Vector& reference, const Vector& angles) {
  return ScatterTurnFrame(shapeworks::MatrixFromDirection(up, reference), angles);
}

bool PlaceScatterClones(const ScatterInputs& inputs, ScatterCandidates& candidates, const ScatterKeepData& keep,
                        const std::vector<double>& grow, QvScatter& scatter) {
  const ScatterSettings& s = *inputs.settings;
  const double o = s.noiseOffset;
  const double noiseScale = std::max(s.noiseScale, kMinNoiseScale);
  const Vector reference = ScatterAlignReference(s.alignAxis);
  // Every kept candidate becomes one clone: room for all of them at once. Where the host has no memory for
  // that, the arrays grow clone by clone as far as they can, and the clones placed until then stay.
  scatter.ReserveClones(std::count_if(keep.keep.begin(), keep.keep.end(), [](std::int32_t k) { return k != 0; }));
  ScatterChildChooser chooser(inputs);
  CloneNoiseRow row;
  for (std::size_t next = 0; next < candidates.Count();) {
    // The next row of kept candidates, with the three noise values each of them reads.
    std::size_t count = 0;
    for (; next < candidates.Count() && count < kScatterNoiseRow; ++next) {
      if (keep.keep[next] == 0) continue;
      const Vector& r = candidates.referencePositions[next];
      const ScatterChildChooser::NoiseAt at = chooser.NoisePositions(r);
      row.index[count] = next;
      row.variationAt[count] = (r + Vector{o, o, o}) / noiseScale;
      row.patternAt[count] = at.pattern;
      row.detailAt[count] = at.detail;
      ++count;
    }
    row.Sample(inputs.noise, s.noiseOctaves, count);

    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t i = row.index[k];
      const double sv = (shapeworks::MapRangeClamped(row.variation[k], 0.25, 0.75, 0.0, 1.0) - 0.5) * 2.0;

      if (s.normalsGlobal)
        candidates.normals[i] = host::TransformDirection(inputs.distributionMatrix, candidates.normals[i]);
      const Vector n = candidates.normals[i];
      Vector up{(1.0 - s.upright) * n.x, n.y, (1.0 - s.upright) * n.z};
      if (s.alignRadial) up = host::Normalize(candidates.positions[i]);

      host::Matrix m = ScatterCloneFrame(up, reference, s.rotationVariation * sv + s.rotation);
      const Vector w = inputs.distributionMatrix * candidates.positions[i];
      m.offset =
          w + host::TransformDirection(m, s.positionVariation * sv) + host::TransformDirection(m, s.positionOffset);

      const double variation = s.scaleVariationPositive ? std::abs(sv) : sv;
      const double size = (variation * s.scaleVariation + 1.0) * s.scale;
      const double g = grow[i];
      const double keepScale = keep.scale[i];
      const Vector factors = s.scaleYOnly
                                 ? Vector{g * s.scale * keepScale, size * g * keepScale, g * s.scale * keepScale}
                                 : Vector{size * g * keepScale, size * g * keepScale, size * g * keepScale};
      m = m * host::ScaleMatrix(factors);

      const std::int32_t child =
          chooser.ChooseWithNoise(candidates.referencePositions[i], w, row.pattern[k], row.detail[k]);
      const std::int32_t childIndex = inputs.childCount >= 1 ? child : 0;
      if (!scatter.AppendClone(m, childIndex, chooser.Colour(child, keep.hueJitter[i]))) return false;
    }
  }
  return true;
}

}  // namespace verdanix
