/*
 * Works out, level by level, how each branch is varied and which way it points.
 * ComputeBranchFactors samples one noise value per branch and combines it with the branch's place
 * in the level and among its siblings. BuildBranchFrames later reads those factors to turn every
 * attach frame. Both take a branch's sibling index as i % siblingCount, so children of one parent
 * must lie next to each other and both calls need the same siblingCount.
 */
#include "portable_math/portable_math.h"
#include "tree/builder/branch_factors.h"

#include <algorithm>
#include <cmath>

#include "shapeworks_client.h"
#include "tree/builder/bitwise_equal.h"

namespace verdanix {
namespace {

constexpr float kBranchNoiseSpacing = 100.0f;

float Ratio(std::int32_t a, std::int32_t b) {
  return static_cast<float>(a) / static_cast<float>(b);
}

}  // namespace

BranchFactorArray ComputeBranchFactors(const LevelSettings& level, std::int32_t branchCount,
                                       std::int32_t siblingCount, const BuildNoise& noise,
                                       std::int32_t noiseType, double octaves) {
  BranchFactorArray factors;
  // Counts of zero or less leave here, before the modulo below could divide by zero.
  if (branchCount <= 0 || siblingCount <= 0 || !factors.Resize(branchCount)) return factors;
  // The floor of 0.01 keeps the sample position finite: at that scale branch 0 is sampled at y =
  // 10000.
  const float scale = static_cast<float>(std::max(level.randomScale, 0.01));
  const float exponent = static_cast<float>(level.angleFalloffExponent);
  // Every branch's noise, sampled together: branch i's lies on the y axis at 100 (i + 1) / scale.
  host::VectorArray at;
  host::FloatArray values;
  if (!at.ResizeForOverwrite(branchCount) || !values.ResizeForOverwrite(branchCount)) return BranchFactorArray{};
  for (std::int32_t i = 0; i < branchCount; ++i) {
    at[i] = {0.0, kBranchNoiseSpacing * static_cast<float>(i + 1) / scale, 0.0};
  }
  noise.SampleMany(noiseType, at.Span(), 0.0, octaves, values.Span());
  for (std::int32_t i = 0; i < branchCount; ++i) {
    const std::int32_t s = i % siblingCount;
    BranchFactor& f = factors[i];
    // For five branches this runs 1, 0.866, 0.707, 0.5, 0. A lone branch is set apart because 0 /
    // 0 would give NaN.
    const float order = branchCount == 1 ? 0.0f : std::sqrt(1.0f - Ratio(i, branchCount - 1));
    const float sibling = siblingCount == 1 ? 1.0f : 1.0f - Ratio(s, siblingCount - 1);
    const auto value = static_cast<float>(values[i]);
    const auto orderWeight = static_cast<float>(shapeworks::Lerp(1.0, order, level.orderWeight));
    const auto siblingWeight = static_cast<float>(shapeworks::Lerp(1.0, sibling, level.siblingWeight));
    f.order = order;
    f.sibling = sibling;
    f.noise = value;
    // A level weight of 0 turns its factor into 1, so it has no effect. Noise 0.9 with order
    // weight 0.5 and sibling weight 1 gives 0.2.
    f.weightedNoise = (value - 0.5f) * orderWeight * siblingWeight;
    // With three children and exponent 2 the values are 0, 0.25 and 1.
    f.angleFalloff = siblingCount == 1 ? 0.0f : portable::Pow(Ratio(s, siblingCount - 1), exponent);
  }
  return factors;
}

void BuildBranchFrames(const LevelSettings& level, const AllLevelSettings& all, std::int32_t siblingCount,
                       std::span<const BranchFactor> factors, const host::MatrixArray& attachFrames,
                       const host::MatrixArray& restAttachFrames, host::MatrixArray& r_frames,
                       host::MatrixArray& r_restFrames) {
  const auto count = static_cast<std::int64_t>(factors.size());
  // The outputs are emptied before the attach frames are read, so they must not be the same arrays
  // as the inputs.
  r_frames.Clear();
  r_restFrames.Clear();
  if (count == 0 || siblingCount <= 0) return;
  const bool animated = attachFrames.Count() >= count && r_frames.Reserve(count);
  const bool rest = restAttachFrames.Count() >= count && r_restFrames.Reserve(count);
  if (!animated && !rest) return;
  const host::Matrix offset = host::RotY(shapeworks::DegreesToRadians(level.rotationOffset));
  const double angle = level.angle;
  for (std::int64_t i = 0; i < count; ++i) {
    const BranchFactor& f = factors[static_cast<std::size_t>(i)];
    const auto s = static_cast<std::int32_t>(i % siblingCount);
    // In degrees: child 2 with step 120, noise 0.75 and a level randomness of 40 turns 240 + 20 =
    // 260.
    const double turn = s * level.rotationStep + 2.0 * (f.noise - 0.5) * level.rotationRandom +
                        2.0 * (f.noise - 0.5) * all.rotationRandom;
    const double tiltAngle =
        angle + angle * f.weightedNoise * level.angleRandom - angle * f.angleFalloff * level.angleFalloff;
    // Even children, the first included, tilt negatively and odd ones positively.
    const double sign = s % 2 == 1 ? 1.0 : -1.0;
    const double tilt =
        sign * level.alternateTilt * shapeworks::Lerp(1.0, f.sibling, all.alternateTiltSiblingWeight);
    // Both versions turn the same way; each product starts from its own attach frame.
    const host::Matrix turnY = host::RotY(shapeworks::DegreesToRadians(turn));
    const host::Matrix turnX = host::RotX(shapeworks::DegreesToRadians(tiltAngle));
    const host::Matrix turnZ = host::RotZ(shapeworks::DegreesToRadians(tilt));
    const auto frameOn = [&](const host::Matrix& attach) { return attach * offset * turnY * turnX * turnZ; };
    if (animated) r_frames.Append(frameOn(attachFrames[i]));
    if (rest) {
      // An attach frame equal to the animated one gives the same frame again.
      const bool same = animated && BitwiseEqual(attachFrames[i], restAttachFrames[i]);
      // Reads the animated frame appended just above, so that append must come first.
      r_restFrames.Append(same ? r_frames[i] : frameOn(restAttachFrames[i]));
    }
  }
}

}  // namespace verdanix
