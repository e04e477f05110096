#include "portable_math/portable_math.h"
#include "tree/builder/branch_shape.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "shapeworks_client.h"
#include "tree/builder/bitwise_equal.h"

namespace verdanix {
namespace {

using host::Vector;

constexpr double kPointNoiseYOffset = 1000.0;
constexpr double kWaveLengthUnit = 0.1;
constexpr double kGravityUnit = 100.0;

// Noise samples taken in one call: enough to keep them in full groups of four, few enough not to hold a
// whole level's positions at once.
constexpr std::int64_t kNoiseSamplesPerCall = 4096;

// Branches whose segments LimitBranchSegments limits side by side.
constexpr std::int32_t kBranchesSideBySide = 8;

float Ratio(std::int64_t a, std::int64_t b) { return static_cast<float>(a) / static_cast<float>(b); }

// What the point noise and waves of all branches of a level share at point j.
struct PointConstants {
  double x;      // the bent template's x over the noise scale: the second sample's x
  double y;      // its offset y over the noise scale: both samples' y
  double z;      // its z over the noise scale: the first sample's z
  double along;  // j / P
  double phase;  // the wave phase before the branch's own
};

// The weights through which the order and sibling factors act on a branch.
double OrderWeight(const LevelSettings& l, const BranchFactor& f) {
  return shapeworks::Lerp(1.0, f.order, l.orderWeight);
}
double SiblingWeight(const LevelSettings& l, const BranchFactor& f) {
  return shapeworks::Lerp(1.0, f.sibling, l.siblingWeight);
}
double LengthOrderFactor(const LevelSettings& l, const BranchFactor& f) {
  return shapeworks::MapRangeClamped(f.order, 0.0, 1.0, 1.0 - l.lengthOrderFalloff, 1.0);
}
double LengthSiblingFactor(const LevelSettings& l, const BranchFactor& f) {
  return shapeworks::Lerp(1.0, f.sibling, l.lengthSiblingFalloff);
}

}  // namespace

void BuildBranchTemplates(const BuilderSettings& settings, std::int32_t grownLevels, LevelPass& r_pass) {
  const LevelSettings& l = r_pass.params;
  const std::int32_t p = r_pass.pointsPerBranch;
  const double g = r_pass.growth;
  r_pass.lengthFactor =
      1.0 - static_cast<float>(r_pass.levelIndex) * settings.allLevels.lengthFalloffPerLevel / grownLevels;
  r_pass.step = l.length / (p - 1);
  if (!r_pass.straightTemplate.Resize(p) || !r_pass.bentTemplate.Resize(p)) {
    GiveUpForMemory(r_pass);
    return;
  }
  host::VectorArray& straight = r_pass.straightTemplate;
  host::VectorArray& bent = r_pass.bentTemplate;
  for (std::int32_t j = 0; j < p; ++j) straight[j] = {0.0, r_pass.lengthFactor * j * r_pass.step * g, 0.0};
  if (p > 0) bent[0] = straight[0];
  const float e = static_cast<float>(l.bendExponent);
  const double growthBend = static_cast<double>(portable::Pow(static_cast<float>(g), e)) * l.bend;
  const host::Matrix twist = host::RotY(shapeworks::DegreesToRadians(l.bendTwist));
  for (std::int32_t m = 1; m < p; ++m) {
    const double angle = portable::Pow(Ratio(m, p - 1), e) * growthBend;
    const host::Matrix turn = twist * host::RotX(shapeworks::DegreesToRadians(angle));
    bent[m] = bent[m - 1] + host::TransformDirection(turn, straight[m] - straight[m - 1]);
  }
}

void AddPointNoiseAndWaves(const BuilderSettings& settings, const BuildStart& start, double waveSign,
                           LevelPass& r_pass) {
  const LevelSettings& l = r_pass.params;
  const std::int32_t n = r_pass.branchCount;
  const std::int32_t p = r_pass.pointsPerBranch;
  const std::int32_t lv = r_pass.levelIndex;
  const double g = r_pass.growth;
  const double height = start.trunkHeight;
  const double scale = std::max(l.noiseScale, 0.01);
  const std::int64_t total = std::int64_t{n} * p;
  if (!r_pass.branchPoints.Resize(total)) {
    GiveUpForMemory(r_pass);
    return;
  }
  std::vector<PointConstants> shared(static_cast<std::size_t>(std::max(p, 0)));
  for (std::int32_t j = 0; j < p; ++j) {
    const Vector& a = r_pass.bentTemplate[j];
    shared[static_cast<std::size_t>(j)] = {a.x / scale, (kPointNoiseYOffset + a.y) / scale, a.z / scale, Ratio(j, p),
                                           j * g / (l.waveLength * p * kWaveLengthUnit)};
  }
  // A wave without amplitude adds a signed zero, which changes no coordinate but a zero one (-0 + +0 is
  // +0): its sine is only taken where it can show, or where an infinite factor makes it NaN.
  const bool finiteFactors = std::isfinite(g) && std::isfinite(waveSign);
  const bool flatX = l.waveX == 0.0 && finiteFactors;
  const bool flatZ = l.waveZ == 0.0 && finiteFactors;
  // The two noise samples of every point of a run of branches, taken together.
  const std::int64_t samplesPerBranch = 2 * std::int64_t{p};
  const std::int32_t branchesPerCall = static_cast<std::int32_t>(std::max<std::int64_t>(
      1, std::min<std::int64_t>(kNoiseSamplesPerCall / std::max<std::int64_t>(samplesPerBranch, 1), n)));
  host::VectorArray at;
  host::FloatArray noise;
  const std::int64_t room = std::int64_t{branchesPerCall} * samplesPerBranch;
  if (!at.ResizeForOverwrite(room) || !noise.ResizeForOverwrite(room) ||
      !r_pass.restBranchPoints.ResizeForOverwrite(total)) {
    GiveUpForMemory(r_pass);
    return;
  }
  // A template without bend keeps one x and one z all along: the shifted coordinate is then divided once
  // per branch.
  const host::VectorArray& bent = r_pass.bentTemplate;
  const bool uniformX =
      std::all_of(bent.begin(), bent.end(), [&](const Vector& a) { return BitwiseEqual(a.x, bent[0].x); });
  const bool uniformZ =
      std::all_of(bent.begin(), bent.end(), [&](const Vector& a) { return BitwiseEqual(a.z, bent[0].z); });
  for (std::int32_t first = 0; first < n; first += branchesPerCall) {
    const std::int32_t end = std::min(n, first + branchesPerCall);
    // Sample k of point j of the run's branch r sits at (k P + j) m + r: the samples of one point of all
    // branches follow each other, on one line across the branches where the template has no bend.
    const std::int64_t m = end - first;
    for (std::int32_t i = first; i < end && p > 0; ++i) {
      const double shift = (i + lv) * height;
      const double firstX = (shift + bent[0].x) / scale;
      const double firstZ = (shift + bent[0].z) / scale;
      Vector* position = at.Data() + (i - first);
      for (std::int32_t j = 0; j < p; ++j) {
        const Vector& a = bent[j];
        const PointConstants& c = shared[static_cast<std::size_t>(j)];
        position[j * m] = {uniformX ? firstX : (shift + a.x) / scale, c.y, c.z};
        position[(p + j) * m] = {c.x, c.y, uniformZ ? firstZ : (shift + a.z) / scale};
      }
    }
    const auto count = static_cast<std::size_t>(m * samplesPerBranch);
    start.treeNoise.SampleMany(start.noiseType, at.Span().first(count), 0.0, settings.noise.octaves,
                               noise.Span().first(count));
    for (std::int32_t i = first; i < end; ++i) {
      const double* value = noise.Data() + (i - first);
      const BranchFactor& f = r_pass.factors[i];
      const double orderWeight = OrderWeight(l, f);
      const double siblingWeight = SiblingWeight(l, f);
      const double lo = LengthOrderFactor(l, f);
      const double ls = LengthSiblingFactor(l, f);
      const double w = siblingWeight * orderWeight * (lo * lo * lo) * (ls * ls);
      const double branchPhase = i * l.wavePhase;
      for (std::int32_t j = 0; j < p; ++j) {
        const PointConstants& c = shared[static_cast<std::size_t>(j)];
        const double nx = value[j * m];
        const double nz = value[(p + j) * m];
        Vector d{(nx - 0.5) * w * settings.noise.amountScale * l.noiseAmount * c.along * g, 0.0,
                 (nz - 0.5) * w * settings.noise.amountScale * l.noiseAmount * c.along * g};
        const double wave = j * orderWeight * siblingWeight / p;
        const double phase = c.phase + branchPhase;
        const bool zeroWave = std::isfinite(phase) && std::isfinite(wave);
        if (!(flatX && zeroWave) || d.x == 0.0) d.x += portable::Sin(phase) * wave * l.waveX * waveSign * g;
        if (!(flatZ && zeroWave) || d.z == 0.0) d.z += portable::Cos(phase) * wave * l.waveZ * waveSign * g;
        const std::int64_t b = std::int64_t{i} * p + j;
        r_pass.branchPoints[b] = d;
        r_pass.restBranchPoints[b] = d;
      }
    }
  }
}

void ShapeBranches(const BuilderSettings& settings, LevelPass& r_pass) {
  const LevelSettings& l = r_pass.params;
  const std::int32_t n = r_pass.branchCount;
  const std::int32_t p = r_pass.pointsPerBranch;
  const double g = r_pass.growth;
  const double flatten = 1.0 - settings.trunk.flatten;
  const double nominal = r_pass.step * r_pass.lengthFactor * g;
  const bool lastOfLevelOneScaled = r_pass.levelIndex == 0;
  std::vector<double> droops(static_cast<std::size_t>(std::max(p, 0)));
  for (std::int32_t j = 0; j < p; ++j) {
    droops[static_cast<std::size_t>(j)] = 1.0 - static_cast<double>(Ratio(j, p - 1)) * l.droop * g;
  }
  if (!r_pass.maxSegmentLength.Resize(n)) {
    GiveUpForMemory(r_pass);
    return;
  }
  std::vector<Vector> blend(droops.size());
  double blendWeight = 0.0;
  for (std::int32_t i = 0; i < n; ++i) {
    const BranchFactor& f = r_pass.factors[i];
    double lo = LengthOrderFactor(l, f);
    const double ls = LengthSiblingFactor(l, f);
    if (lastOfLevelOneScaled && i == n - 1) lo = lo * settings.allLevels.lengthScale;
    const double lengthScale = ls * lo;
    r_pass.maxSegmentLength[i] = nominal * ls * lo;
    const double bendWeight = OrderWeight(l, f) * SiblingWeight(l, f);
    const double lr = shapeworks::Lerp(1.0, 1.0 + f.weightedNoise, l.lengthRandom);
    const host::Matrix& frame = r_pass.branchFrames[i];
    const host::Matrix& restFrame = r_pass.restBranchFrames[i];
    const Vector attach = r_pass.attach.points[i];
    const Vector restAttach = r_pass.attach.restPoints[i];
    // Where both versions start alike, a point that is alike in both is placed once.
    const bool samePlacement = BitwiseEqual(frame, restFrame) && BitwiseEqual(attach, restAttach);
    // Branches of one bend weight share the blend of the two templates.
    if (i == 0 || !BitwiseEqual(bendWeight, blendWeight)) {
      blendWeight = bendWeight;
      for (std::int32_t j = 0; j < p; ++j) {
        blend[static_cast<std::size_t>(j)] =
            shapeworks::LerpVector(r_pass.straightTemplate[j], r_pass.bentTemplate[j], bendWeight);
      }
    }
    for (std::int32_t j = 0; j < p; ++j) {
      const std::int64_t b = std::int64_t{i} * p + j;
      const Vector& v = blend[static_cast<std::size_t>(j)];
      const Vector grown = v * lr * lo * ls;
      const double droop = droops[static_cast<std::size_t>(j)];
      const auto place = [&](const host::Matrix& m, const Vector& displacement, const Vector& start) {
        Vector point = m * ((displacement + grown) * lengthScale);
        point.z = point.z * flatten;
        point.y = point.y * droop;
        return point + start;
      };
      const bool sameDisplacement = BitwiseEqual(r_pass.branchPoints[b], r_pass.restBranchPoints[b]);
      r_pass.branchPoints[b] = place(frame, r_pass.branchPoints[b], attach);
      r_pass.restBranchPoints[b] = samePlacement && sameDisplacement
                                       ? r_pass.branchPoints[b]
                                       : place(restFrame, r_pass.restBranchPoints[b], restAttach);
    }
  }
}

void AddGravity(const BuilderSettings& settings, LevelPass& r_pass) {
  const LevelSettings& l = r_pass.params;
  const std::int32_t n = r_pass.branchCount;
  const std::int32_t p = r_pass.pointsPerBranch;
  const double g = r_pass.growth;
  const double e = settings.allLevels.gravityExponent;
  const double pull = (l.gravity + settings.allLevels.gravityOffset) * settings.wind.strength * kGravityUnit;
  const double growthTerm = portable::Pow(g, e);
  std::vector<double> tips(static_cast<std::size_t>(std::max(p, 0)));
  for (std::int32_t j = 0; j < p; ++j) {
    tips[static_cast<std::size_t>(j)] = portable::Pow(Ratio(j, p - 1), static_cast<float>(e));
  }
  double carried = pull;
  for (std::int32_t i = 0; i < n; ++i) {
    const BranchFactor& f = r_pass.factors[i];
    const double falloff = shapeworks::Lerp(1.0, -l.gravityFalloff, Ratio(i, std::max(n - 1, 1)));
    const double random = shapeworks::Lerp(1.0, f.weightedNoise, l.gravityRandom);
    const double branchPull = pull * OrderWeight(l, f) * SiblingWeight(l, f) * falloff;
    const double branchDrop = -branchPull * random * growthTerm;
    for (std::int32_t j = 0; j < p; ++j) {
      const double drop = branchDrop * tips[static_cast<std::size_t>(j)];
      const std::int64_t b = std::int64_t{i} * p + j;
      r_pass.branchPoints[b].y += drop;
      r_pass.restBranchPoints[b].y += drop;
    }
    if (p > 0) carried = branchPull;
  }
  r_pass.carriedGravity = carried;
}

void LimitBranchSegments(LevelPass& r_pass) {
  const std::int32_t p = r_pass.pointsPerBranch;
  const std::int32_t n = r_pass.branchCount;
  Vector* points = r_pass.branchPoints.Data();
  // Each segment starts where the limited segment before it ends: along a branch the square roots and
  // divisions wait for each other. A run of branches is walked point by point across its branches, so
  // that the runs' chains overlap; each branch's segments are still limited in their order.
  for (std::int32_t first = 0; first < n; first += kBranchesSideBySide) {
    const std::int32_t end = std::min(n, first + kBranchesSideBySide);
    for (std::int32_t m = 1; m < p; ++m) {
      for (std::int32_t i = first; i < end; ++i) {
        Vector* branch = points + std::int64_t{i} * p;
        const double limit = r_pass.maxSegmentLength[i];
        const Vector v = branch[m] - branch[m - 1];
        const double length = host::Length(v);
        if (length > limit) branch[m] = branch[m - 1] + v / length * limit;
      }
    }
  }
}

}  // namespace verdanix
