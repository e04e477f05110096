#include "shrub_leaves.h"

namespace resources {
namespace {

struct LeafRow {
  int number;
  Rgb colour;
};

// Silver and grey-green felted leaves, and the dark glossy or leathery ones of gardenia and rhododendron.
// (The trees take these numbers only in their seasonal images, which keep the painter's greens.)
constexpr LeafRow kLeaves[] = {
    {17, {0.07, 0.2, 0.09}},    // Rhododendron: dark leathery green
    {45, {0.08, 0.24, 0.1}},    // Gardenia: dark glossy green
    {47, {0.58, 0.62, 0.56}},   // Leucophyllum: silver-grey
    {51, {0.42, 0.5, 0.4}},     // lavender: grey-green
    {148, {0.45, 0.52, 0.42}},  // Lavandula: grey-green
};

}  // namespace

std::optional<Rgb> ShrubLeafColour(int number) {
  for (const LeafRow& row : kLeaves) {
    if (row.number == number) return row.colour;
  }
  return std::nullopt;
}

}  // namespace resources
