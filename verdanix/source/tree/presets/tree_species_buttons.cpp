/*
 * Holds the fixed table that ties each species button id to a species name and the function that
 * applies that species, and answers lookups on it. A caller with a button id asks
 * FindTreeSpeciesButton for the row and then calls the row's apply with the instance and the
 * object; a caller that needs all the buttons walks the span from TreeSpeciesButtons. The table is
 * built at compile time and does not change, so both functions can be called in any order and give
 * access to the same rows.
 */
#include <iterator>

#include "tree/presets/tree_species_presets.h"

namespace verdanix {
namespace {

// Rows run alphabetically by species name, not by id: Eucalyptus has 10756 yet stands between
// 10707 and 10708, so a binary search on the id could miss rows. No row uses 10687 either, so an
// index cannot be worked out from an id.
constexpr TreeSpeciesButton kButtons[] = {
    {10685, "Abies Fraseri", ApplyTreePresetAbiesFraseri},
    {10686, "Acer", ApplyTreePresetAcer},
    {10688, "Albizia", ApplyTreePresetAlbizia},
    {10689, "Apple", ApplyTreePresetApple},
    {10690, "Aralia", ApplyTreePresetAralia},
    {10691, "Aspen", ApplyTreePresetAspen},
    {10692, "Bamboo", ApplyTreePresetBamboo},
    {10693, "Barberri", ApplyTreePresetBarberri},
    {10694, "Beach Palm", ApplyTreePresetBeachPalm},
    {10695, "Beech", ApplyTreePresetBeech},
    {10696, "Birch", ApplyTreePresetBirch},
    {10697, "Blue Spruce", ApplyTreePresetBlueSpruce},
    {10698, "Carolina Poplar", ApplyTreePresetCarolinaPoplar},
    {10699, "Ceiba", ApplyTreePresetCeiba},
    {10700, "Coconut Palm", ApplyTreePresetCoconutPalm},
    {10701, "Cork", ApplyTreePresetCork},
    {10702, "Cornus", ApplyTreePresetCornus},
    {10703, "Cupressaceae", ApplyTreePresetCupressaceae},
    {10704, "Curly Palm", ApplyTreePresetCurlyPalm},
    {10705, "Cypress Oak", ApplyTreePresetCypressOak},
    {10706, "Date Palm", ApplyTreePresetDatePalm},
    {10707, "Delonix", ApplyTreePresetDelonix},
    {10756, "Eucalyptus", ApplyTreePresetEucalyptus},
    {10708, "Heartwood", ApplyTreePresetHeartwood},
    {10709, "Japanese Pine", ApplyTreePresetJapanesePine},
    {10710, "Juniper", ApplyTreePresetJuniper},
    {10711, "Kaizuka", ApplyTreePresetKaizuka},
    {10712, "Lagerstroemia", ApplyTreePresetLagerstroemia},
    {10713, "Lebanon Cedar", ApplyTreePresetLebanonCedar},
    {10714, "Lemon", ApplyTreePresetLemon},
    {10715, "Live Oak", ApplyTreePresetLiveOak},
    {10716, "Mangrove", ApplyTreePresetMangrove},
    {10717, "Maple", ApplyTreePresetMaple},
    {10718, "Morton", ApplyTreePresetMorton},
    {10719, "Mountain Maple", ApplyTreePresetMountainMaple},
    {10720, "Oak", ApplyTreePresetOak},
    {10721, "Oleaceae", ApplyTreePresetOleaceae},
    {10722, "Olive", ApplyTreePresetOlive},
    {10723, "Orange", ApplyTreePresetOrange},
    {10724, "Palmetto", ApplyTreePresetPalmetto},
    {10725, "Peach", ApplyTreePresetPeach},
    {10726, "Pertusa", ApplyTreePresetPertusa},
    {10727, "Picea Abies", ApplyTreePresetPiceaAbies},
    {10728, "Pine", ApplyTreePresetPine},
    {10729, "Pinus Longaeva", ApplyTreePresetPinusLongaeva},
    {10730, "Pinus Strobus", ApplyTreePresetPinusStrobus},
    {10731, "Pinus Taeda", ApplyTreePresetPinusTaeda},
    {10732, "Platanus", ApplyTreePresetPlatanus},
    {10733, "Plumeria", ApplyTreePresetPlumeria},
    {10734, "Ponytail Palm", ApplyTreePresetPonytailPalm},
    {10735, "Populus Nigra", ApplyTreePresetPopulusNigra},
    {10736, "Prosopis", ApplyTreePresetProsopis},
    {10737, "Prunus", ApplyTreePresetPrunus},
    {10738, "Pseudo Camellia", ApplyTreePresetPseudoCamellia},
    {10739, "Pyrus", ApplyTreePresetPyrus},
    {10740, "Queen Palm", ApplyTreePresetQueenPalm},
    {10741, "Rainbow Eucalyptus", ApplyTreePresetRainbowEucalyptus},
    {10742, "Red Maple", ApplyTreePresetRedMaple},
    {10743, "Red Oak", ApplyTreePresetRedOak},
    {10744, "Rosegum", ApplyTreePresetRosegum},
    {10745, "Senegalia", ApplyTreePresetSenegalia},
    {10746, "Sycamore", ApplyTreePresetSycamore},
    {10747, "Taxodium", ApplyTreePresetTaxodium},
    {10748, "Thorn", ApplyTreePresetThorn},
    {10749, "Tilia", ApplyTreePresetTilia},
    {10750, "Tupelo", ApplyTreePresetTupelo},
    {10751, "Tuscan Cypress", ApplyTreePresetTuscanCypress},
    {10752, "Ulmaceae", ApplyTreePresetUlmaceae},
    {10753, "White Birch", ApplyTreePresetWhiteBirch},
    {10754, "Willow", ApplyTreePresetWillow},
    {10755, "Yellow Cypress", ApplyTreePresetYellowCypress},
};
// Stops the build when a row is added or lost without this count being changed too. It counts rows
// only; a repeated id or a function paired with the wrong name still compiles.
static_assert(std::size(kButtons) == 71);

}  // namespace

// The array converts to a span without a copy, and as it has static storage the view stays valid
// for the whole run.
std::span<const TreeSpeciesButton> TreeSpeciesButtons() {
  return kButtons;
}

const TreeSpeciesButton* FindTreeSpeciesButton(std::int32_t button) {
  // Binding by reference matters, because the address returned below must be that of the table
  // row; a copy would be gone on return.
  for (const TreeSpeciesButton& b : kButtons) {
    if (b.button == button) return &b;
  }
  // 10687 ends up here after all 71 rows, while 10756 is found at the 23rd.
  return nullptr;
}

}  // namespace verdanix
