// Parameter ids of the tree generator object: every setting a tree object's container can hold, the
// description groups that order them, and the per-level families addressed by role and level.
#pragma once

#include <cstdint>

#include "shared/data_version.h"
// The id constants of the settings, one per row of the parameter tables (the build makes this header).
#include "tree/tree_param_ids.h"

namespace verdanix {

// The preset bitmap buttons: 10684 to 10756 ascending, without 10687; the first applies the default tree.
inline constexpr std::int32_t TREE_PRESET_DEFAULT = 10684;
inline constexpr std::int32_t kTreePresetButtonLast = 10756;
inline constexpr std::int32_t kTreePresetButtonGap = 10687;
inline constexpr int kTreePresetButtonCount = 72;
constexpr bool IsTreePresetButton(std::int32_t id) {
  return id >= TREE_PRESET_DEFAULT && id <= kTreePresetButtonLast && id != kTreePresetButtonGap;
}

inline constexpr int kTreeParamLevelCount = 7;

// The roles of the per-level families, in the order the builder reads them for a level.
enum class TreeLevelRole : std::uint8_t {
  kChildCount,
  kRotationStep,
  kLength,
  kLengthRandom,
  kAngle,
  kTaper,
  kChildStart,
  kRadius,
  kGravity,
  kGravityRandom,
  kAngleRandom,
  kNoiseAmount,
  kNoiseScale,
  kAngleFalloff,
  kLengthOrderFalloff,
  kRotationOffset,
  kLengthSiblingFalloff,
  kBend,
  kReserved,
  kWaveX,
  kWaveZ,
  kWaveLength,
  kBendTwist,
  kBendExponent,
  kChildDistribution,
  kAngleFalloffExponent,
  kRandomScale,
  kRadiusSiblingFalloff,
  kChildTipGap,
  kGravityFalloff,
  kChildFollowCurve,
  kOrderWeight,
  kSiblingWeight,
  kDroop,
  kRadiusInherit,
  kRotationRandom,
  kWavePhase,
  kAlternateTilt,
  kUpAlign,
};
inline constexpr int kTreeLevelRoleCount = 39;

// The id of `role` at branch `level` (1 to 7), or 0 where the family has no member for that level
// (CHILD_DISTRIBUTION, CHILD_TIP_GAP and UP_ALIGN at level 7, RADIUS_INHERIT at level 1) or the level
// lies outside 1 to 7.
std::int32_t TreeLevelParamId(TreeLevelRole role, int level);

}  // namespace verdanix
