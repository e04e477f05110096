/*
 * Turns grown levels into tapered branch tubes and keeps copies of their points for the viewport
 * and the fruits. One array of radius factors runs through all levels: each level rewrites what
 * the previous one left there and then sweeps its branches with it, so levels have to arrive in
 * build order, starting at index 0. Each tube goes to the sink as soon as it is swept, so tubes
 * already handed on stay with the sink when a later one fails.
 */
#include "tree/builder/branch_tubes.h"

#include <algorithm>
#include <cstring>

#include "shapeworks_client.h"

namespace verdanix {

// With 4 siblings and a falloff of 0.4, branches 0 to 3 get 1.0, 0.9, 0.8 and 0.7; the last q is
// 1/4, so the full falloff is not reached. `branch` may count through the whole level, as the
// modulo starts each group of siblings at 1 again.
double SiblingRadiusFactor(std::int32_t branch, std::int32_t siblings, double falloff) {
  const std::int32_t e = std::max(siblings, 1);
  const double q = static_cast<double>(siblings - branch % e) / static_cast<double>(e);
  return shapeworks::MapRangeClamped(q, 0.0, 1.0, 1.0 - falloff, 1.0);
}

bool UpdateBranchRadiusFactors(const GrownLevel& level, host::FloatArray& r_factors) {
  const std::int64_t previous = r_factors.Count();
  if (!r_factors.Resize(level.branchCount)) return false;
  for (std::int64_t b = std::min<std::int64_t>(previous, level.branchCount); b < level.branchCount; ++b) {
    r_factors[b] = 0.0;
  }
  if (level.levelIndex == 0) std::fill(r_factors.begin(), r_factors.end(), 1.0);
  for (std::int32_t b = 0; b < level.branchCount; ++b) {
    const double sibling = SiblingRadiusFactor(b, level.siblingCount, level.params.radiusSiblingFalloff);
    // The entry still holds what the previous level left at the same index. An inherit weight of 0
    // ignores it and 1 takes it whole; an entry new at this level holds 0 and so mixes to 1 -
    // radiusInherit.
    r_factors[b] = sibling * shapeworks::Lerp(1.0, r_factors[b], level.params.radiusInherit);
  }
  return true;
}

bool SweepLevelTubes(const GrownLevel& level, const BuildStart& start, const BranchTubeSettings& settings,
                     double tubeUpWeight, const host::FloatArray& radiusFactors, host::VectorArray& r_path,
                     const TubeSink& sink) {
  const std::int32_t P = level.pointsPerBranch;
  const std::int32_t L = level.levelIndex;
  const std::int32_t G = std::max(start.grownLevels, 1);
  // L counts from 0, so the last level keeps some radius even at full falloff: G = 4 and L = 3
  // give a quotient of 0.75 and a factor of 0.25.
  const double levelQuotient = static_cast<double>(static_cast<float>(L) / static_cast<float>(G));
  const double levelFactor = shapeworks::Lerp(1.0, 1.0 - levelQuotient, settings.radiusFalloffPerLevel);
  const double levelRadius = levelFactor * level.params.radius;
  const double curve = L < start.levelCurve.Count() ? start.levelCurve[L] : 1.0;
  if (radiusFactors.Count() < level.branchCount || !r_path.Resize(P)) return false;
  for (std::int32_t b = 0; b < level.branchCount; ++b) {
    std::memcpy(static_cast<void*>(r_path.Data()), level.branchPoints.Data() + static_cast<std::int64_t>(b) * P,
                static_cast<std::size_t>(P) * sizeof(host::Vector));
    const double radius = radiusFactors[b] * levelRadius * curve;
    const host::VectorArray rings = shapeworks::RingSweep(r_path, start.branchSides, radius, level.params.taper,
                                                          settings.taperExponent, tubeUpWeight);
    // A tube without sides has no points; any other tube without them is one the host had no memory for.
    if (rings.Empty()) {
      if (start.branchSides > 0) return false;
      continue;
    }
    sink(rings.Span());
  }
  return true;
}

std::int32_t BranchTubeCount(std::span<const GrownLevel> levels, const BuildStart& start) {
  if (!start.buildBranches) return 0;
  std::int64_t totalPoints = 0;
  for (const GrownLevel& level : levels) totalPoints += level.branchPoints.Count();
  // Levels of 12 and 36 branches with 9 points each hold 432 points, hence 48 tubes. This holds
  // only while every level has branchPointCount points per branch.
  return static_cast<std::int32_t>(totalPoints / std::max(start.branchPointCount, 1));
}

bool SweepBranchTubes(std::span<const GrownLevel> levels, const BuildStart& start,
                      const BranchTubeSettings& settings, double tubeUpWeight, const TubeSink& sink) {
  host::FloatArray radiusFactors;
  host::VectorArray path;
  for (const GrownLevel& level : levels) {
    if (!UpdateBranchRadiusFactors(level, radiusFactors) ||
        !SweepLevelTubes(level, start, settings, tubeUpWeight, radiusFactors, path, sink)) {
      return false;
    }
  }
  return true;
}

void StoreLevelSkeletons(std::span<const GrownLevel> levels,
                         std::array<host::VectorArray, kSettingsLevelCount>& r_skeletons) {
  for (host::VectorArray& skeleton : r_skeletons) skeleton.Clear();
  for (const GrownLevel& level : levels) {
    // Relies on ascending levels: the first one without a slot ends the loop.
    if (level.levelIndex >= kSettingsLevelCount) break;
    host::VectorArray& skeleton = r_skeletons[static_cast<std::size_t>(level.levelIndex)];
    if (!skeleton.Resize(level.branchPoints.Count())) continue;
    std::copy(level.branchPoints.begin(), level.branchPoints.end(), skeleton.begin());
  }
}

void StoreFruitPoints(std::span<const GrownLevel> levels, bool fruitsOn, host::VectorArray& r_points,
                      host::MatrixArray& r_frames) {
  r_points.Clear();
  r_frames.Clear();
  if (!fruitsOn || levels.empty()) return;
  const GrownLevel& last = levels.back();
  const std::int64_t count = last.branchPoints.Count();
  const std::int32_t P = std::max(last.pointsPerBranch, 1);
  if (!r_points.Resize(count) || !r_frames.Resize(count)) {
    r_points.Clear();
    r_frames.Clear();
    return;
  }
  for (std::int64_t i = 0; i < count; ++i) {
    r_points[i] = last.branchPoints[i];
    // All points of a branch share its frame: with P = 5, point 12 takes frame 2.
    r_frames[i] = last.branchFrames[i / P];
  }
}

}  // namespace verdanix
