// What a tree build tells the host while it runs: the phase it begins, named for a user, and how far the
// whole build is. How far is weighed by the estimated size of what each phase makes, with costs per
// point measured on the largest species presets, so the percentage moves about evenly with time.
#pragma once

#include <cstdint>
#include <string_view>

#include "tree/builder/build_start.h"
#include "tree/builder/output_budget.h"

namespace verdanix {

class TreeBuildProgress {
 public:
  TreeBuildProgress(const OutputEstimate& estimate, const BuildStart& start);

  // The phases in build order. `levelIndex` counts from 0 (shown from 1); `branchesBefore` is the number
  // of branches the earlier levels grew.
  void Trunk() const;
  void Level(std::int32_t levelIndex, std::int64_t branchesBefore) const;
  void BranchTubes() const;
  void TrunkMesh() const;
  void Leaves() const;
  void Mesh() const;

 private:
  void Report(std::string_view phase, double done) const;

  double tubePointsPerBranch_;
  double levels_;  // the work of every phase, in weighed points
  double tubes_;
  double trunk_;
  double leaves_;
  double total_;
};

}  // namespace verdanix
