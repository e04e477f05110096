#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "host/console.h"
#include "shared/build_memory.h"
#include "tree/builder/branch_tubes.h"
#include "tree/builder/build_start.h"
#include "tree/builder/builder_settings.h"
#include "tree/builder/leaves.h"
#include "tree/builder/level_loop.h"
#include "tree/builder/mesh_settings.h"
#include "tree/builder/output_budget.h"
#include "tree/builder/result_objects.h"
#include "tree/builder/tree_build_progress.h"
#include "tree/builder/trunk_mesh.h"
#include "tree/builder/trunk_skeleton.h"
#include "tree/tree_build_record.h"
#include "tree/verdanix.h"

namespace verdanix {
namespace {

void CopyInto(const host::VectorArray& source, host::VectorArray& r_target) {
  r_target.Clear();
  if (r_target.Resize(source.Count())) std::copy(source.begin(), source.end(), r_target.begin());
}

// Says why the tree of `op` has no trunk and so nothing at all: its trunk has no sides.
void ReportNoTrunkSides(const host::BaseObject& op, const DetailSettings& detail) {
  host::ConsolePrint("Verdanix: the tree '" + op.GetName() +
                     "' has no trunk and so nothing to build: TREE_TRUNK_SIDES " + std::to_string(detail.trunkSides) +
                     " times TREE_TRUNK_RENDER_DETAIL " + std::to_string(detail.trunkRenderDetail) +
                     " gives no sides (a trunk needs at least 1)");
}

// What one build hands back: the tree object (nullptr when nothing was built) and the record the
// generator keeps.
struct TreeBuild {
  std::unique_ptr<host::BaseObject> mesh;
  TreeBuildRecord record;
};

// A build that ran short of memory while it built `part` of the tree `op`: nothing of it is handed on,
// and the record keeps only the wind's step (so that the next build goes on from it) and this build's
// frames; the snow and fruit buttons and the viewport then find a tree without points.
TreeBuild ShortOfMemory(const host::BaseObject& op, const std::string& part, const TreeBuildRecord& record) {
  host::ConsolePrint(OutOfMemoryLine("Verdanix", op.GetName(), part));
  TreeBuild build;
  build.record.frames = record.frames;
  build.record.wind = record.wind;
  return build;
}

// Builds the tree of `op` from the record of its previous build: reads the previous wind state and
// overwrites what this build makes. A build that stops early (no library, refused, no trunk) leaves the
// rest as the previous build had it.
TreeBuild BuildTree(host::BaseObject& op, TreeBuildRecord record) {
  host::BaseDocument* document = op.GetDocument();
  if (!BuilderLibraryPresent() || document == nullptr) return {nullptr, std::move(record)};
  const BuildMemoryWatch memory;
  const BuilderSettings settings = ReadBuilderSettings(op, *document);
  MeshSettings mesh = ReadMeshSettings(op, *document);

  BuildStart start = StartBuild(settings, record.wind);
  record.frames = start.frames;
  record.wind = start.wind;
  record.keepSkeleton = start.keepSkeleton;
  record.renderAllLevels = start.renderAllLevels;
  record.extentsMin = start.extentsMin;
  record.extentsMax = start.extentsMax;
  record.storedBranchPoints = start.branchPointCount;

  const OutputEstimate estimate = EstimateTreeOutput(settings, mesh, start);
  const std::string refusal = OutputBudgetRefusal(estimate, op.Data());
  if (!refusal.empty()) {
    host::ConsolePrint(refusal);
    return {nullptr, std::move(record)};
  }

  const TreeBuildProgress progress(estimate, start);
  progress.Trunk();
  TrunkSkeleton trunk = BuildTrunkSkeleton(settings, start);
  CopyInto(trunk.trunkPoints, record.trunkSkeleton);
  CopyInto(trunk.trunkDirections, record.trunkDirections);
  record.trunkProfile.Clear();
  if (record.trunkProfile.Resize(trunk.trunkProfile.Count())) {
    std::copy(trunk.trunkProfile.begin(), trunk.trunkProfile.end(), record.trunkProfile.begin());
  }
  if (memory.RanShort()) return ShortOfMemory(op, "trunk", record);

  // Working arrays are given back as soon as the phases that read them are done, so that the largest
  // trees do not hold their skeleton and leaf anchors beside the finished objects; the tube rings and
  // leaf grids are never held at all, each goes into its object as it is made.
  GrownBranches grown = GrowBranchLevels(settings, start, trunk, &progress);
  if (grown.outOfMemory || memory.RanShort()) return ShortOfMemory(op, "branches", record);
  LeafAnchors anchors;
  std::unique_ptr<host::PolygonObject> branches;
  // The branches' extents, taken while their points are written and joined to the trunk's below.
  constexpr double INF = std::numeric_limits<double>::infinity();
  host::Vector branchExtentsMin{INF, INF, INF};
  host::Vector branchExtentsMax{-INF, -INF, -INF};
  const bool levelPassesRan = !grown.levels.empty();
  {
    const std::span<const GrownLevel> levels(grown.levels);
    progress.BranchTubes();
    StoreLevelSkeletons(levels, record.levelSkeletons);
    for (const GrownLevel& level : levels) {
      if (!CollectLeafAnchors(level, start, mesh.leaves, anchors)) return ShortOfMemory(op, "leaves", record);
      ApplyLeafSizeFalloff(mesh.leaves.sizeFalloff, anchors.levelGrowth);
    }
    StoreFruitPoints(levels, mesh.branches.fruitsOn, record.fruitPoints, record.fruitFrames);
    if (memory.RanShort()) return ShortOfMemory(op, "branches", record);
    // Each tube goes straight into the branches object as it is swept.
    BranchesObjectBuilder builder(BranchTubeCount(levels, start), start.branchPointCount, start.branchSides,
                                  settings.derived.overallScale);
    bool swept = true;
    if (start.buildBranches) {
      swept = SweepBranchTubes(levels, start, mesh.branches, settings.derived.tubeUpWeight,
                               [&builder](std::span<const host::Vector> rings) { builder.AppendTube(rings); });
    }
    grown.levels.clear();
    if (start.buildBranches) {
      const bool complete = swept && builder.Complete();
      branches = builder.Finish(grown.branchGrowthList.Span(), mesh.branchUv, branchExtentsMin, branchExtentsMax);
      if (!complete || !branches || memory.RanShort()) return ShortOfMemory(op, "branches", record);
    }
  }
  record.snowPoints = std::move(grown.allBranchPoints);
  record.levelBranchCounts = std::move(grown.levelBranchCounts);

  // Every level pass raises a negative trunk radius to 0; without a pass the radius stays as set.
  if (levelPassesRan) mesh.trunk.radius = std::max(mesh.trunk.radius, 0.0);
  progress.TrunkMesh();
  TrunkMesh trunkMesh = BuildTrunkMesh(settings, mesh, start, trunk, record.extentsMin, record.extentsMax);
  record.trunkBaseRing = std::move(trunkMesh.baseRing);
  record.trunkTopRing = std::move(trunkMesh.topRing);
  record.capPolygonCount = trunkMesh.capCount;
  if (trunkMesh.outOfMemory || memory.RanShort()) return ShortOfMemory(op, "trunk", record);
  if (!trunkMesh.object && start.trunkSides < 1) ReportNoTrunkSides(op, settings.detail);
  if (!trunkMesh.object) return {nullptr, std::move(record)};
  if (branches) MergeExtents(branchExtentsMin, branchExtentsMax, record.extentsMin, record.extentsMax);

  std::unique_ptr<host::PolygonObject> leafObject;
  {
    progress.Leaves();
    Leaves leaves = BuildLeaves(settings, mesh.leaves, start, anchors);
    anchors = {};
    record.leafCount = leaves.keptLeafCount;
    if (mesh.leaves.leavesOn) record.leafPolygonCount = leaves.polygonsPerLeaf;
    const bool leavesOutOfMemory = leaves.outOfMemory;
    if (start.buildBranches && mesh.leaves.leavesOn) {
      leafObject = MakeLeavesObject(std::move(leaves), mesh.leaves.lengthSegments, mesh.leaves.widthSegments,
                                    mesh.leafUv, record.extentsMin, record.extentsMax);
      if (!leafObject) record.leafCount = 0;
      if (leavesOutOfMemory || !leafObject) return ShortOfMemory(op, "leaves", record);
    }
    if (memory.RanShort()) return ShortOfMemory(op, "leaves", record);
  }

  progress.Mesh();
  host::PolygonObject* branchesObject = nullptr;
  host::PolygonObject* leavesObject = nullptr;
  if (branches) {
    branchesObject = static_cast<host::PolygonObject*>(trunkMesh.object->InsertUnderLast(std::move(branches)));
  }
  if (leafObject) {
    leavesObject = static_cast<host::PolygonObject*>(trunkMesh.object->InsertUnderLast(std::move(leafObject)));
  }
  trunkMesh.object->MarkChanged(host::HOST_DIRTY_POINTS);

  const ResultSelections selections =
      AddSelections(*trunkMesh.object, trunkMesh.quadCount, trunkMesh.capCount, branchesObject, leavesObject,
                    record.leafCount, record.leafPolygonCount, mesh.leaves, settings.noise.seed);
  record.trunkPolygonCount = selections.trunkPolygonCount;
  record.capPolygonCount = selections.capPolygonCount;
  record.branchPolygonCount = selections.branchPolygonCount;
  record.trunkSelection = selections.trunk;
  record.capSelection = selections.cap;
  record.branchSelection = selections.branch;
  for (std::size_t k = 0; k < record.leafSelections.size(); ++k) record.leafSelections[k] = selections.leaves[k];

  if (memory.RanShort()) return ShortOfMemory(op, "selections", record);
  std::unique_ptr<host::BaseObject> result = FinishResult(std::move(trunkMesh.object), mesh.applyMeshCommand, document);
  if (memory.RanShort()) return ShortOfMemory(op, "polygons", record);
  return {std::move(result), std::move(record)};
}

}  // namespace

std::unique_ptr<host::BaseObject> Verdanix::BuildGeometry(host::BaseObject& op) {
  TreeBuild build = BuildTree(op, std::move(lastBuild));
  lastBuild = std::move(build.record);
  return std::move(build.mesh);
}

}  // namespace verdanix
