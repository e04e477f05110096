/*
 * Decides for each candidate whether it stays and by how much its clone is scaled.
 * StartScatterKeepData has to come first, since ApplyScatterFilters multiplies into the scale and
 * the keep value set up there. The tests of one candidate each write a flag of 0 or 1, and the
 * flags are multiplied together at the end, so a candidate dropped by one test still has its scale
 * changed by the rest. Slope and height read the candidate as it is given, while view, distance
 * and reference tests use its position under the distribution matrix.
 */
#include "portable_math/portable_math.h"
#include "scatter/scatter_filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "scatter/scatter_params.h"
#include "seeded_random.h"
#include "shapeworks_client.h"

namespace verdanix {
namespace {

using host::Vector;

constexpr std::int32_t kMaskOctaves = 5;
constexpr double kBehindLimit = -0.05;
constexpr double kHalfPi = 1.5707963267948966;

// The six flags a candidate must pass besides the noise mask.
struct TestFlags {
  // The flags start at 1 so that a test which is switched off leaves the final product as it is.
  std::int32_t slope = 1;
  std::int32_t height = 1;
  std::int32_t vertexMap = 1;
  std::int32_t selection = 1;
  std::int32_t view = 1;
  std::int32_t reference = 1;
};

// The list must be sorted in ascending order, or the binary search misses values it holds.
bool Contains(const std::vector<std::int32_t>& ascending, std::int32_t value) {
  return std::binary_search(ascending.begin(), ascending.end(), value);
}

// The angle in degrees between n and the Y axis: 0 for straight up, 180 for straight down. A zero
// vector gets a cosine of 0 and so 90 degrees. The early returns catch a cosine that rounding has
// pushed past 1 or -1, where the arc cosine has no value.
double SlopeAngle(const Vector& n) {
  const double lengthSquared = host::Dot(n, n);
  const double c = (n.x * 0.0 + n.y + n.z * 0.0) * std::sqrt(lengthSquared > 0.0 ? 1.0 / lengthSquared : 0.0);
  if (c >= 1.0) return 0.0;
  if (c <= -1.0) return 180.0;
  return portable::Acos(c) * 180.0 / std::numbers::pi;
}

// Keeps what is steeper than the limit, or with the inversion what is not. The scale ramp reaches
// full size 18 degrees past the limit, a fifth of the 90 that f is measured in. With a limit of 30
// and an angle of 39, f is 0.1 and g is 0.5, so a falloff of 1 halves the scale.
void TestSlope(const ScatterSettings& s, const Vector& normal, std::int32_t& flag, double& scale) {
  const double a = SlopeAngle(normal);
  const double limit = s.slopeAngle;
  flag = limit >= a ? 0 : 1;
  double f = std::clamp((a - limit) / 90.0, 0.0, 1.0);
  if (s.slopeInvert) {
    flag = 1 - flag;
    f = std::clamp((limit - a) / 90.0, 0.0, 1.0);
  }
  const double g = shapeworks::MapRangeClamped(f, 0.0, 0.2, 0.0, 1.0);
  if (s.slopeFalloff > 0.0) scale *= (g - 1.0) * s.slopeFalloff + 1.0;
}

void TestHeight(const ScatterSettings& s, const Vector& p, std::int32_t& flag, double& scale) {
  // The points and polygon centre modes measure height along Y whatever the setting says;
  // otherwise the height is the distance from the origin of the candidate's space.
  const bool useY = s.heightUseY || s.mode == SCATTER_MODE_POINTS || s.mode == SCATTER_MODE_POLYGON_CENTERS;
  const double v = useY ? p.y : host::Length(p);
  const double limit = s.heightValue;
  flag = v > limit ? 1 : 0;
  double d = 0.0;
  if (!s.heightInvert) {
    d = limit > 0.0 ? v - limit : limit - v;
  } else {
    d = limit > 0.0 ? limit - v : v - limit;
  }
  if (!s.heightUseY) d = d * d;
  const double g = shapeworks::MapRangeClamped(d, 1.0, limit, 0.0, 1.0);
  if (s.heightInvert) flag = 1 - flag;
  if (s.heightFalloff > 0.0) scale *= (g - 1.0) * s.heightFalloff + 1.0;
}

void TestReference(const ScatterSettings& s, double r, std::int32_t& flag, double& scale) {
  const double A = s.referenceFalloffStart;
  const double B = s.referenceFalloffEnd;
  flag = r > s.referenceMax ? 0 : 1;
  double smooth = 0.0;
  if (r < A) {
    smooth = 0.0;
  } else if (r >= B) {
    smooth = 1.0;
  } else {
    // This branch is reached only with A <= r < B, so the divisor is above zero even when the two
    // settings are equal or swapped. With A = 100, B = 200 and r = 125, t is 0.25 and smooth is
    // 0.15625.
    const double t = (r - A) / (B - A);
    smooth = (3.0 - 2.0 * t) * t * t;
  }
  double f = 1.0 - smooth;
  if (s.referenceInvert) {
    flag = 1 - flag;
    f = smooth;
  }
  // A falloff of 0 leaves the scale alone and a falloff of 1 multiplies it by f itself.
  scale *= (f - 1.0) * s.referenceFalloff + 1.0;
}

Vector PositionOf(const host::BaseObject& object) { return object.GetMg().offset; }

Vector RotationOf(const host::BaseObject& object) { return host::MatrixToHpb(object.GetMg()); }

}  // namespace

// The jitter is drawn for each candidate before any test runs, so switching a filter on or off
// does not shift the hues of the candidates that stay.
ScatterKeepData StartScatterKeepData(std::size_t count, std::int32_t seed) {
  ScatterKeepData data;
  shapeworks::SeededRandom random;
  random.Seed(seed);
  data.scale.resize(count);
  data.hueJitter.resize(count);
  data.keep.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    data.scale[i] = 1.0;
    data.hueJitter[i] = random.UniformSigned();
    data.keep[i] = 1;
  }
  return data;
}

// Repeats the conditions of ApplyScatterFilters without running them, so a change to when a test
// runs has to be made in both functions.
std::vector<const char*> ScatterKeepTestNames(const ScatterInputs& inputs, const ScatterPolygonData& polygons) {
  const ScatterSettings& s = *inputs.settings;
  std::vector<const char*> names;
  if (s.noiseMask) names.push_back("noise mask");
  if (s.slopeLimit) names.push_back("slope limit");
  if (s.heightLimit) names.push_back("height limit");
  if (polygons.hasVertexMap) names.push_back("vertex map");
  if (polygons.hasSelection) names.push_back("selection");
  const host::BaseObject* distanceSource = nullptr;
  // Camera culling takes the view object's place as distance source even when no camera is set;
  // the facing test goes on using the view object.
  if (s.cameraCull) {
    if (inputs.camera != nullptr) names.push_back("camera view");
    distanceSource = inputs.camera;
  } else if (inputs.viewObject != nullptr) {
    if (s.viewObjectCull) names.push_back("view object");
    distanceSource = inputs.viewObject;
  }
  if (distanceSource != nullptr && s.distanceCull) names.push_back("distance limit");
  if (inputs.viewObject != nullptr && s.facingCull) names.push_back("facing");
  if (inputs.referenceObject != nullptr && s.referenceLimit) names.push_back("reference distance");
  return names;
}

// Only the horizontal part of the direction to the point counts, because the Y products are
// multiplied by 0. The direction is normalised before that, so a point far above or below the
// source has a short horizontal part and passes more easily. One directly above gives 0 in both
// products and is kept by any threshold of 0 or more.
bool PassesScatterViewTest(const Vector& w, const Vector& sourcePosition, const Vector& sourceRotation,
                           double threshold) {
  const Vector u = host::Normalize(w - sourcePosition);
  const host::Matrix m = host::RotZ(-kHalfPi) * host::HpbToMatrix(sourceRotation);
  const Vector a = host::Normalize(host::TransformDirection(m, {0.0, 1.0, 0.0}));
  const Vector b = host::Normalize(host::TransformDirection(m, {0.0, 0.0, 1.0}));
  if (std::abs(a.x * u.x + a.y * 0.0 + a.z * u.z) > threshold) return false;
  // Points slightly behind the source still pass: a product of -0.04 is kept, one of -0.06 is
  // dropped.
  return !(b.x * u.x + b.y * 0.0 + b.z * u.z < kBehindLimit);
}

void ApplyScatterFilters(const ScatterInputs& inputs, const ScatterCandidates& candidates,
                         const ScatterPolygonData& polygons, ScatterKeepData& keep) {
  const ScatterSettings& s = *inputs.settings;
  const double o = s.noiseOffset;
  const double maskScale = std::max(s.noiseMaskScale, kMinNoiseScale);
  std::vector<Vector> maskAt;
  std::vector<double> mask;
  if (s.noiseMask) {
    // Room for a single row, filled again for each row; the last row may be shorter and then uses
    // only the front of both buffers.
    maskAt.resize(std::min(candidates.Count(), kScatterNoiseRow));
    mask.resize(maskAt.size());
  }
  for (std::size_t i = 0; i < candidates.Count(); ++i) {
    TestFlags flags;
    double& scale = keep.scale[i];
    const Vector w = inputs.distributionMatrix * candidates.positions[i];

    if (s.noiseMask) {
      // The mask of a whole row is sampled at its first candidate.
      const std::size_t k = i % kScatterNoiseRow;
      if (k == 0) {
        const std::size_t count = std::min(candidates.Count() - i, kScatterNoiseRow);
        for (std::size_t c = 0; c < count; ++c)
          maskAt[c] = (candidates.referencePositions[i + c] + Vector{o, o, o}) / maskScale;
        ScatterNoiseMany(inputs.noise, std::span(maskAt).first(count), kMaskOctaves, std::span(mask).first(count));
      }
      // Raw noise of 0.25 or less becomes 0 and 0.75 or more becomes 1. A raw value of 0.5 gives m
      // = 0.5: a threshold of 0.6 drops the candidate, and a falloff of 1 multiplies its scale by
      // 0.25, the square of m.
      const double m = shapeworks::MapRangeClamped(mask[k], 0.25, 0.75, 0.0, 1.0);
      if (s.noiseMaskThreshold > m) keep.keep[i] = 0;
      scale *= (m * m - 1.0) * s.noiseMaskFalloff + 1.0;
    }
    if (s.slopeLimit) TestSlope(s, candidates.normals[i], flags.slope, scale);
    if (s.heightLimit) TestHeight(s, candidates.positions[i], flags.height, scale);
    if (polygons.hasVertexMap) {
      const std::int32_t p = candidates.polygonIndex[i];
      flags.vertexMap = Contains(polygons.weightedPolygons, p) ? 1 : 0;
      if (flags.vertexMap == 1) {
        // This falloff counts in thousandths: a weight of 0.5 with a falloff of 1000 halves the
        // scale. The weight is looked up only after p was found in the weighted list.
        scale *= (polygons.polygonWeight[static_cast<std::size_t>(p)] - 1.0) * s.vertexMapFalloff / 1000.0 + 1.0;
      }
    }
    if (polygons.hasSelection) {
      flags.selection = Contains(polygons.selectedPolygons, candidates.polygonIndex[i]) ? 1 : 0;
    }

    const host::BaseObject* distanceSource = nullptr;
    if (s.cameraCull) {
      // Without a camera the view and distance tests have no source and keep every candidate.
      if (inputs.camera != nullptr) {
        if (!PassesScatterViewTest(w, PositionOf(*inputs.camera), RotationOf(*inputs.camera), s.viewThreshold)) {
          flags.view = 0;
        }
        distanceSource = inputs.camera;
      }
    } else if (inputs.viewObject != nullptr) {
      if (s.viewObjectCull &&
          !PassesScatterViewTest(w, PositionOf(*inputs.viewObject), RotationOf(*inputs.viewObject), s.viewThreshold)) {
        flags.view = 0;
      }
      distanceSource = inputs.viewObject;
    }
    // The distance and facing tests share the view flag and only ever clear it, so none of them
    // can bring back a candidate that another dropped.
    if (distanceSource != nullptr && s.distanceCull &&
        host::Length(w - PositionOf(*distanceSource)) > s.distanceLimit) {
      flags.view = 0;
    }
    if (inputs.viewObject != nullptr && s.facingCull) {
      const Vector u = host::Normalize(w - PositionOf(*inputs.viewObject));
      // The vector u runs from the view object to the candidate, so unit normals pointing away
      // from the object are dropped: a threshold of 0.2 drops those whose cosine with u is above
      // 0.8.
      if (host::Dot(u, candidates.normals[i]) > 1.0 - s.facingThreshold) flags.view = 0;
    }
    if (inputs.referenceObject != nullptr && s.referenceLimit) {
      TestReference(s, host::Length(w - PositionOf(*inputs.referenceObject)), flags.reference, scale);
    }

    // A falloff above 1 can turn a factor negative: (0 - 1) * 1.5 + 1 is -0.5, which is stored as
    // 0.5.
    scale = std::abs(scale);
    // The old value is part of the product because the noise mask writes its 0 straight into keep.
    keep.keep[i] =
        keep.keep[i] * flags.slope * flags.height * flags.vertexMap * flags.selection * flags.view * flags.reference;
  }
}

}  // namespace verdanix
