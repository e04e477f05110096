#include "plant_part_values.h"

#include <array>

namespace sylvanset2 {
namespace {

struct KindRow {
  PlantPartKind kind;
  PlantPartValues values;
};

constexpr std::array<KindRow, 4> kValues = {{
    {PlantPartKind::kLeaf, {10.0, 1.0, 0.05, 0.35}},
    {PlantPartKind::kGrass, {0.5, 1.0, 0.05, 0.35}},
    {PlantPartKind::kPetal, {5.0, 0.2, 0.01, 0.5}},
    {PlantPartKind::kOther, {0.5, 0.7, 0.02, 0.5}},
}};

struct NameRow {
  std::string_view name;
  PlantPartKind kind;
};

constexpr std::array<NameRow, 7> kKinds = {{
    {"leaf", PlantPartKind::kLeaf},
    {"l", PlantPartKind::kLeaf},
    {"grass1", PlantPartKind::kGrass},
    {"blade", PlantPartKind::kGrass},
    {"petal", PlantPartKind::kPetal},
    {"branchPetal", PlantPartKind::kPetal},
    {"filament", PlantPartKind::kPetal},
}};

constexpr std::string_view kBarkPrefix = "bark";

}  // namespace

PlantPartKind PlantPartKindOf(std::string_view partName) {
  for (const NameRow& row : kKinds) {
    if (row.name == partName) return row.kind;
  }
  return PlantPartKind::kOther;
}

bool IsBarkImage(std::string_view imageName) { return imageName.substr(0, kBarkPrefix.size()) == kBarkPrefix; }

const PlantPartValues& PlantPartValuesOf(PlantPartKind kind) {
  for (const KindRow& row : kValues) {
    if (row.kind == kind) return row.values;
  }
  return kValues.back().values;
}

}  // namespace sylvanset2
