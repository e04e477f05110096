#include "scatter/scatter_transforms.h"

#include <algorithm>

#include "scatter/scatter_child_choice.h"
#include "shapeworks_client.h"

namespace verdanix {
namespace {

using host::Vector;

constexpr double kDegrees = 0.017453292519943295;
constexpr double kMinNoiseScale = 0.01;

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
  ScatterChildChooser chooser(inputs);
  for (std::size_t i = 0; i < candidates.Count(); ++i) {
    if (keep.keep[i] == 0) continue;
    const Vector q = (candidates.referencePositions[i] + Vector{o, o, o}) / noiseScale;
    const double raw = ScatterNoise(inputs.noise, q, s.noiseOctaves);
    const double sv = (shapeworks::MapRangeClamped(raw, 0.25, 0.75, 0.0, 1.0) - 0.5) * 2.0;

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
    const double k = keep.scale[i];
    const Vector factors = s.scaleYOnly ? Vector{g * s.scale * k, size * g * k, g * s.scale * k}
                                        : Vector{size * g * k, size * g * k, size * g * k};
    m = m * host::ScaleMatrix(factors);

    const std::int32_t child = chooser.Choose(candidates.referencePositions[i], w);
    const std::int32_t childIndex = inputs.childCount >= 1 ? child : 0;
    if (!scatter.AppendClone(m, childIndex, chooser.Colour(child, keep.hueJitter[i]))) return false;
  }
  return true;
}

}  // namespace verdanix
