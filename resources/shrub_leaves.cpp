#include "shrub_leaves.h"

namespace resources {
namespace {

struct LeafRow {
  int number;
  std::optional<Rgb> colour;
  std::optional<LeafKind> kind;
};

// Silver and grey-green felted leaves, and the dark glossy or leathery ones of gardenia and rhododendron.
// Outlines where the number's own kind (a tree's, or one by turn) is not its shrub's leaf: plain oval
// blades for Brunfelsia, weigela, sage, hydrangea, coneflower, butterfly bush, the silver shrubs and the rhododendron,
// pinnate fronds for the roses and the acacia, narrow sprays for lavender, broad soft blades for the
// foxglove (whose image the lupin shares) instead of a needle cluster.
constexpr LeafRow kLeaves[] = {
    {4, std::nullopt, LeafKind::kOvate},                     // Brunfelsia, not the yew's spray
    {6, std::nullopt, LeafKind::kOvate},                     // Weigela
    {8, std::nullopt, LeafKind::kFrond},                     // cassie: feathery, bipinnate
    {13, std::nullopt, LeafKind::kOvate},                    // Salvia
    {17, Rgb{0.07, 0.2, 0.09}, LeafKind::kOvate},            // Rhododendron: dark leathery green
    {29, std::nullopt, LeafKind::kFrond},                    // roses
    {31, std::nullopt, LeafKind::kOvate},                    // white Hydrangea
    {33, std::nullopt, LeafKind::kOvate},                    // foxglove's and lupin's: broad, soft
    {37, std::nullopt, LeafKind::kOvate},                    // Echinacea
    {38, Rgb{0.62, 0.66, 0.62}, LeafKind::kOvate},           // cenizo: silver-grey
    {43, std::nullopt, LeafKind::kFrond},                    // the small rose shrub
    {44, std::nullopt, LeafKind::kOvate},                    // Buddleia: long lance-shaped
    {45, Rgb{0.08, 0.24, 0.1}, std::nullopt},                // Gardenia: dark glossy green
    {47, Rgb{0.62, 0.65, 0.6}, LeafKind::kOvate},            // Leucophyllum: silver-grey
    {51, Rgb{0.45, 0.53, 0.43}, LeafKind::kNeedleCluster},   // lavender: grey-green, narrow
    {148, Rgb{0.48, 0.55, 0.45}, LeafKind::kNeedleCluster},  // Lavandula: grey-green, narrow
};

struct BladeRow {
  int number;
  Rgb colour;
  BladeForm form;
};

// Blades that are a succulent's thick leaves rather than a grass's: the aloe's glaucous blue-green with
// small pale teeth along its edges, on its flower stalks too; the image that is a grass's plume rather
// than its blade: the fountain grass's soft bristly tufts, pale buff with a rosy tinge, as pale at their
// foot as at their tip, so that the overlapping tufts make one fluffy plume rather than a cone of
// dark-based scales; and the stalk image that a dozen plants share, with the fountain grass's blades and
// the yarrow's feathery leaves, which its shoots make: a fresh mid green rather than an olive.
constexpr BladeRow kBlades[] = {
    {18, Rgb{0.86, 0.79, 0.74}, BladeForm::kPlume},             // fountain grass plumes
    {24, Rgb{0.45, 0.58, 0.34}, BladeForm::kGrass},             // stalks, yarrow's leaves, fountain grass
    {125, Rgb{0.5, 0.62, 0.57}, BladeForm::kToothedSucculent},  // aloe
};

const BladeRow* FindBlade(int number) {
  for (const BladeRow& row : kBlades) {
    if (row.number == number) return &row;
  }
  return nullptr;
}

const LeafRow* FindLeaf(int number) {
  for (const LeafRow& row : kLeaves) {
    if (row.number == number) return &row;
  }
  return nullptr;
}

}  // namespace

std::optional<Rgb> ShrubBladeColour(int number) {
  const BladeRow* row = FindBlade(number);
  return row != nullptr ? std::optional<Rgb>(row->colour) : std::nullopt;
}

BladeForm ShrubBladeForm(int number) {
  const BladeRow* row = FindBlade(number);
  return row != nullptr ? row->form : BladeForm::kGrass;
}

std::optional<Rgb> ShrubLeafColour(int number) {
  const LeafRow* row = FindLeaf(number);
  return row != nullptr ? row->colour : std::nullopt;
}

std::optional<LeafKind> ShrubLeafKind(int number) {
  const LeafRow* row = FindLeaf(number);
  return row != nullptr ? row->kind : std::nullopt;
}

}  // namespace resources
