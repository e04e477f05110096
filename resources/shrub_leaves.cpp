#include "shrub_leaves.h"

namespace resources {
namespace {

struct LeafRow {
  int number;
  Rgb colour;
};

// Silver and grey-green felted leaves, and a gardenia's dark glossy ones.
constexpr LeafRow kLeaves[] = {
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
