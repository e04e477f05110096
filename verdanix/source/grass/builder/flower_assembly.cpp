/*
 * Joins the point blocks of the parts into a single polygon mesh with texture coordinates.
 * AssembleFlower first totals points and polygons and checks the limits, then copies the points,
 * writes the quads and fills the UVW tag. The three passes walk the parts in the same order, and
 * the last two also walk instances, rows and columns alike, so point offsets and tag entries line
 * up without any lookup table.
 */
#include "grass/builder/flower_assembly.h"

#include <utility>

#include "host/messages.h"

namespace verdanix::flower {
namespace {

// An open strip has one quad fewer than it has columns; a closed grid has as many, since its last
// quad joins back to column 0. Five columns give 4 quads or 5.
std::int32_t QuadsPerRow(const PartBlock& block) {
  return block.kind == GridKind::kStrip ? block.columns - 1 : block.columns;
}

std::int32_t SpinePoints(const PartBlock& block) {
  return block.kind == GridKind::kStrip ? block.rows : block.rows - 1;
}

// The row coordinate: j x L / (m - 1), or L times the row's length fraction; 0 for a single spine point.
double RowCoordinate(const PartBlock& block, const UvSettings& uv, const host::FloatArray* fractions, std::int32_t j) {
  // Given fractions replace even spacing. The index stops at the last entry, so rows beyond the
  // array repeat its value.
  if (fractions != nullptr && !fractions->Empty()) {
    return uv.length * (*fractions)[std::min<std::int64_t>(j, fractions->Count() - 1)];
  }
  const std::int32_t m = SpinePoints(block);
  // A strip of 5 rows and length 1 gets 0, 0.25, 0.5, 0.75 and 1. The test on m avoids a division
  // by zero.
  return m > 1 ? j * uv.length / (m - 1) : 0.0;
}

// The across value is mirrored before any swap: across 0.25 and along 0.5 give (0.75, 0.5), or
// (0.5, 0.75) swapped, with both signs at 1.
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

}  // namespace

// Instances lie one after another, so the row index runs on through them. On a closed grid of 4
// columns and 3 rows with base 100, instance 1, row 0, column 3 wraps to column 0 and gives 115,
// 112, 116, 119.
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
  // The right edge is not wrapped: the last of 4 columns spans 0.75 to 1 of the width, although
  // its points rejoin column 0.
  const double u1 = (column + 1) * uv.width / Q;
  const double v0 = RowCoordinate(block, uv, fractions, row);
  const double v1 = RowCoordinate(block, uv, fractions, row + 1);
  return {Corner(uv, u0, v0), Corner(uv, u1, v0), Corner(uv, u1, v1), Corner(uv, u0, v1)};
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
  // Checked in 64 bits before the casts below, so the totals are not narrowed while over a limit.
  const bool fits = !overflowed && totalPoints <= MAX_FLOWER_POINTS && totalPolygons <= MAX_FLOWER_POLYGONS;
  auto mesh = fits ? host::PolygonObject::Alloc(static_cast<std::int32_t>(totalPoints),
                                                static_cast<std::int32_t>(totalPolygons))
                   : nullptr;
  if (!mesh) {
    // No output: the part counts must not describe polygons that were never made.
    result.polygonCounts = {};
    result.object = EmptyObject();
    return result;
  }

  host::Vector* points = mesh->GetPointW();
  std::int64_t written = 0;
  for (const PartBlock& block : input.blocks) {
    for (std::int64_t i = 0; i < block.pointCount; ++i) {
      // A block's place in the working array need not match its place in the object, which follows
      // part order.
      points[written++] = (*input.points)[block.firstPoint + i] * input.pointScale;
    }
  }

  host::Polygon* polygons = mesh->GetPolygonW();
  std::int64_t polygon = 0;
  std::int64_t base = 0;
  for (const PartBlock& block : input.blocks) {
    for (std::int64_t k = 0; k < block.instances && block.PolygonsPerInstance() > 0; ++k) {
      for (std::int32_t j = 0; j + 1 < block.rows; ++j) {
        for (std::int32_t i = 0; i < QuadsPerRow(block); ++i) polygons[polygon++] = GridQuad(block, base, k, j, i);
      }
    }
    // Advances by the points copied for this part, so the next part's indices start at its own
    // first point.
    base += block.pointCount;
  }

  auto uvw = host::UVWTag::Alloc(mesh->GetPolygonCount());
  // Without a tag the mesh is still returned, just without texture coordinates.
  if (uvw) {
    std::int64_t entry = 0;
    for (int p = 0; p < kPartCount; ++p) {
      const PartBlock& block = input.blocks[p];
      const host::FloatArray* fractions = FractionsOf(input, static_cast<Part>(p));
      for (std::int64_t k = 0; k < block.instances && block.PolygonsPerInstance() > 0; ++k) {
        for (std::int32_t j = 0; j + 1 < block.rows; ++j) {
          for (std::int32_t i = 0; i < QuadsPerRow(block); ++i) {
            uvw->Set(static_cast<std::int32_t>(entry++), GridQuadUv(block, input.uv[p], fractions, j, i));
          }
        }
      }
    }
    mesh->InsertTag(std::move(uvw));
  }
  mesh->MarkChanged(host::HOST_DIRTY_POINTS);
  host::SendObjectMessage(*mesh, host::HOST_MSG_UPDATE);
  result.object = std::move(mesh);
  return result;
}

}  // namespace verdanix::flower
