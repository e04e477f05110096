#include "plant_part_values.h"

#include <array>

namespace sylvanset2 {
namespace {

// One row per kind: leaf, grass, petal, other.
constexpr std::array<PlantPartValues, kPlantPartKindCount> kValues = {{
    {10.0, 1.0, 0.05, 0.35},
    {0.5, 1.0, 0.05, 0.35},
    {5.0, 0.2, 0.01, 0.5},
    {0.5, 0.7, 0.02, 0.5},
}};

}  // namespace

const PlantPartValues& PlantPartValuesOf(PlantPartKind kind) { return kValues[PlantPartRow(kind)]; }

}  // namespace sylvanset2
