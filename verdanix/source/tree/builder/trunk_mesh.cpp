/*
 * Builds the trunk object of a tree: the skeleton is swept into a tube, its points are displaced
 * for bark and nodes, and side quads, end caps and texture coordinates are added. BuildTrunkMesh
 * runs these steps in a fixed order; displacement precedes the copies of the end rings, and
 * scaling follows them, so the kept rings are displaced but unscaled. Points lie ring after ring
 * with one point per side, and the index arithmetic rests on that. Polygons hold the side quads
 * first and then the caps as pairs of base and top, an order the coordinates have to match.
 */
#include "portable_math/portable_math.h"
#include "tree/builder/trunk_mesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/uvw_tag.h"
#include "shapeworks_client.h"
#include "shared/build_noise.h"
#include "shared/builder_operations.h"
#include "tree/builder/tube_uv.h"

namespace verdanix {
namespace {

// Bark noise is sampled with this many octaves, folded to its absolute value.
constexpr double kBarkNoiseOctaves = 5.0;
constexpr double kNodeAmountScale = 10.0;
// Fewer trunk sides than this give two cap polygons (one per end).
constexpr std::int32_t kMinSidesForSplitCaps = 5;

// Projects the point along the y axis, with the trunk's axis at the middle of the texture. For
// size 4, x = -2 gives 0 and x = 2 gives 1; points farther out fall outside that range. Size 0
// would divide by zero and gives the middle instead.
host::Vector CapCornerUv(const host::Vector& ringPoint, double size) {
  if (size == 0.0) return {0.5, 0.5, 0.0};
  return {ringPoint.x / size + 0.5, ringPoint.z / size + 0.5, 0.0};
}

void WriteTrunkUvs(const MeshSettings& mesh, const BuildStart& start, const TrunkMesh& trunkMesh, double baseCapSize,
                   double topCapSize, host::UVWTag& r_tag) {
  const std::int32_t S = start.trunkSides;
  const std::int32_t rows = start.trunkPointCount - 1;
  std::int32_t index = 0;
  for (std::int32_t r = 0; r < rows; ++r) {
    for (std::int32_t e = 0; e < S; ++e) {
      r_tag.Set(index++, TubeQuadUv(mesh.trunkUv, r, rows, e, S, start.growthFactor));
    }
  }
  const std::int32_t t = rows * S;
  const host::Polygon* caps = trunkMesh.object->GetPolygonR() + trunkMesh.quadCount;
  for (std::int32_t c = 0; c < trunkMesh.capCount; ++c) {
    // WriteCapPolygons writes a base polygon followed by its top twin, so the odd ones belong to
    // the top.
    const bool top = c % 2 == 1;
    // Taking the ring offset off a top corner turns it into a position on the base ring. Both caps
    // are therefore mapped from the base ring's points and differ only in the size they are
    // divided by.
    const std::int32_t shift = top ? t : 0;
    const double size = top ? topCapSize : baseCapSize;
    const host::Polygon& q = caps[c];
    const host::Vector* ring = trunkMesh.baseRing.Data();
    r_tag.Set(index++, {CapCornerUv(ring[q.a - shift], size), CapCornerUv(ring[q.b - shift], size),
                        CapCornerUv(ring[q.c - shift], size), CapCornerUv(ring[q.d - shift], size)});
  }
}

}  // namespace

// Has to agree with what WriteCapPolygons writes, since the object is allocated from this count.
// An end with an even number of sides takes sides / 2 - 1 quads; an odd one takes half the sides
// rounded down, one of them a triangle. Over both ends, 8 sides give 6 and 9 sides give 8.
std::int32_t TrunkCapCount(bool caps, std::int32_t sides) {
  if (!caps || sides < 3) return 0;
  if (sides < kMinSidesForSplitCaps) return 2;
  const std::int32_t half = sides / 2;
  return sides % 2 == 0 ? 2 * (half - 1) : 2 * half;
}

void WriteCapPolygons(std::int32_t sides, std::int32_t topRingStart, std::span<host::Polygon> r_polygons) {
  std::size_t next = 0;
  const auto add = [&](std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    // A pair is written whole or not at all. With caps switched off the span is empty and nothing
    // is written.
    if (next + 2 > r_polygons.size()) return;
    r_polygons[next++] = {a, b, c, d};
    const std::int32_t t = topRingStart;
    r_polygons[next++] = {a + t, b + t, c + t, d + t};
  };
  const std::int32_t S = sides;
  if (S < 3) return;
  if (S == 3) {
    // A triangle is a quad whose last corner is repeated.
    add(0, 1, 2, 2);
    return;
  }
  add(0, 1, 2, 3);
  if (S == 4) return;
  add(0, 3, 4, S - 1);
  const std::int32_t h = S / 2;
  const std::int32_t o = S % 2;
  const std::int32_t J = std::max(h - 4, 0);
  // Fills the ring with a ladder of quads between its two sides. For 10 sides the quads before it
  // are (0, 1, 2, 3) and (0, 3, 4, 9), this loop adds (4, 5, 8, 9), and the next line closes with
  // (5, 6, 7, 8).
  for (std::int32_t j = 4; j <= 3 + J; ++j) add(j, j + 1, S - j + 2, S - j + 3);
  if (S > 7) add(h, h + 1, h + 2 + o, h + 3 + o);
  // An odd ring has one point left over: 9 sides end with the quad (4, 5, 7, 8) and the triangle
  // (5, 6, 7).
  if (o == 1 && S >= 7) add(h + 1, h + 2, h + 3, h + 3);
}

// For spacing 5, x runs 1, 0.5, 0, 0.5, 1 over the rings, so the bulge peaks where two spans meet
// and vanishes in the middle of a span. As the upper edge is 2, x gets no farther than halfway up
// the step. Spacing 1 or less gives x = 1 at every ring.
double NodeBulge(std::int32_t ring, std::int32_t spacing) {
  const std::int32_t s = std::max(spacing, 1);
  const double f = static_cast<double>(ring % s) / static_cast<double>(std::max(s - 1, 1));
  const double x = 2.0 * std::abs(f - 0.5);
  return SmoothStep(0.0, 2.0, x);
}

host::VectorArray TrunkShapePoints(const TrunkMeshSettings& settings, std::int32_t sides) {
  host::VectorArray shape;
  if (!settings.shapeOn || settings.shape == nullptr) return shape;
  if (settings.shapeResample) {
    shape = shapeworks::SampleSpline(*settings.shape, sides, std::max(settings.shapeSamples, 2), 1.0);
  } else if (shape.Resize(sides)) {
    for (std::int32_t i = 0; i < sides; ++i) {
      // Stops short of 1, so a closed spline does not get its start point twice: 4 sides sample at
      // 0, 0.25, 0.5 and 0.75.
      const float t = static_cast<float>(i) / static_cast<float>(sides);
      shape[i] = settings.shape->GetSplinePoint(static_cast<double>(t), 0);
    }
  }
  if (settings.shapeReverse) std::reverse(shape.begin(), shape.end());
  return shape;
}

void DisplaceTrunkTube(const TrunkMeshSettings& settings, std::span<const host::Vector> trunkPoints,
                       std::span<const host::Vector> plainTube, std::int32_t sides, std::span<host::Vector> r_tube) {
  const bool bark = settings.barkAmount > 0.0;
  if ((!bark && !settings.nodesOn) || trunkPoints.empty()) return;
  const auto n = static_cast<std::int64_t>(r_tube.size());
  const auto lastRing = static_cast<std::int64_t>(trunkPoints.size()) - 1;
  const std::int64_t perRing = std::max(sides, 1);
  // The fade runs over the point index, not the ring, from the first point to the last, so it also
  // drops slightly around a ring. The lower bound avoids dividing by zero for a single point.
  const double fadeDivisor = static_cast<double>(std::max<std::int64_t>(n - 1, 1));
  const double k = 1.0 / std::max(settings.barkScale, 0.01);
  // The bark noise of the whole tube in one call, which sets its octaves up once and samples many points
  // at a time.
  const std::size_t barkCount = bark ? std::min(r_tube.size(), plainTube.size()) : 0;
  std::vector<host::Vector> barkPoints(barkCount);
  for (std::size_t i = 0; i < barkCount; ++i) {
    const host::Vector& p = plainTube[i];
    // Sampled on the plain tube rather than the swept one, so the displacement below does not feed
    // back into the pattern.
    barkPoints[i] = {k * p.x, k * p.y * settings.barkStretchY, k * p.z};
  }
  std::vector<double> barkNoise(barkCount);
  ScalarNoiseOfPoints(barkPoints, kBarkNoiseOctaves, true, barkNoise);
  for (std::int64_t i = 0; i < n; ++i) {
    const std::int64_t ring = std::clamp<std::int64_t>(i / perRing, 0, lastRing);
    host::Vector d = Normalised(r_tube[i] - trunkPoints[ring]);
    // Added after normalising, so a lift other than 0 also changes how far the point moves, not
    // just its direction.
    d.y += settings.displaceLift;
    const double fade = portable::Pow(1.0 - static_cast<double>(i) / fadeDivisor, settings.displaceFalloffExponent);
    if (static_cast<std::size_t>(i) < barkCount) {
      const double m = shapeworks::MapRangeClamped(barkNoise[static_cast<std::size_t>(i)], settings.barkNoiseMin,
                                                   settings.barkNoiseMax, 0.0, 1.0);
      // With noise mapped to m = 1, a fade of 0.5 and an amount of 0.3, the point moves by 0.3
      // times d.
      r_tube[i] = r_tube[i] + d * (m * 2.0 * fade) * settings.barkAmount;
    }
    if (settings.nodesOn) {
      const double bulge = NodeBulge(static_cast<std::int32_t>(ring), settings.nodeSpacing);
      // Adds to the bark along the same d, which was taken before the bark moved the point.
      r_tube[i] = r_tube[i] + d * (bulge * 2.0 * fade) * settings.nodeAmount * kNodeAmountScale;
    }
  }
}

TrunkMesh BuildTrunkMesh(const BuilderSettings& settings, const MeshSettings& mesh, const BuildStart& start,
                         const TrunkSkeleton& trunk, host::Vector& r_extentsMin, host::Vector& r_extentsMax) {
  TrunkMesh result;
  const TrunkMeshSettings& t = mesh.trunk;
  const std::int32_t S = start.trunkSides;
  const auto R = static_cast<std::int32_t>(trunk.trunkPoints.Count());
  if (R < kMinPolylinePoints || S < 1) {
    // The skeleton has every point the settings ask for unless the host had no memory for it.
    result.outOfMemory = S >= 1 && R < start.trunkPointCount && start.trunkPointCount >= kMinPolylinePoints;
    return result;
  }

  host::FloatArray profile;
  const host::FloatArray* profileValues = &trunk.trunkProfile;
  // A profile shorter than the trunk is replaced as a whole by ones, not padded.
  if (trunk.trunkProfile.Count() < R) {
    if (profile.Resize(R)) std::fill(profile.begin(), profile.end(), 1.0);
    profileValues = &profile;
  }
  const host::VectorArray shape = TrunkShapePoints(t, S);
  const bool shapeOn = t.shapeOn && t.shape != nullptr;
  const double upWeight = settings.derived.tubeUpWeight;
  host::VectorArray tube = shapeworks::RingSweepCapped(
      trunk.trunkPoints, S, t.radius, *profileValues, upWeight, shapeOn, shape, t.shapeFadeExponent, t.twist,
      start.growthFactor, settings.noise.seed, t.reserved10390, t.reserved10391, t.ribCount, t.ribDepth,
      t.ribFadeExponent, settings.trunk.bendTwist, settings.trunk.followPath && settings.trunk.pathLinked);
  const std::int64_t n = static_cast<std::int64_t>(R) * S;
  // Too few points count as failed memory. More are accepted, but displacement, the object's
  // points and the quads use the first n.
  if (tube.Count() < n) {
    result.outOfMemory = true;
    return result;
  }
  if (t.barkAmount > 0.0 || t.nodesOn) {
    const host::VectorArray plain = shapeworks::RingSweep(trunk.rawTrunkPoints, S, t.radius, 0.0, 1.0, upWeight);
    DisplaceTrunkTube(t, trunk.trunkPoints.Span(), plain.Span(), S, tube.Span().first(n));
  }

  if (result.baseRing.Resize(S)) std::copy(tube.begin(), tube.begin() + S, result.baseRing.begin());
  const std::int64_t topStart = static_cast<std::int64_t>(R - 1) * S;
  // Also takes points the sweep returned beyond the last ring, so this array can be longer than
  // one ring.
  if (result.topRing.Resize(tube.Count() - topStart)) {
    std::copy(tube.begin() + topStart, tube.end(), result.topRing.begin());
  }

  result.quadCount = (R - 1) * S;
  result.capCount = TrunkCapCount(t.caps, S);
  result.object = host::PolygonObject::Alloc(static_cast<std::int32_t>(n), result.quadCount + result.capCount);
  if (!result.object) {
    result.outOfMemory = true;
    return result;
  }

  const double scale = settings.derived.overallScale;
  host::Vector* points = result.object->GetPointW();
  for (std::int64_t i = 0; i < n; ++i) {
    // Scaling goes into the object only; the tube and the kept rings stay in unscaled units.
    points[i] = tube[i] * scale;
    ExtendExtents(points[i], r_extentsMin, r_extentsMax);
  }
  host::Polygon* polygons = result.object->GetPolygonW();
  std::int32_t index = 0;
  for (std::int32_t s = 1; s < R; ++s) {
    for (std::int32_t e = 0; e < S; ++e) {
      const std::int32_t e1 = (e + 1) % S;
      polygons[index++] = {(s - 1) * S + e, (s - 1) * S + e1, s * S + e1, s * S + e};
    }
  }
  // Adding the first index of the last ring turns base corners into top corners: 5 rings of 8
  // sides put the top at 32.
  WriteCapPolygons(S, static_cast<std::int32_t>(topStart),
                   std::span<host::Polygon>(polygons + result.quadCount, static_cast<std::size_t>(result.capCount)));

  std::unique_ptr<host::UVWTag> uvw = host::UVWTag::Alloc(result.quadCount + result.capCount);
  if (uvw) {
    // Needs the cap polygons and the base ring filled in above. A missing tag is not treated as a
    // failure; the trunk is then returned without coordinates.
    WriteTrunkUvs(mesh, start, result, settings.derived.baseCapUvSize, settings.derived.topCapUvSize, *uvw);
    result.object->InsertTag(std::move(uvw));
  }
  return result;
}

}  // namespace verdanix
