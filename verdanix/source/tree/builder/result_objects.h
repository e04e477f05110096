// The result of a build: the trunk object as root with the "Branches" and "Leaves" polygon objects as
// children, every object with texture coordinates, and the polygon selections "trunk", "cap", "branch"
// and "leaf1" to "leaf3" that restrict the materials to their part.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "host/array.h"
#include "host/document.h"
#include "host/objects.h"
#include "host/selection_tag.h"
#include "tree/builder/branch_tubes.h"
#include "tree/builder/leaves.h"
#include "tree/builder/mesh_settings.h"
#include "shared/staged_append.h"

namespace verdanix {

// What the result objects hand back to the tree object besides the objects themselves.
struct ResultSelections {
  host::SelectionTag* trunk = nullptr;
  host::SelectionTag* cap = nullptr;
  host::SelectionTag* branch = nullptr;
  std::array<host::SelectionTag*, kMaxLeafGroups> leaves{};
  std::int32_t trunkPolygonCount = 0;
  std::int32_t capPolygonCount = 0;
  std::int32_t branchPolygonCount = 0;
};

// The range [begin, end) of positions of leaf group `group` (1 to 3) among `leafCount` leaves split into
// `groupCount` groups; an empty range for a group that does not exist.
struct LeafGroupRange {
  std::int32_t begin = 0;
  std::int32_t end = 0;
};
LeafGroupRange LeafGroup(std::int32_t group, std::int32_t groupCount, std::int32_t leafCount);

// The "Branches" object, filled while the branch tubes are swept: each tube's rings scaled, (P + 1) x Sb
// points and P x Sb quads a branch, with UVs along each branch scaled by its growth value. The extents
// are extended over the scaled points.
class BranchesObjectBuilder {
 public:
  // Room for `branchCount` tubes of P = `pointsPerBranch` rings of `sides` points and the collapsed end ring.
  BranchesObjectBuilder(std::int32_t branchCount, std::int32_t pointsPerBranch, std::int32_t sides, double scale);

  // Appends one tube's points, scaled, in the room made for them. A tube of another size (one cut short
  // when memory failed) is left out, as is every tube past the branch count.
  void AppendTube(std::span<const host::Vector> rings);

  // Whether the object was made and every tube of the branch count appended (a tube is missing only when
  // the host had no memory for it).
  bool Complete() const { return object_ != nullptr && tubeCount_ == branchCount_; }

  // The object with the quads and UVs of every appended tube, its extents joined to `r_extentsMin` and
  // `r_extentsMax`; nullptr when memory failed.
  std::unique_ptr<host::PolygonObject> Finish(std::span<const double> branchGrowth, const TubeUvSettings& uv,
                                              host::Vector& r_extentsMin, host::Vector& r_extentsMax);

 private:
  std::unique_ptr<host::PolygonObject> object_;
  std::int64_t branchCount_ = 0;
  std::int64_t tubeCount_ = 0;  // tubes appended
  std::int32_t pointsPerBranch_ = 0;
  std::int32_t sides_ = 0;
  double scale_ = 1.0;
  host::Vector extentsMin_;
  host::Vector extentsMax_;
  StagedAppend<host::Vector> points_;  // the scaled points on their way into the object
};

// The "Leaves" object: the leaf stage's points with one rows x cols grid of quads a leaf, each leaf with
// the whole texture; the points' extents joined to `r_extentsMin` and `r_extentsMax`. An empty object when
// the stage made none.
std::unique_ptr<host::PolygonObject> MakeLeavesObject(Leaves leaves, std::int32_t rows, std::int32_t cols,
                                                      const LeafUvSettings& uv, host::Vector& r_extentsMin,
                                                      host::Vector& r_extentsMax);

// Adds the selections to the trunk and its "Branches" and "Leaves" children (either may be nullptr).
ResultSelections AddSelections(host::PolygonObject& trunk, std::int32_t trunkQuadCount, std::int32_t capCount,
                               host::PolygonObject* branches, host::PolygonObject* leaves, std::int32_t leafCount,
                               std::int32_t polygonsPerLeaf, const LeafSettings& settings, std::int32_t seed);

// The tree itself, or with the modelling-command option the first object of the host's command result;
// nullptr when that command fails.
std::unique_ptr<host::BaseObject> FinishResult(std::unique_ptr<host::PolygonObject> trunk, bool applyMeshCommand,
                                               host::BaseDocument* document);

}  // namespace verdanix
