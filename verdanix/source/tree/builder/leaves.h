// Leaves: anchors spread along the outer part of the branches of the leaf levels (collected level by
// level), then one stage that turns every kept anchor into a small curved grid of quads, sized, oriented
// (alternate or spiral), fluttering in the wind and roughened.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>

#include "host/array.h"
#include "host/objects.h"
#include "tree/builder/build_start.h"
#include "tree/builder/builder_settings.h"
#include "tree/builder/level_loop.h"
#include "tree/builder/mesh_settings.h"

namespace verdanix {

// One entry per anchor in every list, in creation order.
struct LeafAnchors {
  host::VectorArray points;
  host::MatrixArray frames;           // frame of the anchor's branch
  host::FloatArray positions;         // 0 at the branch's first anchor, 1 at its tip
  host::FloatArray levelGrowth;       // the level's growth, scaled by the size falloff
  host::VectorArray directions;       // unit direction of the branch at the anchor, flattened
  host::VectorArray restDirections;   // the same on the windless branch
  std::int32_t leafyBranchCount = 0;  // branches visited at a leaf level
};

struct Leaves {
  static constexpr double kInf = std::numeric_limits<double>::infinity();
  // The "Leaves" object as far as its points: the grids of the kept leaves, scaled by the overall scale,
  // leaf after leaf in template order. Its polygons come with MakeLeavesObject.
  std::unique_ptr<host::PolygonObject> object;
  host::Vector extentsMin{kInf, kInf, kInf};  // of the points
  host::Vector extentsMax{-kInf, -kInf, -kInf};
  std::int32_t keptLeafCount = 0;
  std::int32_t polygonsPerLeaf = 0;  // rows x cols
  bool outOfMemory = false;          // the host had no memory for the leaves' lists or object
};

// Appends the anchors of `level` when it is a leaf level and leaves are on. `leavesPerSegment` below 1
// counts as 1. False, with the lists of `r_anchors` of unequal lengths, when the host had no memory for them.
bool CollectLeafAnchors(const GrownLevel& level, const BuildStart& start, const LeafSettings& settings,
                        LeafAnchors& r_anchors);

// Scales every growth entry so far by Lerp(1, 1 - a/count, falloff).
void ApplyLeafSizeFalloff(double falloff, host::FloatArray& r_levelGrowth);

// The leaf grid of (rows + 1) x (cols + 1) points, running along +Y from its base at the origin. Empty
// when the grid has no rows or no columns.
host::VectorArray LeafTemplate(const LeafSettings& settings, double width, double length,
                               const host::FloatArray& outline);

// Whether leaf `a` of `count` passes the reduction, trim and interval rules, `order` being its shuffled
// rank.
bool KeepLeaf(const LeafSettings& settings, std::int32_t a, std::int32_t order, std::int32_t count);

// The leaf stage: every kept anchor becomes a leaf grid, written into the leaves object. Nothing while
// leaves are off, branches are not built or the grid is empty, and no object when memory failed.
Leaves BuildLeaves(const BuilderSettings& settings, const LeafSettings& leafSettings, const BuildStart& start,
                   const LeafAnchors& anchors);

}  // namespace verdanix
