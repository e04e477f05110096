/*
 * Builds the trunk polyline and places the level-1 branches on it. BuildTrunkSkeleton puts the
 * points on a straight line or along a spline, then shifts them in place by noise and wave. There
 * the data splits: a rest copy is taken before wind and the segment limit act on the main points,
 * and both versions are then bent and flattened separately. Directions come last, from the
 * finished points, and the branch frames depend on them. A failed allocation shows up as an array
 * of the wrong size, which is why counts are compared with the point count along the way.
 */
#include "portable_math/portable_math.h"
#include "tree/builder/trunk_skeleton.h"

#include <algorithm>
#include <cmath>

#include "shapeworks_client.h"
#include "shared/builder_operations.h"

namespace verdanix {
namespace {

using host::Matrix;
using host::Vector;
using host::VectorArray;

// Offsets that separate the noise lookups of the trunk's two sideways directions.
constexpr double kTrunkNoiseXOffset = 255.0;
constexpr double kTrunkNoiseZOffset = 1255.0;
constexpr double kTrunkNoiseStrength = 10.0;
constexpr double kTrunkWaveStrength = 10.0;
constexpr double kTrunkWaveLengthUnit = 0.01;
constexpr double kTrunkWindStrength = 50.0;
constexpr double kWindGustThreshold = 0.35;
constexpr double kWindTimeDivisor = 10.0;
// Distinct offsets let the gust and the two direction components read different places in the same
// noise.
constexpr Vector kWindGustOffset{5000.0, 5100.0, 5000.0};
constexpr Vector kWindXOffset{100.0, 0.0, 0.0};
constexpr Vector kWindZOffset{1000.0, 1000.0, 1100.0};

// Divides in single precision, and b must not be zero. Callers pass n - 1 for a ratio that reaches
// 1 at the tip, or n for one that stops short of it.
float Fraction(std::int32_t a, std::int32_t b) {
  return static_cast<float>(a) / static_cast<float>(b);
}

void SampleProfile(const TrunkSettings& trunk, std::int32_t n, double g, host::FloatArray& r_profile) {
  if (!trunk.profile) return;
  const double reach = trunk.profileFullLength ? 1.0 : g;
  if (!r_profile.Resize(n)) return;
  for (std::int32_t i = 0; i < n; ++i) r_profile[i] = trunk.profile((i * reach) / (n - 1));
}

// Places the points along the path, or straight up; false when the straight trunk is used.
bool PlacePoints(const TrunkSettings& trunk, std::int32_t n, double height, double g, VectorArray& r_points) {
  if (trunk.followPath && trunk.path != nullptr) {
    if (trunk.pathResample) {
      VectorArray sampled = shapeworks::SampleSpline(
          *trunk.path, n, std::clamp(trunk.pathSamples, kMinPolylinePoints, kMaxCurveSamples), g);
      // A sampling with another number of points is dropped, and the straight trunk below takes
      // over.
      if (sampled.Count() == n) {
        r_points = std::move(sampled);
        return true;
      }
    } else {
      // Still true without memory: BuildTrunkSkeleton detects the failure by the point count, not
      // by this result.
      if (!r_points.Resize(n)) return true;
      for (std::int32_t i = 0; i < n; ++i) {
        r_points[i] = trunk.path->GetSplinePoint(static_cast<double>(Fraction(i, n - 1)) * g, 0);
      }
      return true;
    }
  }
  if (!r_points.Resize(n)) return false;
  // Steps of height / n leave the last point one step short: height 100, five points and growth 1
  // give 0, 20, 40, 60 and 80.
  for (std::int32_t i = 0; i < n; ++i) r_points[i] = {0.0, (height / n) * i * g, 0.0};
  return false;
}

double SegmentLength(const TrunkSettings& trunk, const VectorArray& points, bool followsPath, double height) {
  const std::int64_t n = points.Count();
  if (!followsPath) return static_cast<double>(static_cast<float>(height) / static_cast<float>(n));
  double length = 0.0;
  for (std::int64_t i = 1; i < n; ++i) length += host::Length(points[i] - points[i - 1]);
  // The divisor is the number of points, not of segments: five points along 80 units with an
  // offset of 0 give 16.
  return (trunk.pathLengthOffset + 1.0) * length / static_cast<double>(n);
}

void AddNoise(const BuilderSettings& s, const BuildStart& start, VectorArray& r_points) {
  const std::int32_t n = start.trunkPointCount;
  const double g = start.growthFactor;
  const double inverseSize = 1.0 / std::max(start.trunkNoiseSize, 0.01);
  // Both sideways samples of every point, taken together: first all x samples, then all z samples.
  VectorArray at;
  host::FloatArray noise;
  // Both buffers are requested before any point moves, so a failure leaves the trunk without noise
  // rather than half displaced.
  if (!at.ResizeForOverwrite(2 * std::int64_t{n}) || !noise.ResizeForOverwrite(2 * std::int64_t{n})) return;
  for (std::int32_t i = 0; i < n; ++i) {
    const Vector& p = r_points[i];
    at[i] = Vector{p.x, p.y + kTrunkNoiseXOffset, p.z} * inverseSize;
    at[n + i] = Vector{p.x, p.y + kTrunkNoiseZOffset, p.z} * inverseSize;
  }
  start.treeNoise.SampleMany(start.noiseType, at.Span(), 0.0, s.noise.octaves, noise.Span());
  for (std::int32_t i = 0; i < n; ++i) {
    Vector& p = r_points[i];
    const double nX = noise[i];
    const double nZ = noise[n + i];
    const double along = Fraction(i, n);
    // The squared height ratio holds the base in place. With n = 5 and i = 2, along is 0.4, so d
    // is 1.6 times the amount scale.
    const double d = kTrunkNoiseStrength * (along * along) * s.noise.amountScale;
    const float base = 1.0f - Fraction(i, n - 1);
    const double falloff = portable::Pow(base, static_cast<float>(s.trunk.noiseFalloffExponent));
    const double fade = shapeworks::Lerp(1.0, falloff, g * s.trunk.noiseFade);
    p.x += (nX - 0.5) * d * g * fade * s.trunk.noiseAmount * g;
    p.z += (nZ - 0.5) * d * g * fade * s.trunk.noiseAmount * g;
  }
}

void AddWave(const TrunkSettings& trunk, const BuildStart& start, double waveSign, VectorArray& r_points) {
  const std::int32_t n = start.trunkPointCount;
  const double g = start.growthFactor;
  const double g3 = g * g * g;
  for (std::int32_t i = 0; i < n; ++i) {
    // For a positive exponent the amplitude is 0 at the base, which keeps the first point fixed
    // even though the cosine there is 1.
    const double a = static_cast<float>(kTrunkWaveStrength) *
                     portable::Pow(Fraction(i, n - 1), static_cast<float>(trunk.waveExponent));
    // With growth 1, a wave length of 100 and 50 points, point 25 gets the angle 25 / (100 * 50 *
    // 0.01) = 0.5.
    const double phi = (i * g) / (start.trunkWaveLength * n * kTrunkWaveLengthUnit);
    const portable::SineCosine turn = portable::SinCos(phi);
    r_points[i].x += g3 * turn.sine * a * trunk.waveX * waveSign;
    r_points[i].z += g3 * turn.cosine * a * trunk.waveZ * waveSign;
  }
}

void AddWind(const BuilderSettings& s, const BuildStart& start, VectorArray& r_points) {
  const WindSettings& w = s.wind;
  const std::int32_t n = start.trunkPointCount;
  // A noise scale of 0 makes k 0, so all three lookups below then read the same position.
  const double k = w.noiseScale != 0.0 ? 1.0 / w.noiseScale : 0.0;
  const double o = start.windNoiseOffset;
  const Vector origin{o, o, o};
  const double tau = -start.buildWindTime / kWindTimeDivisor;
  const auto windNoise = [&](const Vector& offset) {
    return start.treeNoise.Sample(start.windNoiseType, (origin + offset) * k, tau, w.noiseOctaves);
  };
  const double ng = windNoise(kWindGustOffset);
  // The smoothstep input is 0 at a noise of 0.35 and 1 at 0.85. A gust setting of 0 leaves the
  // factor at 1.
  const double gust = shapeworks::Lerp(1.0, SmoothStep(0.0, 1.0, 2.0 * (ng - kWindGustThreshold)), w.gust);
  const double nx = windNoise(kWindXOffset);
  const double nz = windNoise(kWindZOffset);
  const Matrix turn = host::RotY(shapeworks::DegreesToRadians(w.direction));
  const double g = start.growthFactor;
  for (std::int32_t i = 0; i < n; ++i) {
    const double rise = portable::Pow(Fraction(i, n - 1), static_cast<float>(w.trunkExponent));
    const double a =
        gust * rise * start.trunkWindAmount * kTrunkWindStrength * g * (w.force * w.force) * w.speed;
    // The noise samples are shared by the whole trunk, so only the rise differs from point to
    // point. nz is centred and doubled, while nx is used as it is.
    r_points[i] += host::TransformDirection(turn, Vector{a * nx, 0.0, 2.0 * a * (nz - 0.5)});
  }
}

// Works up from the base and measures each segment from the already limited point below it:
// heights 0, 10 and 30 with a limit of 12 become 0, 10 and 22.
void LimitSegments(double maxLength, VectorArray& r_points) {
  for (std::int64_t i = 1; i < r_points.Count(); ++i) {
    const Vector d = r_points[i] - r_points[i - 1];
    const double length = host::Length(d);
    if (length > maxLength) r_points[i] = r_points[i - 1] + d * (maxLength / length);
  }
}

// Turns every segment from the third point on by its own angle about X and by the twist about Y, and
// chains the turned segments from the second point.
void Bend(const TrunkSettings& trunk, double growthTerm, VectorArray& r_points) {
  const std::int64_t n = r_points.Count();
  if (n < 3) return;
  VectorArray original;
  if (!original.Resize(n)) return;  // the build notices the failed request and ends
  // The loop overwrites the points it walks over, so the unbent segments have to be read from a
  // copy.
  std::copy(r_points.begin(), r_points.end(), original.begin());
  const Matrix twist = host::RotY(shapeworks::DegreesToRadians(trunk.bendTwist));
  const float e = static_cast<float>(trunk.bendExponent);
  for (std::int64_t m = 2; m < n; ++m) {
    const float along = static_cast<float>(m) / static_cast<float>(n - 1);
    // With five points, exponent 2, bend 40 and a growth term of 1, point 2 gets 0.5 squared times
    // -40, which is -10 degrees.
    const double theta = portable::Pow(along, e) * (-growthTerm * trunk.bend);
    const Matrix turn = twist * host::RotX(shapeworks::DegreesToRadians(theta));
    r_points[m] = r_points[m - 1] + host::TransformDirection(turn, original[m] - original[m - 1]);
  }
}

// A value of 0 keeps the depth, and 1 presses the trunk into the plane z = 0.
void Flatten(double flatten, VectorArray& r_points) {
  for (Vector& p : r_points) p.z = p.z * (1.0 - flatten);
}

void CopyPoints(const VectorArray& from, VectorArray& r_to) {
  if (r_to.Resize(from.Count())) std::copy(from.begin(), from.end(), r_to.begin());
}

// Frames and start points of the level-1 branches on one version of the trunk.
void PlaceLevelOne(const BuilderSettings& s, const TrunkSkeleton& trunk, const VectorArray& points,
                   const VectorArray& directions, host::MatrixArray& r_frames, VectorArray& r_positions) {
  const std::int64_t count = trunk.trunkChildIndices.Count();
  r_frames.Reserve(count);
  r_positions.Reserve(count);
  const double rotationStep = s.levels[0].rotationStep;
  for (std::int64_t j = 0; j < count; ++j) {
    const std::int32_t i = trunk.trunkChildIndices[j];
    const Vector axis = shapeworks::LerpVector({0.0, 1.0, 0.0}, directions[i], s.trunk.childFollow);
    const Matrix frame = shapeworks::MatrixFromDirection(axis, {1.0, 0.0, 0.0});
    r_frames.Append(frame);
    // The turn serves only the start offset: with a step of 90, branch 2 is shifted along a Z axis
    // turned by 180 degrees.
    const Matrix turned =
        frame * host::RotY(shapeworks::DegreesToRadians(rotationStep * static_cast<double>(j)));
    const double profile = trunk.trunkProfile.Empty() ? 1.0 : trunk.trunkProfile[i];
    r_positions.Append(points[i] - turned.zAxis * (s.trunk.childOffset * profile));
  }
}

}  // namespace

host::IntArray LevelOneIndices(std::int32_t pointCount, std::int32_t count, double childStart,
                               std::int32_t tipGap, double distribution) {
  host::IntArray indices;
  const std::int32_t n = pointCount;
  if (count > kMaxTreeBranches) return indices;
  // A count of 0 also yields one index here, but BuildTrunkSkeleton then places no frames.
  if (count <= 1) {
    // A single branch sits at its start height whatever the tip gap.
    indices.Append(PointIndex(n * childStart, n - 1));
    return indices;
  }
  // Needs at least two points, or the clamp range is invalid. 50 points and a gap of 5 give 44.
  const std::int32_t last = n - std::clamp(tipGap, 0, n - 2) - 1;
  const double span = (1.0 - childStart) * n;
  const double first = n - span;
  const double exponent = std::max(0.0, distribution);
  const host::FloatArray t = shapeworks::LinspaceFloat(0.0, 1.0, count);
  indices.Reserve(t.Count());
  for (double tj : t) {
    // With 50 points, start 0.2, five branches and exponent 1, the positions are 10, 20, 30, 40
    // and 50 before the limit. Exponent 2 moves the middle one from 30 down to 20.
    indices.Append(PointIndex(portable::Pow(tj, exponent) * span + first, last));
  }
  return indices;
}

TrunkSkeleton BuildTrunkSkeleton(const BuilderSettings& settings, const BuildStart& start) {
  const TrunkSettings& trunk = settings.trunk;
  const std::int32_t n = start.trunkPointCount;
  const double g = start.growthFactor;

  TrunkSkeleton r;
  SampleProfile(trunk, n, g, r.trunkProfile);
  r.followsPath = PlacePoints(trunk, n, start.trunkHeight, g, r.trunkPoints);
  // Without memory for the points the skeleton stays short, and the build, which notices, ends.
  if (r.trunkPoints.Count() != n) return r;
  CopyPoints(r.trunkPoints, r.rawTrunkPoints);
  // Measured before noise and wave stretch the line, because LimitSegments needs the undisplaced
  // length.
  r.segmentLength = SegmentLength(trunk, r.trunkPoints, r.followsPath, start.trunkHeight);

  AddNoise(settings, start, r.trunkPoints);
  r.waveSign = trunk.wavePositive ? 1.0 : -1.0;
  AddWave(trunk, start, r.waveSign, r.trunkPoints);
  CopyPoints(r.trunkPoints, r.restTrunkPoints);
  if (r.restTrunkPoints.Count() != n) return r;

  if (settings.wind.animate) AddWind(settings, start, r.trunkPoints);
  LimitSegments(r.segmentLength * g, r.trunkPoints);
  // The growth terms of the two versions agree at full growth but not before: growth 0.5 with
  // exponent 3 gives 0.125 here and 0.25 for the rest trunk.
  Bend(trunk, portable::Pow(g, trunk.bendExponent), r.trunkPoints);
  Bend(trunk, g * g, r.restTrunkPoints);
  Flatten(trunk.flatten, r.trunkPoints);
  Flatten(trunk.flatten, r.restTrunkPoints);

  r.trunkDirections = shapeworks::PolylineDirections(r.trunkPoints);
  r.restTrunkDirections = shapeworks::PolylineDirections(r.restTrunkPoints);

  r.trunkChildIndices = LevelOneIndices(n, start.levelOneBranchCount, start.trunkChildStart,
                                        trunk.childTipGap, trunk.childDistribution);
  // PlaceLevelOne indexes the directions by trunk point, so both arrays must be complete.
  if (start.levelOneBranchCount > 0 && r.trunkDirections.Count() == n && r.restTrunkDirections.Count() == n) {
    PlaceLevelOne(settings, r, r.trunkPoints, r.trunkDirections, r.trunkChildFrames, r.trunkChildPositions);
    PlaceLevelOne(settings, r, r.restTrunkPoints, r.restTrunkDirections, r.restTrunkChildFrames,
                  r.restTrunkChildPositions);
  }
  return r;
}

}  // namespace verdanix
