/*
 * Turns a zero-based species number into its button label by a checked lookup in a fixed table.
 * The number inside a label is one higher than the index, so new entries must keep both in step.
 */
#include "tree_species_labels.h"

namespace sylvanset1 {
namespace {

// The label under the buttons of species i on every page, i = 0 to 50.
constexpr std::string_view kSpeciesLabels[] = {
    "01-Abies Grandis",
    "02-Abies Procrea",
    "03-Noble Fir",
    "04-Acer Platanoides",
    "05-Field Maple",
    "06-Norway Maple",
    "07-Pseudoplatanus",
    "08-Aesculus",
    "09-Aesculus Glabra",
    "10-Hippocastanum",
    "11-Turbinata",
    "12-Altissima",
    "13-Pinasaka",
    "14-Pinacalma",
    "15-Cordata",
    "16-Araucaria",
    "17-Monkey Puzzle",
    "18-Betula",
    "19-Betula Utilis",
    "20-Black Alder",
    "21-Catalpa",
    "22-Slash Pine",
    "23-Scots Pine",
    "24-White Pine",
    "25-Crack Willow",
    "26-English Yew",
    "27-Stratica",
    "28-Dyamona",
    "29-Oradycia",
    "30-Cordyline",
    "31-Fagus Sylvatica",
    "32-Acer Campestre",
    "33-Fig",
    "34-Fraxinus",
    "35-Gyadecia",
    "36-Hornbeam",
    "37-Larix Decidua",
    "38-Liquidambar",
    "39-Lombardy Poplar",
    "40-Meadow",
    "41-Montpellier Maple",
    "42-Medlar",
    "43-Old Oak",
    "44-Old Spar",
    "45-Pineroca",
    "46-Platanus Hispanica",
    "47-Acerifolia",
    "48-Sessile Oak",
    "49-Lauri Oak",
    "50-Piradona",
    "51-Filamentia",
};
// The range check below trusts PACK_SPECIES_COUNT, not the table's own size, so a mismatch has to
// stop the build; a shorter table would be read past its end.
static_assert(std::size(kSpeciesLabels) == PACK_SPECIES_COUNT);

}  // namespace

std::string_view SpeciesLabel(std::int32_t species) {
  // Species 50 gives "51-Filamentia"; -1 and 51 both give an empty view.
  if (species < 0 || species >= PACK_SPECIES_COUNT) return {};
  return kSpeciesLabels[species];
}

}  // namespace sylvanset1
