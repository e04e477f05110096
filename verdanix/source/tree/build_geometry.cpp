#include <algorithm>
#include <limits>
#include <optional>
#include <span>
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

constexpr double kInfinity = std::numeric_limits<double>::infinity();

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

// What the phases of one build hand on to each other, from the settings to the finished object.
struct TreeBuildState {
  TreeBuildState(host::BaseObject& object, host::BaseDocument& objectDocument, TreeBuildRecord previous)
      : op(object), document(objectDocument), record(std::move(previous)) {}

  host::BaseObject& op;
  host::BaseDocument& document;
  TreeBuildRecord record;
  BuilderSettings settings;
  MeshSettings mesh;
  BuildStart start;
  std::optional<TreeBuildProgress> progress;
  TrunkSkeleton trunk;
  GrownBranches grown;
  bool levelPassesRan = false;
  LeafAnchors anchors;
  // The branches' object and extents, taken while their points are written and joined to the trunk's.
  std::unique_ptr<host::PolygonObject> branches;
  host::Vector branchExtentsMin{kInfinity, kInfinity, kInfinity};
  host::Vector branchExtentsMax{-kInfinity, -kInfinity, -kInfinity};
  TrunkMesh trunkMesh;
  std::unique_ptr<host::PolygonObject> leafObject;
  std::unique_ptr<host::BaseObject> result;
};

// How a phase ended. `part` is what the tree lacks when memory ran short during the phase, for the
// console line; without a part the next phase's check covers this one. `outOfMemory`: the phase itself
// saw a request fail. `stop`: the build ends here with what the record holds (refused, no trunk).
struct PhaseEnd {
  const char* part = nullptr;
  bool outOfMemory = false;
  bool stop = false;
};

constexpr const char* kTrunk = "trunk";
constexpr const char* kBranches = "branches";
constexpr const char* kLeaves = "leaves";

void RecordStart(const BuildStart& start, TreeBuildRecord& r_record) {
  r_record.frames = start.frames;
  r_record.wind = start.wind;
  r_record.keepSkeleton = start.keepSkeleton;
  r_record.renderAllLevels = start.renderAllLevels;
  r_record.extentsMin = start.extentsMin;
  r_record.extentsMax = start.extentsMax;
  r_record.storedBranchPoints = start.branchPointCount;
}

void RecordTrunkSkeleton(const TrunkSkeleton& trunk, TreeBuildRecord& r_record) {
  CopyInto(trunk.trunkPoints, r_record.trunkSkeleton);
  CopyInto(trunk.trunkDirections, r_record.trunkDirections);
  r_record.trunkProfile.Clear();
  if (r_record.trunkProfile.Resize(trunk.trunkProfile.Count())) {
    std::copy(trunk.trunkProfile.begin(), trunk.trunkProfile.end(), r_record.trunkProfile.begin());
  }
}

// What the grown branches leave the record: every branch's final points and each level's branch count.
void RecordGrownBranches(GrownBranches& grown, TreeBuildRecord& r_record) {
  r_record.snowPoints = std::move(grown.allBranchPoints);
  r_record.levelBranchCounts = std::move(grown.levelBranchCounts);
}

void RecordTrunkMesh(TrunkMesh& trunkMesh, TreeBuildRecord& r_record) {
  r_record.trunkBaseRing = std::move(trunkMesh.baseRing);
  r_record.trunkTopRing = std::move(trunkMesh.topRing);
  r_record.capPolygonCount = trunkMesh.capCount;
}

void RecordSelections(const ResultSelections& selections, TreeBuildRecord& r_record) {
  r_record.trunkPolygonCount = selections.trunkPolygonCount;
  r_record.capPolygonCount = selections.capPolygonCount;
  r_record.branchPolygonCount = selections.branchPolygonCount;
  r_record.trunkSelection = selections.trunk;
  r_record.capSelection = selections.cap;
  r_record.branchSelection = selections.branch;
  for (std::size_t k = 0; k < r_record.leafSelections.size(); ++k) r_record.leafSelections[k] = selections.leaves[k];
}

// Reads the settings once, starts the build from the previous wind state and refuses a build over the
// output budget.
PhaseEnd StartTree(TreeBuildState& build) {
  build.settings = ReadBuilderSettings(build.op, build.document);
  build.mesh = ReadMeshSettings(build.op, build.document);
  build.start = StartBuild(build.settings, build.record.wind);
  RecordStart(build.start, build.record);
  const OutputEstimate estimate = EstimateTreeOutput(build.settings, build.mesh, build.start);
  const std::string refusal = OutputBudgetRefusal(estimate, build.op.Data());
  if (!refusal.empty()) {
    host::ConsolePrint(refusal);
    return {.stop = true};
  }
  build.progress.emplace(estimate, build.start);
  return {};
}

PhaseEnd GrowTrunk(TreeBuildState& build) {
  build.progress->Trunk();
  build.trunk = BuildTrunkSkeleton(build.settings, build.start);
  RecordTrunkSkeleton(build.trunk, build.record);
  return {.part = kTrunk};
}

PhaseEnd GrowBranches(TreeBuildState& build) {
  build.grown = GrowBranchLevels(build.settings, build.start, build.trunk, &*build.progress);
  return {.part = kBranches, .outOfMemory = build.grown.outOfMemory};
}

// Keeps each level's skeleton and the fruit points, and takes the leaves' anchors from the levels.
PhaseEnd TakeFromLevels(TreeBuildState& build) {
  build.levelPassesRan = !build.grown.levels.empty();
  const std::span<const GrownLevel> levels(build.grown.levels);
  build.progress->BranchTubes();
  StoreLevelSkeletons(levels, build.record.levelSkeletons);
  for (const GrownLevel& level : levels) {
    if (!CollectLeafAnchors(level, build.start, build.mesh.leaves, build.anchors))
      return {.part = kLeaves, .outOfMemory = true};
    ApplyLeafSizeFalloff(build.mesh.leaves.sizeFalloff, build.anchors.levelGrowth);
  }
  StoreFruitPoints(levels, build.mesh.branches.fruitsOn, build.record.fruitPoints, build.record.fruitFrames);
  return {.part = kBranches};
}

// Each tube goes straight into the branches object as it is swept; the levels are given back once swept.
// A build without branches makes no object, and the trunk's check covers its memory.
PhaseEnd SweepBranches(TreeBuildState& build) {
  const std::span<const GrownLevel> levels(build.grown.levels);
  BranchesObjectBuilder builder(BranchTubeCount(levels, build.start), build.start.branchPointCount,
                                build.start.branchSides, build.settings.derived.overallScale);
  bool swept = true;
  if (build.start.buildBranches) {
    swept = SweepBranchTubes(levels, build.start, build.mesh.branches, build.settings.derived.tubeUpWeight,
                             [&builder](std::span<const host::Vector> rings) { builder.AppendTube(rings); });
  }
  build.grown.levels.clear();
  if (!build.start.buildBranches) return {};
  const bool complete = swept && builder.Complete();
  build.branches = builder.Finish(build.grown.branchGrowthList.Span(), build.mesh.branchUv, build.branchExtentsMin,
                                  build.branchExtentsMax);
  return {.part = kBranches, .outOfMemory = !complete || !build.branches};
}

PhaseEnd MeshTrunk(TreeBuildState& build) {
  RecordGrownBranches(build.grown, build.record);
  // Every level pass raises a negative trunk radius to 0; without a pass the radius stays as set.
  if (build.levelPassesRan) build.mesh.trunk.radius = std::max(build.mesh.trunk.radius, 0.0);
  build.progress->TrunkMesh();
  build.trunkMesh = BuildTrunkMesh(build.settings, build.mesh, build.start, build.trunk, build.record.extentsMin,
                                   build.record.extentsMax);
  RecordTrunkMesh(build.trunkMesh, build.record);
  return {.part = kTrunk, .outOfMemory = build.trunkMesh.outOfMemory};
}

// A tree without its trunk has nothing at all.
PhaseEnd RequireTrunk(TreeBuildState& build) {
  if (!build.trunkMesh.object && build.start.trunkSides < 1) ReportNoTrunkSides(build.op, build.settings.detail);
  if (!build.trunkMesh.object) return {.stop = true};
  if (build.branches)
    MergeExtents(build.branchExtentsMin, build.branchExtentsMax, build.record.extentsMin, build.record.extentsMax);
  return {};
}

PhaseEnd GrowLeaves(TreeBuildState& build) {
  build.progress->Leaves();
  Leaves leaves = BuildLeaves(build.settings, build.mesh.leaves, build.start, build.anchors);
  build.anchors = {};
  build.record.leafCount = leaves.keptLeafCount;
  if (build.mesh.leaves.leavesOn) build.record.leafPolygonCount = leaves.polygonsPerLeaf;
  if (!build.start.buildBranches || !build.mesh.leaves.leavesOn) return {.part = kLeaves};
  const bool leavesOutOfMemory = leaves.outOfMemory;
  build.leafObject =
      MakeLeavesObject(std::move(leaves), build.mesh.leaves.lengthSegments, build.mesh.leaves.widthSegments,
                       build.mesh.leafUv, build.record.extentsMin, build.record.extentsMax);
  if (!build.leafObject) build.record.leafCount = 0;
  return {.part = kLeaves, .outOfMemory = leavesOutOfMemory || !build.leafObject};
}

// Puts the branches and leaves under the trunk and adds the selections.
PhaseEnd AssembleMesh(TreeBuildState& build) {
  build.progress->Mesh();
  host::PolygonObject* branchesObject = nullptr;
  host::PolygonObject* leavesObject = nullptr;
  if (build.branches) {
    branchesObject =
        static_cast<host::PolygonObject*>(build.trunkMesh.object->InsertUnderLast(std::move(build.branches)));
  }
  if (build.leafObject) {
    leavesObject =
        static_cast<host::PolygonObject*>(build.trunkMesh.object->InsertUnderLast(std::move(build.leafObject)));
  }
  build.trunkMesh.object->MarkChanged(host::HOST_DIRTY_POINTS);
  RecordSelections(AddSelections(*build.trunkMesh.object, build.trunkMesh.quadCount, build.trunkMesh.capCount,
                                 branchesObject, leavesObject, build.record.leafCount, build.record.leafPolygonCount,
                                 build.mesh.leaves, build.settings.noise.seed),
                   build.record);
  return {.part = "selections"};
}

PhaseEnd FinishTree(TreeBuildState& build) {
  build.result = FinishResult(std::move(build.trunkMesh.object), build.mesh.applyMeshCommand, &build.document);
  return {.part = "polygons"};
}

// The phases in build order. Working arrays are given back as soon as the phases that read them are
// done, so that the largest trees do not hold their skeleton and leaf anchors beside the finished
// objects; the tube rings and leaf grids are never held at all, each goes into its object as it is made.
constexpr PhaseEnd (*kTreePhases[])(TreeBuildState&) = {
    &StartTree, &GrowTrunk,    &GrowBranches, &TakeFromLevels, &SweepBranches,
    &MeshTrunk, &RequireTrunk, &GrowLeaves,   &AssembleMesh,   &FinishTree,
};

// Builds the tree of `op` from the record of its previous build: reads the previous wind state and
// overwrites what this build makes. A build that stops early (no library, refused, no trunk) leaves the
// rest as the previous build had it; one that ran short of memory anywhere hands on nothing.
TreeBuild BuildTree(host::BaseObject& op, TreeBuildRecord record) {
  host::BaseDocument* document = op.GetDocument();
  if (!BuilderLibraryPresent() || document == nullptr) return {nullptr, std::move(record)};
  const BuildMemoryWatch memory;
  TreeBuildState build(op, *document, std::move(record));
  for (const auto phase : kTreePhases) {
    const PhaseEnd end = phase(build);
    if (end.part != nullptr && (end.outOfMemory || memory.RanShort())) return ShortOfMemory(op, end.part, build.record);
    if (end.stop) return {nullptr, std::move(build.record)};
  }
  return {std::move(build.result), std::move(build.record)};
}

}  // namespace

std::unique_ptr<host::BaseObject> Verdanix::BuildGeometry(host::BaseObject& op) {
  TreeBuild build = BuildTree(op, std::move(lastBuild));
  lastBuild = std::move(build.record);
  return std::move(build.mesh);
}

}  // namespace verdanix
