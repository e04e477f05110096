#include "tree/builder/tree_build_progress.h"

#include <algorithm>
#include <string>

#include "shared/build_phase_report.h"

namespace verdanix {
namespace {

// Cost per point against the sweep of a branch tube point: a level pass shapes its branches at about
// 0.4 of what sweeping their tubes costs, a leaf point costs about twice a tube point, and the finishing
// (selections, the mesh command, placed copies) a small share of every point.
constexpr double kLevelCostPerTubePoint = 0.4;
constexpr double kLeafCostPerPoint = 2.0;
constexpr double kMeshCostPerPoint = 0.02;

}  // namespace

TreeBuildProgress::TreeBuildProgress(const OutputEstimate& estimate, const BuildStart& start)
    : tubePointsPerBranch_((start.branchPointCount + 1.0) * start.branchSides),
      levels_(kLevelCostPerTubePoint * estimate.branches.points),
      tubes_(estimate.branches.points),
      trunk_(estimate.trunk.points),
      leaves_(kLeafCostPerPoint * estimate.leaves.points),
      total_(levels_ + tubes_ + trunk_ + leaves_ +
             kMeshCostPerPoint * (estimate.trunk.points + estimate.branches.points + estimate.leaves.points)) {}

void TreeBuildProgress::Trunk() const { Report("trunk", 0.0); }

void TreeBuildProgress::Level(std::int32_t levelIndex, std::int64_t branchesBefore) const {
  const double done = kLevelCostPerTubePoint * static_cast<double>(branchesBefore) * tubePointsPerBranch_;
  Report("branches level " + std::to_string(levelIndex + 1), std::min(done, levels_));
}

void TreeBuildProgress::BranchTubes() const { Report("branch tubes", levels_); }

void TreeBuildProgress::TrunkMesh() const { Report("trunk mesh", levels_ + tubes_); }

void TreeBuildProgress::Leaves() const { Report("leaves", levels_ + tubes_ + trunk_); }

void TreeBuildProgress::Mesh() const { Report("mesh", levels_ + tubes_ + trunk_ + leaves_); }

void TreeBuildProgress::Report(std::string_view phase, double done) const {
  const double share = total_ > 0.0 ? done / total_ : 0.0;
  ReportBuildPhase(phase, share);
}

}  // namespace verdanix
