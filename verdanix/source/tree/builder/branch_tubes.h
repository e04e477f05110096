// The outputs of every grown level: its skeleton for the viewport, its fruit points and the tapered tube
// around each of its branches. The tubes of all levels are handed on one by one, in build order, to be
// written into the branches object as they are swept.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "host/array.h"
#include "tree/builder/build_start.h"
#include "tree/builder/level_loop.h"
#include "tree/builder/mesh_settings.h"

namespace verdanix {

// Receives the ring points of one branch tube, (P + 1) x Sb of them, ring after ring. The points are only
// valid during the call.
using TubeSink = std::function<void(std::span<const host::Vector>)>;

// The radius factor of sibling `branch` among `siblings`: 1 for the first sibling, thinner for later
// ones by up to `falloff`.
double SiblingRadiusFactor(std::int32_t branch, std::int32_t siblings, double falloff);

// Resizes the factors carried from the previous level to `branchCount` (new entries 0) and folds in the
// sibling factor and the inherit weight of `level`; level 1 starts every entry at 1. False (factors
// unchanged) when the host has no memory for them.
bool UpdateBranchRadiusFactors(const GrownLevel& level, host::FloatArray& r_factors);

// Sweeps the tube of every branch of `level` and hands each to `sink`, branch after branch. `r_path` is
// working storage for one branch's points. False, at the first branch that cannot be swept, when the host
// has no memory for a tube (or `radiusFactors` holds fewer factors than the level has branches).
bool SweepLevelTubes(const GrownLevel& level, const BuildStart& start, const BranchTubeSettings& settings,
                     double tubeUpWeight, const host::FloatArray& radiusFactors, host::VectorArray& r_path,
                     const TubeSink& sink);

// The number of branch tubes the branches object holds: all branch points of `levels` / P when branches
// are built, else 0.
std::int32_t BranchTubeCount(std::span<const GrownLevel> levels, const BuildStart& start);

// Sweeps the tubes of all levels in order, level after level, and hands each to `sink`; false at the first
// tube the host had no memory for.
bool SweepBranchTubes(std::span<const GrownLevel> levels, const BuildStart& start,
                      const BranchTubeSettings& settings, double tubeUpWeight, const TubeSink& sink);

// The level skeletons kept for the viewport: levels 1 to 7 get their final points, the rest are emptied.
void StoreLevelSkeletons(std::span<const GrownLevel> levels,
                         std::array<host::VectorArray, kSettingsLevelCount>& r_skeletons);

// The fruit points and their frames (one per point) of the last grown level; empty when fruits are off
// or no level grew (then the previous contents are cleared as well).
void StoreFruitPoints(std::span<const GrownLevel> levels, bool fruitsOn, host::VectorArray& r_points,
                      host::MatrixArray& r_frames);

}  // namespace verdanix
