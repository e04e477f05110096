// The last phase of a flower build: one polygon object of quadrangles over every part's grids, in part
// order, with a UVW tag of four corners per polygon from the parts' texture settings.
#pragma once

#include <cstdint>
#include <memory>

#include "grass/builder/flower_settings.h"
#include "grass/builder/part_block.h"
#include "host/array.h"
#include "host/objects.h"
#include "host/uvw_tag.h"

namespace verdanix::flower {

struct AssemblyInput {
  // The working points of every part. The assembly releases them once they are copied into the object,
  // before the quads and texture coordinates are made, so that those never sit beside them.
  host::VectorArray* points = nullptr;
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
