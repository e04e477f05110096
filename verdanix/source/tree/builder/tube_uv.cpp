/*
 * Computes the four UV corners of one tube quad from its row and side, applying growth along the
 * tube only.
 */
#include "tree/builder/tube_uv.h"

namespace verdanix {

host::UVWPolygon TubeQuadUv(const TubeUvSettings& uv, std::int32_t row, std::int32_t rowCount, std::int32_t side,
                            std::int32_t sides, double growth) {
  const double rowValue = static_cast<double>(static_cast<float>(row));
  const double sideValue = static_cast<double>(static_cast<float>(side));
  const double rowStep = uv.tileLength / rowCount;
  const double sideStep = uv.tileAround / sides;
  // With 4 rows and a tile length of 2, row 1 runs from 0.5 to 1 before growth.
  const double vA = rowValue * uv.tileLength / rowCount;
  const double vB = vA + rowStep;
  const double uA = sideValue * uv.tileAround / sides;
  const double uB = uA + sideStep;
  const double fu = uv.flipU ? -1.0 : 1.0;
  const double fv = uv.flipV ? -1.0 : 1.0;
  if (!uv.swap) {
    return {{(1.0 - uA) * fu, vA * growth * fv, 0.0},
            {(1.0 - uB) * fu, vA * growth * fv, 0.0},
            {(1.0 - uB) * fu, vB * growth * fv, 0.0},
            {(1.0 - uA) * fu, vB * growth * fv, 0.0}};
  }
  // The flips stay with the output axis: flipU still negates the first component, which now runs
  // along the tube.
  return {{vA * growth * fu, (1.0 - uA) * fv, 0.0},
          {vA * growth * fu, (1.0 - uB) * fv, 0.0},
          {vB * growth * fu, (1.0 - uB) * fv, 0.0},
          {vB * growth * fu, (1.0 - uA) * fv, 0.0}};
}

}  // namespace verdanix
