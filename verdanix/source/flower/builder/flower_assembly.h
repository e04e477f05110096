// The last phase of a flower build: one polygon object of quadrangles over every part's grids, in part
// order, with a UVW tag of four corners per polygon from the parts' texture settings.
#pragma once

#include <cstdint>
#include <memory>

#include "flower/builder/flower_settings.h"
#include "flower/builder/part_block.h"
#include "host/array.h"
#include "host/objects.h"
#include "host/uvw_tag.h"

namespace verdanix::flower {

// Where the parts append their points: the point list of the polygon object the assembly hands back,
// made before the parts with room for the most points they can make, so that every point is written once,
// where it stays (pages of the room that the parts leave unwritten are never touched), and the object's
// lists meet blocks of the same sizes in the host's reserve build after build. Without memory for the
// object the points go to a list of their own, and the assembly makes no object.
class PartPoints {
 public:
  // Room for `room` points, as far as memory allows (the parts grow the list beyond it).
  explicit PartPoints(std::int64_t room);

  host::PointList& List() { return object_ ? object_->Points() : spare_; }
  // The object, null without memory for it; the list is then empty.
  std::unique_ptr<host::PolygonObject> TakeObject();

 private:
  std::unique_ptr<host::PolygonObject> object_;
  host::PointList spare_;
};

struct AssemblyInput {
  // The points of every part, in part order.
  PartPoints* points = nullptr;
  PerPart<PartBlock> blocks{};
  PerPart<UvSettings> uv{};
  // Per row of the first stigma (branch stigma): its length fraction; empty for parts without.
  const host::FloatArray* stigmaFractions = nullptr;
  const host::FloatArray* branchStigmaFractions = nullptr;
  // 1 with the distribution object; `FLOWER_SCALE` on the discs.
  double pointScale = 1.0;
};

struct Assembly {
  std::unique_ptr<host::BaseObject> object;  // the polygon object, or an empty null object
  PerPart<std::int64_t> polygonCounts{};
};

// The corners of the quadrangle of row j and column i of a part's grid.
host::Polygon GridQuad(const PartBlock& block, std::int64_t base, std::int64_t instance, std::int32_t row,
                       std::int32_t column);
// The texture coordinates of the quadrangle of row j and column i; `fractions` (may be empty) replaces
// the even row coordinates.
host::UVWPolygon GridQuadUv(const PartBlock& block, const UvSettings& uv, const host::FloatArray* fractions,
                            std::int32_t row, std::int32_t column);

Assembly AssembleFlower(const AssemblyInput& input);

}  // namespace verdanix::flower
