#include "flower/builder/flower_assembly.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <span>
#include <utility>
#include <vector>

#include "host/allocator.h"
#include "host/messages.h"
#include "shared/repeated_uvw.h"
#include "shared/shifted_quads.h"
#include "shared/staged_append.h"

namespace verdanix::flower {
namespace {

std::int32_t QuadsPerRow(const PartBlock& block) {
  return block.kind == GridKind::kStrip ? block.columns - 1 : block.columns;
}

std::int32_t SpinePoints(const PartBlock& block) {
  return block.kind == GridKind::kStrip ? block.rows : block.rows - 1;
}

// The row coordinate: j x L / (m - 1), or L times the row's length fraction; 0 for a single spine point.
double RowCoordinate(const PartBlock& block, const UvSettings& uv, const host::FloatArray* fractions, std::int32_t j) {
  if (fractions != nullptr && !fractions->Empty()) {
    return uv.length * (*fractions)[std::min<std::int64_t>(j, fractions->Count() - 1)];
  }
  const std::int32_t m = SpinePoints(block);
  return m > 1 ? j * uv.length / (m - 1) : 0.0;
}

host::Vector Corner(const UvSettings& uv, double across, double along) {
  return uv.swap ? host::Vector{uv.signA * along, uv.signB * (1.0 - across), 0.0}
                 : host::Vector{uv.signA * (1.0 - across), uv.signB * along, 0.0};
}

std::unique_ptr<host::BaseObject> EmptyObject() { return std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT); }

const host::FloatArray* FractionsOf(const AssemblyInput& input, Part part) {
  if (part == Part::kStigma) return input.stigmaFractions;
  if (part == Part::kBranchStigma) return input.branchStigmaFractions;
  return nullptr;
}

// Moves the points of every block, in part order, to the front of `r_points` and drops the rest: the
// parts append their blocks one after the other, so nothing moves unless points of no block lie between.
void KeepPartPoints(const PerPart<PartBlock>& blocks, host::PointList& r_points) {
  std::int64_t kept = 0;
  for (const PartBlock& block : blocks) {
    if (block.pointCount > 0 && block.firstPoint != kept) {
      std::memmove(static_cast<void*>(r_points.data() + kept), r_points.data() + block.firstPoint,
                   static_cast<std::size_t>(block.pointCount) * sizeof(host::Vector));
    }
    kept += block.pointCount;
  }
  r_points.resize(static_cast<std::size_t>(kept));
}

}  // namespace

host::Polygon GridQuad(const PartBlock& block, std::int64_t base, std::int64_t instance, std::int32_t row,
                       std::int32_t column) {
  const std::int64_t W = block.columns;
  const std::int64_t r = instance * block.rows + row;
  const std::int64_t next = block.kind == GridKind::kStrip ? column + 1 : (column + 1) % W;
  const auto at = [&](std::int64_t rr, std::int64_t c) { return static_cast<std::int32_t>(base + rr * W + c); };
  return {at(r, column), at(r, next), at(r + 1, next), at(r + 1, column)};
}

host::UVWPolygon GridQuadUv(const PartBlock& block, const UvSettings& uv, const host::FloatArray* fractions,
                            std::int32_t row, std::int32_t column) {
  const double Q = QuadsPerRow(block);
  const double u0 = column * uv.width / Q;
  const double u1 = (column + 1) * uv.width / Q;
  const double v0 = RowCoordinate(block, uv, fractions, row);
  const double v1 = RowCoordinate(block, uv, fractions, row + 1);
  return {Corner(uv, u0, v0), Corner(uv, u1, v0), Corner(uv, u1, v1), Corner(uv, u0, v1)};
}

PartPoints::PartPoints(std::int64_t room) : object_(host::PolygonObject::AllocReserved(0, 0)) {
  try {
    List().reserve(static_cast<std::size_t>(std::max<std::int64_t>(room, 0)));
  } catch (const std::bad_alloc&) {
    host::ReportAllocationFailure();
    // The parts then grow the list as they go.
  }
}

std::unique_ptr<host::PolygonObject> PartPoints::TakeObject() {
  spare_ = host::PointList();
  return std::move(object_);
}

Assembly AssembleFlower(const AssemblyInput& input) {
  Assembly result;
  std::int64_t totalPoints = 0;
  std::int64_t totalPolygons = 0;
  bool overflowed = false;
  for (int p = 0; p < kPartCount; ++p) {
    result.polygonCounts[p] = input.blocks[p].PolygonCount();
    totalPoints += input.blocks[p].pointCount;
    totalPolygons += result.polygonCounts[p];
    overflowed = overflowed || input.blocks[p].overflowed;
  }
  const bool fits = !overflowed && totalPoints <= kMaxFlowerPoints && totalPolygons <= kMaxFlowerPolygons;
  std::unique_ptr<host::PolygonObject> mesh = input.points->TakeObject();
  if (!fits || !mesh) {
    // No output: the part counts must not describe polygons that were never made.
    result.polygonCounts = {};
    result.object = EmptyObject();
    return result;
  }

  // The points stand in the object already, part after part; only points of no part are dropped. Quads
  // and texture coordinates are appended into room made for them, nothing zero-filled first. Every
  // instance of a part has the same quads shifted by its first point and the same texture coordinates:
  // both are laid out once per part and copied instance after instance.
  KeepPartPoints(input.blocks, mesh->Points());
  // A scale of 1 leaves every point as it is (no arithmetic makes a signalling NaN), so the pass is spared.
  if (input.pointScale != 1.0) {
    for (host::Vector& p : mesh->Points()) p = p * input.pointScale;
  }

  host::PolygonList& polygons = mesh->Polygons();
  try {
    polygons.reserve(static_cast<std::size_t>(totalPolygons));
  } catch (const std::bad_alloc&) {
    host::ReportAllocationFailure();
    result.polygonCounts = {};
    result.object = EmptyObject();
    return result;
  }
  StagedAppend<host::Polygon> quadStage;
  std::vector<host::Polygon> quads;
  std::int64_t base = 0;
  for (const PartBlock& block : input.blocks) {
    const std::int64_t perInstance = block.PolygonsPerInstance();
    if (perInstance > 0 && block.instances > 0) {
      quads.clear();
      for (std::int32_t j = 0; j + 1 < block.rows; ++j) {
        for (std::int32_t i = 0; i < QuadsPerRow(block); ++i) quads.push_back(GridQuad(block, 0, 0, j, i));
      }
      for (std::int64_t k = 0; k < block.instances; ++k) {
        const auto shift = static_cast<std::int32_t>(base + k * block.PointsPerInstance());
        AppendShiftedQuads(quads, shift, quadStage, polygons);
      }
    }
    base += block.pointCount;
  }
  quadStage.Flush(polygons);

  // Every instance of a part has the same texture coordinates: one run of the part's corners a part.
  PerPart<std::vector<host::UVWPolygon>> corners;
  std::vector<RepeatedCorners> runs;
  for (int p = 0; p < kPartCount; ++p) {
    const PartBlock& block = input.blocks[p];
    if (block.PolygonsPerInstance() <= 0 || block.instances <= 0) continue;
    const host::FloatArray* fractions = FractionsOf(input, static_cast<Part>(p));
    for (std::int32_t j = 0; j + 1 < block.rows; ++j) {
      for (std::int32_t i = 0; i < QuadsPerRow(block); ++i) {
        corners[p].push_back(GridQuadUv(block, input.uv[p], fractions, j, i));
      }
    }
    runs.push_back({corners[p], block.instances});
  }
  if (auto uvw = TagOfRepeatedCorners(runs)) mesh->InsertTag(std::move(uvw));
  mesh->MarkChanged(host::HOST_DIRTY_POINTS);
  host::SendObjectMessage(*mesh, host::HOST_MSG_UPDATE);
  result.object = std::move(mesh);
  return result;
}

}  // namespace verdanix::flower
