#include "scatter/scatter_transforms.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "portable_math/portable_math.h"
#include "scatter/scatter_child_choice.h"
#include "shapeworks_client.h"

namespace verdanix {
namespace {

using host::Vector;

// ScatterTurnFrame with the sine and cosine of each axis's last angle kept: the clones of a build share
// their X and Z angles as a rule (by default only the Y angle varies), which are then worked out once.
class FrameTurner {
 public:
  host::Matrix Turn(const host::Matrix& frame, const Vector& angles) {
    const portable::SineCosine& x = x_.Of(angles.x * kDegrees);
    const portable::SineCosine& y = y_.Of(angles.y * kDegrees);
    const portable::SineCosine& z = z_.Of(angles.z * kDegrees);
    return frame * host::RotXCosSin(x.cosine, x.sine) * host::RotYCosSin(y.cosine, y.sine) *
           host::RotZCosSin(z.cosine, z.sine);
  }

 private:
  struct Axis {
    bool known = false;
    double radians = 0.0;
    portable::SineCosine turn{};

    const portable::SineCosine& Of(double r) {
      if (!known || std::memcmp(&r, &radians, sizeof r) != 0) {
        known = true;
        radians = r;
        turn = portable::SinCos(r);
      }
      return turn;
    }
  };
  Axis x_, y_, z_;
};

// The noise at `at` into `r_values` when `read`, else 0.5 for each.
void SampleOrNeutral(const host::Noise* noise, bool read, std::span<const Vector> at, double octaves,
                     std::span<double> r_values) {
  if (read) {
    ScatterNoiseMany(noise, at, octaves, r_values);
  } else {
    std::fill(r_values.begin(), r_values.end(), 0.5);
  }
}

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
  // The direction each clone's frame is made from, the reference it is made with, and the frame.
  std::vector<Vector> up = std::vector<Vector>(kScatterNoiseRow);
  std::vector<Vector> reference = std::vector<Vector>(kScatterNoiseRow);
  std::vector<host::Matrix> frame = std::vector<host::Matrix>(kScatterNoiseRow);

  // The child choice's noises only where the chooser reads them; the others hold 0.5, which it ignores.
  void Sample(const host::Noise* noise, double octaves, std::size_t count, const ScatterChildChooser& chooser) {
    const auto first = [count](auto& values) { return std::span(values).first(count); };
    ScatterNoiseMany(noise, first(variationAt), octaves, first(variation));
    SampleOrNeutral(noise, chooser.ReadsPattern(), first(patternAt), octaves, first(pattern));
    SampleOrNeutral(noise, chooser.ReadsDetail(), first(detailAt), octaves, first(detail));
  }
};

}  // namespace

ScatterList<double> ScatterGrowRamp(const ScatterSettings& s, std::int64_t count) {
  const auto n = static_cast<std::int32_t>(count);
  const host::FloatArray ramp = s.growRamp && n > 0
                                    ? shapeworks::PowerRamp(s.grow, n, s.growPower, static_cast<double>(s.growSteps))
                                    : shapeworks::SegmentFractions(s.grow, n);
  ScatterList<double> grow(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)), 1.0);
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

ScatterClones PlaceScatterClones(const ScatterInputs& inputs, ScatterCandidates& candidates,
                                 const ScatterKeepData& keep, const ScatterList<double>& grow) {
  const ScatterSettings& s = *inputs.settings;
  const double o = s.noiseOffset;
  const double noiseScale = std::max(s.noiseScale, kMinNoiseScale);
  const Vector reference = ScatterAlignReference(s.alignAxis);
  // Every kept candidate becomes one clone: room for all of them at once. Where the host has no memory for
  // that, the arrays grow clone by clone as far as they can, and the clones placed until then stay.
  ScatterClones clones;
  clones.Reserve(std::count_if(keep.keep.begin(), keep.keep.end(), [](std::int32_t k) { return k != 0; }));
  ScatterChildChooser chooser(inputs);
  CloneNoiseRow row;
  FrameTurner turner;
  const bool readsChildNoise = chooser.ReadsPattern() || chooser.ReadsDetail();
  std::fill(row.reference.begin(), row.reference.end(), reference);
  for (std::size_t next = 0; next < candidates.Count();) {
    // The next row of kept candidates, with the three noise values each of them reads and the frame of
    // its direction.
    std::size_t count = 0;
    for (; next < candidates.Count() && count < kScatterNoiseRow; ++next) {
      if (keep.keep[next] == 0) continue;
      const Vector& r = candidates.referencePositions[next];
      row.index[count] = next;
      row.variationAt[count] = (r + Vector{o, o, o}) / noiseScale;
      if (readsChildNoise) {
        const ScatterChildChooser::NoiseAt at = chooser.NoisePositions(r);
        row.patternAt[count] = at.pattern;
        row.detailAt[count] = at.detail;
      }
      if (s.normalsGlobal)
        candidates.normals[next] = host::TransformDirection(inputs.distributionMatrix, candidates.normals[next]);
      const Vector n = candidates.normals[next];
      row.up[count] = s.alignRadial ? host::Normalize(candidates.positions[next])
                                    : Vector{(1.0 - s.upright) * n.x, n.y, (1.0 - s.upright) * n.z};
      ++count;
    }
    row.Sample(inputs.noise, s.noiseOctaves, count, chooser);
    const auto first = [count](auto& values) { return std::span(values).first(count); };
    shapeworks::MatricesFromDirections(first(row.up), first(row.reference), first(row.frame));

    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t i = row.index[k];
      const double sv = (shapeworks::MapRangeClamped(row.variation[k], 0.25, 0.75, 0.0, 1.0) - 0.5) * 2.0;
      host::Matrix m = turner.Turn(row.frame[k], s.rotationVariation * sv + s.rotation);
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
      if (!clones.Append(m, childIndex, chooser.Colour(child, keep.hueJitter[i]))) {
        clones.complete = false;
        return clones;
      }
    }
  }
  return clones;
}

}  // namespace verdanix
