/*
 * Sorts part names into kinds through a small table and recognises bark images by prefix, so that
 * the material builders can choose their values.
 */
#include "plant_part_kind.h"

#include <string_view>

namespace sylvanset2 {
namespace {

struct NamedKind {
  std::string_view partName;
  PlantPartKind kind;
};

// clang-format off
constexpr NamedKind kNamedKinds[] = {
    {"leaf", PlantPartKind::kLeaf},
    {"l", PlantPartKind::kLeaf},
    {"grass1", PlantPartKind::kGrass},
    {"blade", PlantPartKind::kGrass},
    {"petal", PlantPartKind::kPetal},
    {"branchPetal", PlantPartKind::kPetal},
    {"filament", PlantPartKind::kPetal},
};
// clang-format on

}  // namespace

PlantPartKind PlantPartKindOf(std::string_view partName) {
  // Whole names must match, case included: "leaf1" or "Leaf" falls through to kOther.
  for (const NamedKind& named : kNamedKinds) {
    if (named.partName == partName) return named.kind;
  }
  return PlantPartKind::kOther;
}

// Case matters here too: "bark_old" counts, "Bark_old" and "old_bark" do not.
bool IsBarkImage(std::string_view imageName) { return imageName.starts_with("bark"); }

}  // namespace sylvanset2
