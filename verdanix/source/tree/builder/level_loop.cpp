/*
 * Grows a tree's branches level by level, starting from the child frames and positions of the
 * trunk. Each turn of the loop derives factors and frames, shapes the branches, then places the
 * attachments of the following level, which `attach` carries into the next turn. List lengths and
 * a memory watch tell whether the host ran short, and a level is stored only once its own lists
 * and its successor's attachments are complete. Running totals hold growth under the branch and
 * point ceilings, and the stored levels are gathered into flat lists at the end.
 */
#include "tree/builder/level_loop.h"

#include <algorithm>
#include <utility>

#include "shared/build_memory.h"
#include "tree/builder/branch_shape.h"
#include "tree/builder/branch_wind.h"
#include "tree/builder/level_parameters.h"
#include "tree/builder/next_level.h"

namespace verdanix {
namespace {

// `count` must not exceed the length of `from`. When the resize fails nothing is copied, and
// BeginLevelPass later notices the short list by its count.
template <typename T>
void CopyInto(const host::HostArray<T>& from, std::int64_t count, host::HostArray<T>& r_to) {
  if (!r_to.Resize(count)) return;
  std::copy(from.begin(), from.begin() + count, r_to.begin());
}

// Every level's points one after another and every level's growth once per branch, each array sized once.
void GatherLevels(const std::vector<GrownLevel>& levels, host::VectorArray& r_points, host::FloatArray& r_growth) {
  std::int64_t points = 0;
  std::int64_t branches = 0;
  for (const GrownLevel& level : levels) {
    points += level.branchPoints.Count();
    branches += level.branchCount;
  }
  if (r_points.ResizeForOverwrite(points)) {
    host::Vector* to = r_points.Data();
    for (const GrownLevel& level : levels) to = std::copy(level.branchPoints.begin(), level.branchPoints.end(), to);
  }
  // fill_n returns the end of what it wrote, so the next level continues there: levels of 3 and 6
  // branches with growths 1.0 and 0.5 give three entries of 1.0, then six of 0.5.
  if (r_growth.ResizeForOverwrite(branches)) {
    double* to = r_growth.Data();
    for (const GrownLevel& level : levels) to = std::fill_n(to, level.branchCount, level.growth);
  }
}

// Both limits are inclusive: a total exactly at the ceiling still passes.
bool WithinCeilings(std::int64_t branches, std::int64_t points) {
  return branches <= kMaxTreeBranches && points <= kMaxTreeBranchPoints;
}

}  // namespace

LevelAttachments LevelOneAttachments(const BuildStart& start, const TrunkSkeleton& trunk) {
  LevelAttachments attach;
  // The shortest of the four lists bounds the count, so the copies below never read past the end
  // of any of them.
  const std::int64_t available =
      std::min({trunk.trunkChildFrames.Count(), trunk.restTrunkChildFrames.Count(),
                trunk.trunkChildPositions.Count(), trunk.restTrunkChildPositions.Count()});
  const std::int64_t n = std::min<std::int64_t>(start.levelOneBranchCount, available);
  // A level over the ceilings is refused whole, not trimmed to fit.
  if (n <= 0 || !WithinCeilings(n, n * start.branchPointCount)) return attach;
  CopyInto(trunk.trunkChildPositions, n, attach.points);
  CopyInto(trunk.restTrunkChildPositions, n, attach.restPoints);
  CopyInto(trunk.trunkChildFrames, n, attach.frames);
  CopyInto(trunk.restTrunkChildFrames, n, attach.restFrames);
  attach.branchCount = static_cast<std::int32_t>(n);
  attach.siblingCount = attach.branchCount;
  return attach;
}

LevelPass BeginLevelPass(const BuilderSettings& settings, const BuildStart& start, std::int32_t levelIndex,
                         LevelSettings params, LevelAttachments attach) {
  LevelPass pass;
  pass.levelIndex = levelIndex;
  pass.pointsPerBranch = start.branchPointCount;
  pass.growth = levelIndex < start.levelGrowth.Count() ? start.levelGrowth[levelIndex] : 0.0;
  // AdjustLevel changes this copy, so the builder settings keep their values; it takes the point
  // count, which therefore has to be set first.
  pass.params = params;
  AdjustLevel(settings, EffectiveWindStrength(settings.wind, start.wind), pass.pointsPerBranch, pass.params);
  pass.windSwitch = LevelWindSwitch(settings.wind, levelIndex + 1);
  pass.attach = std::move(attach);
  pass.branchCount = pass.attach.branchCount;
  pass.siblingCount = pass.attach.siblingCount;
  pass.factors = ComputeBranchFactors(pass.params, pass.branchCount, pass.siblingCount, start.treeNoise,
                                      start.noiseType, settings.noise.octaves);
  // The attach points, factors and frames have one entry per branch unless the host had no memory for them.
  const LevelAttachments& a = pass.attach;
  // The shortest attachment list decides, since BuildBranchFrames is given one entry per branch
  // from each frame list.
  const std::int64_t attached = std::min({a.points.Count(), a.restPoints.Count(), a.frames.Count(), a.restFrames.Count()});
  if (pass.factors.Count() != pass.branchCount || attached < pass.branchCount) {
    GiveUpForMemory(pass);
    return pass;
  }
  BuildBranchFrames(pass.params, settings.allLevels, pass.siblingCount, pass.factors.Span(), pass.attach.frames,
                    pass.attach.restFrames, pass.branchFrames, pass.restBranchFrames);
  if (pass.branchFrames.Count() != pass.branchCount || pass.restBranchFrames.Count() != pass.branchCount) {
    GiveUpForMemory(pass);
  }
  return pass;
}

void ShapeLevel(const BuilderSettings& settings, const BuildStart& start, double waveSign,
                LevelPass& r_pass) {
  // A phase the host had no memory for gives the pass up (as may its beginning); the phases after it have
  // nothing to shape.
  if (!r_pass.outOfMemory) BuildBranchTemplates(settings, start.grownLevels, r_pass);
  if (!r_pass.outOfMemory) AddPointNoiseAndWaves(settings, start, waveSign, r_pass);
  if (!r_pass.outOfMemory) ShapeBranches(settings, r_pass);
  if (!r_pass.outOfMemory) AddGravity(settings, r_pass);
  if (!r_pass.outOfMemory) AddBranchWind(settings, start, r_pass);
  // The limit comes last so that it works on the points as all the earlier phases left them.
  if (!r_pass.outOfMemory) LimitBranchSegments(r_pass);
}

// Zero means no further branches; only a ceiling also raises the flag, while a level without
// branches or children ends quietly. The totals must already include the current level. For
// example, 20 branches with 5 children of 8 points each ask for 100 more branches and 800 more
// points.
std::int32_t NextBranchCount(std::int32_t branchCount, std::int32_t childCount, std::int32_t pointsPerBranch,
                             std::int64_t branchesSoFar, std::int64_t pointsSoFar, bool& r_reachedCeiling) {
  if (branchCount <= 0 || childCount <= 0) return 0;
  // Widened before multiplying, as 100,000 branches with 50,000 children would overflow 32 bits.
  const std::int64_t next = std::int64_t{branchCount} * childCount;
  if (!WithinCeilings(branchesSoFar + next, pointsSoFar + next * pointsPerBranch)) {
    r_reachedCeiling = true;
    return 0;
  }
  return static_cast<std::int32_t>(next);
}

GrownBranches GrowBranchLevels(const BuilderSettings& settings, const BuildStart& start, const TrunkSkeleton& trunk,
                               const TreeBuildProgress* progress) {
  GrownBranches out;
  if (!start.buildBranches || start.grownLevels <= 0) return out;
  LevelAttachments attach = LevelOneAttachments(start, trunk);
  const std::int64_t levelOne = start.levelOneBranchCount;
  // LevelOneAttachments doesn't say why it came back without branches, so the ceiling is tested
  // again here on the requested count.
  out.reachedCeiling = levelOne > 0 && !WithinCeilings(levelOne, levelOne * start.branchPointCount);
  // A level the host had no memory for ends the growth: the levels after it would read its short lists.
  const BuildMemoryWatch memory;
  LevelSettings carried;
  std::int64_t branchesSoFar = 0;
  std::int64_t pointsSoFar = 0;
  for (std::int32_t lv = 0; lv < start.grownLevels; ++lv) {
    // Levels beyond the settings table reuse the adjusted settings of the level before them.
    const LevelSettings& params =
        lv < kSettingsLevelCount ? settings.levels[static_cast<std::size_t>(lv)] : carried;
    if (progress != nullptr) progress->Level(lv, branchesSoFar);
    LevelPass pass = BeginLevelPass(settings, start, lv, params, std::move(attach));
    ShapeLevel(settings, start, trunk.waveSign, pass);
    if (pass.outOfMemory || memory.RanShort()) {
      out.outOfMemory = true;
      break;
    }
    carried = pass.params;
    // Has to follow the copy above, which would otherwise overwrite the gravity handed on.
    carried.gravity = pass.carriedGravity;

    const std::int32_t n = pass.branchCount;
    branchesSoFar += n;
    pointsSoFar += std::int64_t{n} * pass.pointsPerBranch;
    out.levelBranchCounts.Append(n);

    const std::int32_t next = NextBranchCount(n, pass.params.childCount, pass.pointsPerBranch, branchesSoFar,
                                              pointsSoFar, out.reachedCeiling);
    // Reads the pass before its lists are moved out below. A `next` of 0 doesn't end the loop: the
    // remaining levels run, and are stored, with no branches.
    attach = PlaceNextLevel(settings, pass, next);
    // The next level has every attach point it asks for unless the host had no memory for them.
    if (attach.branchCount != next || memory.RanShort()) {
      out.outOfMemory = true;
      break;
    }

    GrownLevel level;
    level.levelIndex = lv;
    level.branchCount = n;
    level.siblingCount = pass.siblingCount;
    level.pointsPerBranch = pass.pointsPerBranch;
    level.growth = pass.growth;
    level.params = pass.params;
    level.factors = std::move(pass.factors);
    level.branchFrames = std::move(pass.branchFrames);
    level.restBranchFrames = std::move(pass.restBranchFrames);
    level.branchPoints = std::move(pass.branchPoints);
    level.restBranchPoints = std::move(pass.restBranchPoints);
    out.levels.push_back(std::move(level));
  }
  // Also reached after a break, so the flat lists cover the levels completed before memory ran
  // out.
  GatherLevels(out.levels, out.allBranchPoints, out.branchGrowthList);
  return out;
}

}  // namespace verdanix
