// The branches and sub-branches ("branch"): nodes in rings along the upper part of every built stem,
// expanded into branches spread round the stem, each a tapering tube curled, roughened, tilted away from
// the stem, drooped and swayed; sub-branches grow the same way out of every branch. The step records the
// branch leaf nodes and the flower sites at the tips for the branch leaves and flowers.
#pragma once

#include <cstdint>

#include "flower/builder/flower_heads.h"
#include "flower/builder/flower_settings.h"
#include "flower/builder/flower_start.h"
#include "flower/builder/part_block.h"
#include "flower/builder/part_wind.h"
#include "flower/builder/stems.h"
#include "host/array.h"
#include "shared/build_noise.h"

namespace verdanix::flower {

// Positions and frames of a list of places.
struct PlaceList {
  host::VectorArray positions;
  host::MatrixArray frames;  // empty when no part built on the places takes them
  host::FloatArray gusts;  // of the stem that carries each place

  FlowerSites Sites() const { return {positions.Span(), frames.Span(), gusts.Span()}; }
};

struct BranchField {
  PartBlock branches;
  PartBlock subBranches;
  std::int64_t perStem = 0;    // nb: branches per stem
  std::int64_t perBranch = 0;  // nsb: sub-branches per branch, 0 with the sub-branches off
  std::int64_t branchesBuilt = 0;
  std::int64_t subBranchesBuilt = 0;
  // The branch leaf nodes over all branches, in build order; their frames only with the branch leaves on.
  PlaceList leafNodes;
  // The branch flower sites: the sub-branch tips with the sub-branches on, else the branch tips; their
  // frames only with a branch flower part on.
  PlaceList flowerSites;
};

// The indices of `count` nodes from `from` to `to` on a spine of n points (LinspaceFloat truncated; one
// node at `from` for a count of 1; none below 1), each held within the spine.
host::IntArray NodeIndices(std::int32_t count, double from, double to, std::int32_t n);

// Builds the branches of every built stem when the branches are on (and their sub-branches when those are
// on), appending all branch tubes and then all sub-branch tubes to `r_points`.
BranchField BuildBranches(const FlowerSettings& settings, const FlowerStart& start, const StemField& stems,
                          const BuildNoise& noise, const WindClock& clock, host::PointList& r_points);

}  // namespace verdanix::flower
