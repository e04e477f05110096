/*
 * Places plants and decides which of them stay. On a mesh, Place draws barycentric points triangle
 * by triangle and accepts them against the triangle's weight, with the draws coming from a seeded
 * generator for grass and from noise for stems; on a disc the positions come from a golden-angle
 * layout. The arrays of a PlantSet run in parallel, so index i means the same plant in each.
 * FilterPlants runs on a finished set and clears keep flags without removing entries, which leaves
 * the indices valid.
 */
#include "portable_math/portable_math.h"
#include "flower/builder/plant_positions.h"

#include <algorithm>
#include <cmath>

#include "seeded_random.h"
#include "shapeworks_client.h"

namespace verdanix::flower {
namespace {

constexpr host::Vector kUp{0.0, 1.0, 0.0};
// Tilted slightly off y, so it is not parallel to the plant direction when that points straight
// up.
constexpr host::Vector kFrameUp{0.001, 1.0, 0.001};
constexpr double kRadiansToDegrees = 57.29577951308232;

// The three barycentric draws of one attempt (w is drawn only when u + v <= 1).
struct Draws {
  double u = 0.0;
  double v = 0.0;
  double w = 0.0;
};

bool Reserve(PlantSet& r_plants, std::int64_t count, bool meshMode) {
  return r_plants.positions.Reserve(count) && r_plants.frames.Reserve(count) && r_plants.keep.Reserve(count) &&
         (!meshMode || (r_plants.normals.Reserve(count) && r_plants.polygons.Reserve(count)));
}

// One accepted plant on triangle `t` (index `triangleIndex`) at the barycentric place (u, v).
void Accept(const DistributionMesh& mesh, const DistributionSettings& settings, std::int64_t triangleIndex, double u,
            double v, PlantSet& r_plants) {
  const MeshTriangle& t = mesh.triangles[triangleIndex];
  const host::Vector& A = mesh.points[t.a];
  const host::Vector& B = mesh.points[t.b];
  const host::Vector& C = mesh.points[t.c];
  const host::Vector n = host::Normalize(host::Cross(B - A, C - A));
  const host::Vector p = A + (B - A) * u + (C - A) * v;
  // The frame takes the mesh's matrix without its offset, while the position takes the whole
  // matrix. The stored normal is not transformed at all.
  host::Matrix rotation = mesh.matrix;
  rotation.offset = {};
  const host::Vector d = shapeworks::LerpVector(n, kUp, settings.upright);
  r_plants.positions.Append(mesh.matrix * p);
  r_plants.frames.Append(rotation * shapeworks::MatrixFromDirection(d, kFrameUp));
  r_plants.keep.Append(1);
  r_plants.normals.Append(n);
  // Triangles come in pairs per polygon: triangles 6 and 7 both give polygon 3.
  r_plants.polygons.Append(static_cast<std::int32_t>(triangleIndex / 2));
}

// Runs the acceptance loop: `draw(k)` gives the draws of attempt k (w only when u + v <= 1); the test
// value w times `scale` is compared with the triangle's weight.
template <typename DrawFn>
PlantSet Place(const DistributionMesh& mesh, const DistributionSettings& settings, std::int64_t count, double scale,
               DrawFn draw) {
  PlantSet plants;
  plants.asked = std::max<std::int64_t>(count, 0);
  const std::int64_t triangles = mesh.triangles.Count();
  // All room is reserved before the loop, so Accept appends without checking; if memory fails, the
  // set comes back empty with only asked filled in.
  if (count <= 0 || triangles == 0 || !Reserve(plants, count, true)) return plants;
  const std::int64_t maxAttempts = PlacementAttemptBound(mesh, count, scale);
  std::int64_t k = 1;
  for (; plants.Count() < count && k <= maxAttempts; ++k) {
    // A rejected attempt also moves on to the next triangle. With 3 triangles the attempts visit
    // 1, 2, 0, 1 and so on.
    const std::int64_t i = k % triangles;
    Draws d;
    if (!draw(k, d)) continue;
    // A weight that is not a number makes this comparison false, so the draw is accepted, as
    // PlacementAttemptBound assumes.
    if (d.w * scale > mesh.triangles[i].weight) continue;
    Accept(mesh, settings, i, d.u, d.v, plants);
  }
  // The loop has already stepped k past the last attempt, and k began at 1.
  plants.attempts = k - 1;
  plants.stoppedAtBound = plants.Count() < count;
  return plants;
}

}  // namespace

std::int64_t PlacementAttemptBound(const DistributionMesh& mesh, std::int64_t count, double scale) {
  const double plants = static_cast<double>(std::max<std::int64_t>(count, 0));
  const double plain = plants * static_cast<double>(kPlacementAttemptsPerPlant) + kPlacementAttemptsAllowance;
  // The share of the attempts inside a triangle that its weight accepts, for a uniform w, over the
  // triangles in turn; a weight that is not a number, or a test scale of 0 or below, accepts every test.
  const std::int64_t triangles = mesh.triangles.Count();
  double accepted = 0.0;
  for (std::int64_t i = 0; i < triangles; ++i) {
    const double weight = mesh.triangles[i].weight;
    accepted += !(scale > 0.0) || std::isnan(weight) ? 1.0 : std::min(1.0, weight / scale);
  }
  const double share = triangles > 0 ? accepted / static_cast<double>(triangles) : 0.0;
  // Half the draws of (u, v) fall outside the triangle.
  const double fitted = share > 0.0 ? plants * kPlacementAttemptsSlack * (2.0 / share) + kPlacementAttemptsAllowance
                                    : static_cast<double>(kMaxPlacementAttempts);
  // For 10 plants plain is 110000; an accepted share of 0.001 makes fitted 10 x 8 x 2000 + 100000
  // = 260000, which wins. The cap holds fitted only: 1000 plants still get their plain 1100000.
  return static_cast<std::int64_t>(std::max(plain, std::min(fitted, static_cast<double>(kMaxPlacementAttempts))));
}

PlantSet PlaceGrassPlants(const DistributionMesh& mesh, const DistributionSettings& settings, std::int64_t count,
                          std::int32_t seed) {
  shapeworks::SeededRandom random;
  random.Seed(seed);
  const double scale = settings.byCount ? 1.0 / (static_cast<double>(count) + 1.0) : settings.density * 0.01;
  return Place(mesh, settings, count, scale, [&](std::int64_t, Draws& r_d) {
    // The order and number of draws fix the layout for a seed: an attempt outside the triangle
    // uses two numbers, one inside uses three, so a change here shifts every later plant.
    r_d.u = random.Uniform();
    r_d.v = random.Uniform();
    if (r_d.u + r_d.v > 1.0) return false;
    r_d.w = random.Uniform();
    return true;
  });
}

PlantSet PlaceStemPlants(const DistributionMesh& mesh, const DistributionSettings& settings, std::int64_t count,
                         const BuildNoise& noise) {
  auto sample = [&](double x) { return noise.Sample(kStemPlacementNoiseType, {x, x, x}, 0.0, 5.0); };
  return Place(mesh, settings, count, settings.density, [&](std::int64_t k, Draws& r_d) {
    // Attempt k alone chooses the three noise places, so equal noise repeats the layout: attempt 1
    // samples at 1, 147.22 and 582.77. Single precision alters k only above 16777216.
    const double kf = static_cast<double>(static_cast<float>(k));
    r_d.u = sample(static_cast<double>(k));
    r_d.v = sample(kf * 125.0 + 22.22);
    if (r_d.u + r_d.v > 1.0) return false;
    r_d.w = sample(kf * 527.0 + 55.77);
    return true;
  });
}

PlantSet PlaceOnDisc(std::int64_t count, double radius, double angle) {
  PlantSet plants;
  if (count <= 0) return plants;
  plants.positions = shapeworks::GoldenAngleDisc(static_cast<std::int32_t>(count), radius, angle);
  // The other arrays follow the number of positions actually returned. If they cannot be sized,
  // the positions are cleared so that Count() answers 0.
  const std::int64_t placed = plants.positions.Count();
  if (!plants.frames.Resize(placed) || !plants.keep.Resize(placed)) {
    plants.positions.Clear();
    return plants;
  }
  for (std::int64_t i = 0; i < placed; ++i) {
    plants.frames[i] = host::Matrix{};
    plants.keep[i] = 1;
  }
  return plants;
}

double SlopeAngle(const host::Vector& normal) {
  const double cosine = host::Dot(host::Normalize(normal), kUp);
  // Rounding can push the cosine of a unit normal just past 1 or -1, where the arc cosine is
  // undefined.
  if (cosine >= 1.0) return 0.0;
  if (cosine <= -1.0) return 180.0;
  return portable::Acos(cosine) * kRadiansToDegrees;
}

std::int64_t FilterPlants(PlantSet& r_plants, const DistributionMesh& mesh, const DistributionSettings& settings,
                          const BuildNoise& noise) {
  std::int64_t kept = 0;
  const double o = settings.noiseMaskOffset;
  const double s = settings.noiseMaskScale;
  for (std::int64_t i = 0; i < r_plants.Count(); ++i) {
    const host::Vector& P = r_plants.positions[i];
    // Starts from the flag already stored, so filtering again can drop plants but not bring any
    // back.
    std::int32_t keep = r_plants.keep[i];
    if (settings.noiseMask) {
      // A scale of 0 samples the same point for every plant, so the mask then keeps or drops them
      // all alike.
      const host::Vector x = s != 0.0 ? (P + host::Vector{o, o, o}) / s : host::Vector{};
      const double m = shapeworks::MapRangeClamped(noise.Sample(kNoiseMaskType, x, 0.0, 5.0), 0.25, 0.75, 0.0, 1.0);
      if (settings.noiseMaskThreshold > m) keep = 0;
    }
    bool slopePasses = true;
    if (settings.slopeLimit) {
      // The slope is measured in the mesh's own coordinates, whereas the height below uses the
      // transformed position. This needs the normals array, which PlaceOnDisc leaves empty.
      const double a = SlopeAngle(r_plants.normals[i]);
      slopePasses = settings.slopeLimitInvert ? a < settings.slopeLimitAngle : a >= settings.slopeLimitAngle;
    }
    bool heightPasses = true;
    if (settings.heightLimit) {
      const double h = settings.heightLimitUseY ? P.y : host::Length(P);
      // A plant exactly at the limit height is dropped here, but kept when inverted.
      heightPasses = settings.heightLimitInvert ? h <= settings.heightLimitValue : h > settings.heightLimitValue;
    }
    const bool selectionPasses = !mesh.filtersBySelection || mesh.passesSelection[r_plants.polygons[i]] != 0;
    keep = keep * (selectionPasses ? 1 : 0) * (heightPasses ? 1 : 0) * (slopePasses ? 1 : 0);
    r_plants.keep[i] = keep;
    kept += keep;
  }
  return kept;
}

}  // namespace verdanix::flower
