/*
 * Turns swept branch tubes and placed leaves into polygon objects with quads, texture coordinates
 * and names, and marks which polygons of the tree belong to which selection. Branch points are
 * staged tube by tube while the sweep runs; their quads and coordinates follow in one pass at the
 * end, when the number of tubes is known. Leaves arrive with their points already in an object and
 * gain polygons and coordinates here. Both parts join their extents to the pair the caller passes
 * along. Selections address polygons by index, so they depend on the order in which the quads were
 * appended and on the caps following the trunk quads.
 */
#include "tree/builder/result_objects.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "host/mesh_command.h"
#include "host/tags.h"
#include "host/uvw_tag.h"
#include "shapeworks_client.h"
#include "shared/shifted_quads.h"
#include "tree/builder/bitwise_equal.h"
#include "tree/builder/stream_copy.h"
#include "tree/builder/trunk_mesh.h"
#include "tree/builder/tube_uv.h"

namespace verdanix {
namespace {

// The object owns the tag once it is inserted, so the returned pointer merely borrows it and must
// not outlive the object.
host::SelectionTag* AddSelection(host::BaseObject& object, const std::string& name, std::int32_t first,
                                 std::int32_t count) {
  auto tag = std::make_unique<host::SelectionTag>();
  tag->SetName(name);
  tag->SelectRange(first, count);
  return static_cast<host::SelectionTag*>(object.InsertTag(std::move(tag)));
}

// Appends the scaled points to `r_points`, which has room for them, extending the extents over each; the
// points pass through `r_stage`, which the caller flushes into `r_points` at the end.
void AppendScaledPoints(std::span<const host::Vector> source, double scale, StagedAppend<host::Vector>& r_stage,
                        host::PointList& r_points, host::Vector& r_extentsMin, host::Vector& r_extentsMax) {
  // The running extents are kept in locals: the output points have the same type, so a write to
  // one of them could otherwise alias the references and force a reload for each point.
  host::Vector min = r_extentsMin;
  host::Vector max = r_extentsMax;
  constexpr std::size_t kPiece = StagedAppend<host::Vector>::kCapacity;
  for (std::size_t first = 0; first < source.size(); first += kPiece) {
    // The last piece may be short: with a capacity of 256, 600 points go out as 256, 256 and 88.
    // No piece exceeds the capacity, so one Room call can hold it.
    const std::size_t count = std::min(kPiece, source.size() - first);
    host::Vector* out = r_stage.Room(count, r_points);
    const host::Vector* in = source.data() + first;
    for (std::size_t i = 0; i < count; ++i) {
      out[i] = {in[i].x * scale, in[i].y * scale, in[i].z * scale};
      ExtendExtents(out[i], min, max);
    }
  }
  r_extentsMin = min;
  r_extentsMax = max;
}

// Leaf quads shifted in one go: a block of whole leaves of about this many quads.
constexpr std::int64_t kQuadBlock = static_cast<std::int64_t>(StagedAppend<host::Polygon>::kCapacity);

// Leaves' texture coordinates copied at once by RepeatLeafUv: a block that stays in the nearest cache.
constexpr std::int64_t kUvBlockLeaves = 64;

// Writes `leafUv` `leafCount` times in a row into `r_uvs`. The copies already written are copied again,
// doubling the block up to kUvBlockLeaves leaves: a few long copies instead of one short copy per leaf.
void RepeatLeafUv(std::span<const host::UVWPolygon> leafUv, std::int32_t leafCount, host::UVWPolygon* r_uvs) {
  if (leafCount <= 0 || leafUv.empty()) return;
  const auto perLeaf = static_cast<std::int64_t>(leafUv.size());
  std::copy(leafUv.begin(), leafUv.end(), r_uvs);
  // The count copied is at most the count written, so source and target do not overlap. For 200
  // leaves the written count runs 1, 2, 4, 8, 16, 32, 64, 128, then the block limit makes it 192
  // and the remainder 200.
  for (std::int64_t written = 1; written < leafCount;) {
    const std::int64_t copied = std::min({written, leafCount - written, kUvBlockLeaves});
    std::copy(r_uvs, r_uvs + copied * perLeaf, r_uvs + written * perLeaf);
    written += copied;
  }
}

// The update message of this host: the object's points and polygons changed.
void FinishChild(host::PolygonObject& object, const char* name) {
  object.MarkChanged(host::HOST_DIRTY_POINTS);
  host::MakePhongTag(object);
  object.SetName(name);
}

}  // namespace

LeafGroupRange LeafGroup(std::int32_t group, std::int32_t groupCount, std::int32_t leafCount) {
  const std::int32_t G = std::clamp(groupCount, 0, kMaxLeafGroups);
  // Past this test G is at least 1, so the divisions below cannot divide by zero.
  if (group < 1 || group > G) return {};
  const std::int64_t L = leafCount;
  // Neighbouring groups compute their common boundary from the same product, so they leave no gap
  // and no overlap: 10 leaves in 3 groups give [0, 3), [3, 6) and [6, 10). The products are 64
  // bits wide because leaf count times group may exceed 32 bits.
  return {static_cast<std::int32_t>((group - 1) * L / G), static_cast<std::int32_t>(group * L / G)};
}

BranchesObjectBuilder::BranchesObjectBuilder(std::int32_t branchCount, std::int32_t pointsPerBranch, std::int32_t sides,
                                             double scale)
    : pointsPerBranch_(pointsPerBranch), sides_(sides), scale_(scale) {
  // The extents start inverted so that the first point sets both corners. They stay inverted when
  // no tube is appended.
  constexpr double kInf = std::numeric_limits<double>::infinity();
  extentsMin_ = {kInf, kInf, kInf};
  extentsMax_ = {-kInf, -kInf, -kInf};
  // One ring more than `pointsPerBranch`, for the end ring: 10 points and 6 sides give 66 points
  // but 60 quads a tube.
  const std::int64_t pointsPerTube = static_cast<std::int64_t>(pointsPerBranch + 1) * sides;
  // With nothing to build the branch count stays 0 and an empty object is made, so Complete still
  // holds if that allocation succeeded and Finish returns a named, empty object.
  if (branchCount <= 0 || pointsPerTube <= 0) {
    object_ = host::PolygonObject::AllocReserved(0, 0);
    return;
  }
  branchCount_ = branchCount;
  const std::int64_t quadsPerTube = static_cast<std::int64_t>(pointsPerBranch) * sides;
  object_ = host::PolygonObject::AllocReserved(static_cast<std::int32_t>(branchCount_ * pointsPerTube),
                                               static_cast<std::int32_t>(branchCount_ * quadsPerTube));
}

void BranchesObjectBuilder::AppendTube(std::span<const host::Vector> rings) {
  const auto pointsPerTube = static_cast<std::size_t>(pointsPerBranch_ + 1) * static_cast<std::size_t>(sides_);
  // Finish takes the first point of a tube to be its number times the points per tube, so a tube
  // of another size would shift the indices of those after it.
  if (!object_ || tubeCount_ >= branchCount_ || rings.size() != pointsPerTube) return;
  AppendScaledPoints(rings, scale_, points_, object_->Points(), extentsMin_, extentsMax_);
  ++tubeCount_;
}

std::unique_ptr<host::PolygonObject> BranchesObjectBuilder::Finish(std::span<const double> branchGrowth,
                                                                   const TubeUvSettings& uv, host::Vector& r_extentsMin,
                                                                   host::Vector& r_extentsMax) {
  if (!object_) return nullptr;
  // Points still waiting in the stage have to reach the object before it is handed out.
  points_.Flush(object_->Points());
  const std::int32_t P = pointsPerBranch_;
  const std::int32_t Sb = sides_;
  const std::int64_t pointsPerTube = static_cast<std::int64_t>(P + 1) * Sb;
  const std::int64_t quadsPerTube = static_cast<std::int64_t>(P) * Sb;
  // Counts the tubes appended, not the branches room was made for, so no quad refers to a point
  // that was left out.
  const std::int64_t branchCount = tubeCount_;
  const std::int64_t polygonCount = branchCount * quadsPerTube;
  std::unique_ptr<host::UVWTag> uvw = host::UVWTag::AllocForOverwrite(static_cast<std::int32_t>(polygonCount));
  // Every tube has the same quads shifted by its first point, and every tube of one growth value the same
  // texture coordinates: both are laid out once and copied tube after tube.
  host::HostArray<host::Polygon> quads;
  host::HostArray<host::UVWPolygon> tubeUv;
  if (!quads.ResizeForOverwrite(quadsPerTube) || !tubeUv.ResizeForOverwrite(quadsPerTube)) return nullptr;
  for (std::int32_t r = 0; r < P; ++r) {
    for (std::int32_t k = 0; k < Sb; ++k) {
      // The last side wraps to the first point of its ring. With 4 sides, the quad of ring 0 and
      // side 3 is {3, 0, 4, 7}.
      const std::int32_t k1 = (k + 1) % Sb;
      quads[r * Sb + k] = {r * Sb + k, r * Sb + k1, (r + 1) * Sb + k1, (r + 1) * Sb + k};
    }
  }
  double uvGrowth = 0.0;
  // The flag is needed besides the value, because a first branch with growth 0.0 would match the
  // initial `uvGrowth` and copy coordinates that were not laid out yet.
  bool uvLaidOut = false;
  // Polygons are appended into the room the object was made with.
  host::PolygonList& polygons = object_->Polygons();
  StagedAppend<host::Polygon> stage;
  host::UVWPolygon* uvs = uvw ? uvw->GetDataAddressW() : nullptr;
  for (std::int64_t branch = 0; branch < branchCount; ++branch) {
    const auto base = static_cast<std::int32_t>(branch * pointsPerTube);
    AppendShiftedQuads(quads.Span(), base, stage, polygons);
    // Failing to get the tag costs the texture coordinates alone; the quads are appended all the
    // same.
    if (uvs == nullptr) continue;
    const double growth = branch < static_cast<std::int64_t>(branchGrowth.size()) ? branchGrowth[branch] : 1.0;
    // Compares with the previous tube's growth only, so runs of equal growth share one layout,
    // while alternating values lay it out again for each tube.
    if (!uvLaidOut || !BitwiseEqual(growth, uvGrowth)) {
      for (std::int32_t r = 0; r < P; ++r) {
        for (std::int32_t k = 0; k < Sb; ++k) tubeUv[r * Sb + k] = TubeQuadUv(uv, r, P, k, Sb, growth);
      }
      uvGrowth = growth;
      uvLaidOut = true;
    }
    StreamCopy(tubeUv.Data(), static_cast<std::size_t>(quadsPerTube), uvs + branch * quadsPerTube);
  }
  stage.Flush(polygons);
  // Has to come before the tag goes to the object, whose later readers may rely on the streamed
  // coordinates being in place.
  EndStreamCopies();
  if (uvw) object_->InsertTag(std::move(uvw));
  FinishChild(*object_, "Branches");
  MergeExtents(extentsMin_, extentsMax_, r_extentsMin, r_extentsMax);
  // Leaves `object_` null, so afterwards Complete is false and a second Finish returns nullptr.
  return std::move(object_);
}

std::unique_ptr<host::PolygonObject> MakeLeavesObject(Leaves leaves, std::int32_t rows, std::int32_t cols,
                                                      const LeafUvSettings& uv, host::Vector& r_extentsMin,
                                                      host::Vector& r_extentsMax) {
  const std::int32_t leafCount = rows > 0 && cols > 0 && leaves.object ? leaves.keptLeafCount : 0;
  // The output budget has bounded the grid of a build with leaves; without leaves no grid is laid out.
  if (leafCount == 0) rows = cols = 0;
  // A grid of 2 rows and 3 columns has 12 points and 6 quads. Without leaves this yields 1 point
  // and 0 quads, and the loops below do nothing.
  const std::int32_t gridPoints = (rows + 1) * (cols + 1);
  const std::int32_t quadsPerLeaf = rows * cols;
  const std::int64_t polygonCount = static_cast<std::int64_t>(leafCount) * quadsPerLeaf;
  std::unique_ptr<host::PolygonObject> object =
      leafCount > 0 ? std::move(leaves.object) : host::PolygonObject::AllocReserved(0, 0);
  if (!object) return nullptr;
  // Merged only when there are leaves, so the extents of an empty leaf stage do not reach the
  // caller.
  if (leafCount > 0) MergeExtents(leaves.extentsMin, leaves.extentsMax, r_extentsMin, r_extentsMax);
  // Every leaf has the same grid of quads shifted by its first point and the whole texture: both are laid
  // out once and copied, the quads for a block of leaves that is then shifted block after block.
  const std::int64_t blockLeaves =
      std::clamp<std::int64_t>(kQuadBlock / std::max(quadsPerLeaf, 1), 1, std::max(leafCount, 1));
  // Room for a block of leaves, but coordinates for a single one. At 1000 quads a block and 6
  // quads a leaf, the block is 166 leaves; a grid larger than the block still gets one leaf, and
  // the block does not grow past the leaf count.
  host::HostArray<host::Polygon> quads;
  host::HostArray<host::UVWPolygon> leafUv;
  if (!quads.ResizeForOverwrite(blockLeaves * quadsPerLeaf) || !leafUv.ResizeForOverwrite(quadsPerLeaf)) {
    return nullptr;
  }
  // A flip negates the coordinate instead of taking it from 1. On a repeating texture both show
  // the same mirrored image, but the values lie between -1 and 0.
  const double fu = uv.flipU ? -1.0 : 1.0;
  const double fv = uv.flipV ? -1.0 : 1.0;
  const auto fraction = [](std::int32_t i, std::int32_t n) {
    // The division is done in single precision and then widened, so 1/3 becomes about 0.33333334.
    // Cells sharing an edge compute it from the same arguments and get identical coordinates.
    return static_cast<double>(static_cast<float>(i) / static_cast<float>(n));
  };
  for (std::int32_t r = 0; r < rows; ++r) {
    const double r0 = 1.0 - fraction(r, rows);
    const double r1 = 1.0 - fraction(r + 1, rows);
    for (std::int32_t c = 0; c < cols; ++c) {
      const double c0 = fraction(c, cols);
      const double c1 = fraction(c + 1, cols);
      // The corners go down the row first: with 2 columns the first quad is {0, 3, 4, 1}. The
      // coordinates below follow the same corner order and must change together with it.
      quads[r * cols + c] = {r * (cols + 1) + c, (r + 1) * (cols + 1) + c, (r + 1) * (cols + 1) + c + 1,
                             r * (cols + 1) + c + 1};
      // Swapping exchanges the row and column fractions before the flips, so `flipU` still acts on
      // the first coordinate, which then holds the row.
      leafUv[r * cols + c] =
          uv.swap
              ? host::UVWPolygon{{r0 * fu, c0 * fv, 0.0},
                                 {r1 * fu, c0 * fv, 0.0},
                                 {r1 * fu, c1 * fv, 0.0},
                                 {r0 * fu, c1 * fv, 0.0}}
              : host::UVWPolygon{
                    {c0 * fu, r0 * fv, 0.0}, {c0 * fu, r1 * fv, 0.0}, {c1 * fu, r1 * fv, 0.0}, {c1 * fu, r0 * fv, 0.0}};
    }
  }
  host::PolygonList& polygons = object->Polygons();
  // Starts at 1 because leaf 0 is the pattern the others are shifted from.
  for (std::int64_t l = 1; l < blockLeaves; ++l) {
    for (std::int32_t q = 0; q < quadsPerLeaf; ++q) {
      quads[l * quadsPerLeaf + q] = ShiftedQuad(quads[q], static_cast<std::int32_t>(l * gridPoints));
    }
  }
  StagedAppend<host::Polygon> stage;
  // The final block may hold fewer leaves, so just the quads of the remaining ones are taken from
  // the pattern.
  for (std::int64_t first = 0; first < leafCount; first += blockLeaves) {
    const std::int64_t count = std::min<std::int64_t>(blockLeaves, leafCount - first);
    AppendShiftedQuads(quads.Span().first(static_cast<std::size_t>(count * quadsPerLeaf)),
                       static_cast<std::int32_t>(first * gridPoints), stage, polygons);
  }
  stage.Flush(polygons);
  std::unique_ptr<host::UVWTag> uvw = host::UVWTag::AllocForOverwrite(static_cast<std::int32_t>(polygonCount));
  if (uvw) {
    RepeatLeafUv(leafUv.Span(), leafCount, uvw->GetDataAddressW());
    object->InsertTag(std::move(uvw));
  }
  FinishChild(*object, "Leaves");
  return object;
}

ResultSelections AddSelections(host::PolygonObject& trunk, std::int32_t trunkQuadCount, std::int32_t capCount,
                               host::PolygonObject* branches, host::PolygonObject* leaves, std::int32_t leafCount,
                               std::int32_t polygonsPerLeaf, const LeafSettings& settings, std::int32_t seed) {
  ResultSelections s;
  s.trunkPolygonCount = trunkQuadCount;
  s.capPolygonCount = capCount;
  s.branchPolygonCount = branches != nullptr ? branches->GetPolygonCount() : 0;
  if (s.trunkPolygonCount > 0) s.trunk = AddSelection(trunk, "trunk", 0, s.trunkPolygonCount);
  if (s.capPolygonCount > 0) s.cap = AddSelection(trunk, "cap", s.trunkPolygonCount, s.capPolygonCount);
  if (s.branchPolygonCount > 0) s.branch = AddSelection(*branches, "branch", 0, s.branchPolygonCount);
  // Without branch polygons the leaves get no selections; the tags and counts set so far are still
  // returned.
  if (leaves == nullptr || !settings.leavesOn || s.branchPolygonCount <= 0) return s;

  host::IntArray order;
  if (!order.Resize(leafCount)) return s;
  for (std::int32_t i = 0; i < leafCount; ++i) order[i] = i;
  // Shuffling the leaf numbers before they are cut into ranges scatters a group over the tree
  // instead of giving it one run of neighbouring leaves. The group sizes stay the same.
  if (settings.shuffleGroups) shapeworks::ShuffleIndices(order, seed);
  for (std::int32_t group = 1; group <= settings.groupCount; ++group) {
    const LeafGroupRange range = LeafGroup(group, settings.groupCount, leafCount);
    // The tag is added even for an empty range: 2 leaves in 3 groups leave group 1 with [0, 0),
    // and "leaf1" then selects nothing.
    auto tag = std::make_unique<host::SelectionTag>();
    tag->SetName("leaf" + std::to_string(group));
    for (std::int32_t p = range.begin; p < range.end; ++p) {
      // Leaves were appended in order with equal quad counts, so leaf 5 with 6 quads covers
      // polygons 30 to 35.
      tag->SelectRange(order[p] * polygonsPerLeaf, polygonsPerLeaf);
    }
    s.leaves[static_cast<std::size_t>(group - 1)] = static_cast<host::SelectionTag*>(leaves->InsertTag(std::move(tag)));
  }
  return s;
}

std::unique_ptr<host::BaseObject> FinishResult(std::unique_ptr<host::PolygonObject> trunk, bool applyMeshCommand,
                                               host::BaseDocument* document) {
  if (!applyMeshCommand) return trunk;
  host::ModelingCommandData command;
  command.document = document;
  // The command gets a borrowed pointer; `trunk` keeps ownership and is destroyed with the call,
  // whether the command succeeds or fails.
  command.object = trunk.get();
  if (!host::SendModelingCommand(host::ID_HOST_MESH_COMMAND, command) || command.result.empty()) return nullptr;
  return std::move(command.result.front());
}

}  // namespace verdanix
