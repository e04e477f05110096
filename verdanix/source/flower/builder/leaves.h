// The leaves on the stems ("leaf"): nodes along every built stem, each expanded into a ring of leaves that
// grow along -z of their frame, curl, roughen, flutter and are swept into centred folded strips.
#pragma once

#include <cstdint>
#include <span>

#include "flower/builder/flower_settings.h"
#include "flower/builder/flower_start.h"
#include "flower/builder/part_block.h"
#include "flower/builder/part_wind.h"
#include "flower/builder/stems.h"
#include "host/array.h"
#include "shared/build_noise.h"

namespace verdanix::flower {

// Where the leaves sit: one position and frame per leaf, parent after parent (stems or branches).
struct LeafPlaces {
  host::VectorArray positions;
  host::MatrixArray frames;
  std::int64_t perParent = 0;  // count x per node, 0 when either is below 1
};

// Where the branch leaves depart from the stem leaves: their place fraction reaches 1 on the last leaf of
// a branch, and their gust is that of the stem carrying `parentsPerStem` branches.
struct LeafForm {
  bool branch = false;
  std::int64_t parentsPerStem = 1;
};

// The node indices on a stem of Q points, each within the stem.
host::IntArray LeafNodeIndices(const LeafSettings& leaf, std::int32_t Q);
// The turn between the leaves of one node: 360 div per node, an integer division (0 below one leaf).
std::int32_t LeafNodeAngleStep(std::int32_t perNode);

// The leaves of a list of nodes: `perNode` at each, turned by the integer step.
LeafPlaces ExpandLeafNodes(const LeafSettings& leaf, std::span<const host::Vector> positions,
                           std::span<const host::Matrix> frames);
// The places of every leaf of every built stem (also with the leaves switched off).
LeafPlaces PlaceLeaves(const LeafSettings& leaf, const StemField& stems, const host::Vector& axis);

// Builds the leaves of `part` (the stem leaves or the branch leaves) at their places and appends their
// strips to `r_points`; `gusts` holds the gust of every built stem.
PartBlock BuildLeaves(const LeafSettings& leaf, Part part, const LeafForm& form, const FlowerStart& start,
                      const WindSettings& wind, const LeafPlaces& places, std::span<const double> gusts,
                      const BuildNoise& noise, const WindClock& clock, host::PointList& r_points);

}  // namespace verdanix::flower
