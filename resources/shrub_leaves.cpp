#include "shrub_leaves.h"

namespace resources {
namespace {

struct LeafRow {
  int number;
  std::optional<Rgb> colour;
  std::optional<LeafKind> kind;
};

// Silver and grey-green felted leaves, and the dark glossy or leathery ones of gardenia and rhododendron;
// the small oval leaves of the silver shrubs, the long leathery one of the rhododendron and the narrow
// ones of lavender, where the number's own kind is a tree's lobed or palmate leaf.
constexpr LeafRow kLeaves[] = {
    {17, Rgb{0.07, 0.2, 0.09}, LeafKind::kOvate},            // Rhododendron: dark leathery green
    {38, Rgb{0.62, 0.66, 0.62}, LeafKind::kOvate},           // cenizo: silver-grey
    {45, Rgb{0.08, 0.24, 0.1}, std::nullopt},                // Gardenia: dark glossy green
    {47, Rgb{0.62, 0.65, 0.6}, LeafKind::kOvate},            // Leucophyllum: silver-grey
    {51, Rgb{0.45, 0.53, 0.43}, LeafKind::kNeedleCluster},   // lavender: grey-green, narrow
    {148, Rgb{0.48, 0.55, 0.45}, LeafKind::kNeedleCluster},  // Lavandula: grey-green, narrow
};

const LeafRow* FindLeaf(int number) {
  for (const LeafRow& row : kLeaves) {
    if (row.number == number) return &row;
  }
  return nullptr;
}

}  // namespace

std::optional<Rgb> ShrubLeafColour(int number) {
  const LeafRow* row = FindLeaf(number);
  return row != nullptr ? row->colour : std::nullopt;
}

std::optional<LeafKind> ShrubLeafKind(int number) {
  const LeafRow* row = FindLeaf(number);
  return row != nullptr ? row->kind : std::nullopt;
}

}  // namespace resources
