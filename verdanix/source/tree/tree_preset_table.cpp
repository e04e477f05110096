/*
 * Holds the constant table that ties each of the tree's 72 preset buttons to what a press applies,
 * with the functions that read it. A press finds its row by button id with FindTreePresetRow and
 * hands it to ApplyTreePreset, which has the settings written; the caller takes the object name,
 * images and profile numbers from the same row. The row's species pointer chooses the way the
 * settings are written: null for the default tree, else that species' data. The table lives as
 * long as the program, so rows are handed out by span and pointer and not copied.
 */
#include "tree/tree_preset_table.h"

#include <iterator>

#include "tree/presets/tree_species_data.h"
#include "tree/tree_default_preset.h"

namespace verdanix {
namespace {

// Button id, button name, object name, bark image, leaf image, button image, profile middle, top and top
// entry, the button's label and the species' preset values (none for the default tree, which its own
// function writes).
// clang-format off
constexpr TreePresetRow kRows[] = {
    {10684, "TREE_PRESET_DEFAULT", "Verdanix tree", "bark-01.jpg", "leaf-28.jpg", "defaulttree_btn.jpg", 0.65, 0.43, 0.0, "Default", nullptr},
    {10685, "TREE_PRESET_ABIES_FRASERI", "Abies Fraseri tree", "bark-12.jpg", "leaf-32.jpg", "abiesfraseri_btn.jpg", 0.65, 0.12, 0.1, "Abies Fraseri", &tree_species::kAbiesFraseri},
    {10686, "TREE_PRESET_ACER", "Acer tree", "bark-05.jpg", "leaf-18.jpg", "acer_btn.jpg", 0.65, 0.35, 0.3, "Acer", &tree_species::kAcer},
    {10688, "TREE_PRESET_ALBIZIA", "Albizia tree", "bark-12.jpg", "leaf-24.jpg", "albizia_btn.jpg", 0.65, 0.1, 0.6, "Albizia", &tree_species::kAlbizia},
    {10689, "TREE_PRESET_APPLE", "Apple tree", "bark-14.jpg", "leaf-1.jpg", "apple_btn.jpg", 0.65, 0.2, 0.0, "Apple", &tree_species::kApple},
    {10690, "TREE_PRESET_ARALIA", "Aralia tree", "bark-12.jpg", "leaf-43.jpg", "aralia_btn.jpg", 0.92, 0.92, 0.0, "Aralia", &tree_species::kAralia},
    {10691, "TREE_PRESET_ASPEN", "Aspen tree", "bark-06.jpg", "leaf-28.jpg", "aspen_btn.jpg", 0.65, 0.15, 0.0, "Aspen", &tree_species::kAspen},
    {10692, "TREE_PRESET_BAMBOO", "Bamboo tree", "bark-20.jpg", "grass123.jpg", "bamboo_btn.jpg", 0.65, 0.2, 0.0, "Bamboo", &tree_species::kBamboo},
    {10693, "TREE_PRESET_BARBERRI", "Barberri tree", "bark-12.jpg", "leaf-27.jpg", "barberry_btn.jpg", 0.65, 0.2, 0.0, "Barberri", &tree_species::kBarberri},
    {10694, "TREE_PRESET_BEACH_PALM", "Beach Palm tree", "bark-palm-3.jpg", "leaf-3.jpg", "beachpalm_btn.jpg", 0.65, 0.223, 0.12, "Beach Palm", &tree_species::kBeachPalm},
    {10695, "TREE_PRESET_BEECH", "Beech tree", "bark-15.jpg", "leaf-29.jpg", "beech_btn.jpg", 0.5, 0.145, 0.14, "Beech", &tree_species::kBeech},
    {10696, "TREE_PRESET_BIRCH", "Birch tree", "bark-17.jpg", "leaf-37.jpg", "birch_btn.jpg", 0.65, 0.17, 0.0, "Birch", &tree_species::kBirch},
    {10697, "TREE_PRESET_BLUE_SPRUCE", "Blue Spruce tree", "bark-10.jpg", "leaf-32.jpg", "bluespruce_btn.jpg", 0.65, 0.216, 0.0, "Blue Spruce", &tree_species::kBlueSpruce},
    {10698, "TREE_PRESET_CAROLINA_POPLAR", "Carolina Poplar tree", "bark-09.jpg", "leaf-43.jpg", "carolinapoplar_btn.jpg", 0.65, 0.2, 0.0, "Carolina Poplar", &tree_species::kCarolinaPoplar},
    {10699, "TREE_PRESET_CEIBA", "Ceiba tree", "bark-13.jpg", "leaf-39.jpg", "ceiba_btn.jpg", 0.65, 0.32, 0.0, "Ceiba", &tree_species::kCeiba},
    {10700, "TREE_PRESET_COCONUT_PALM", "Coconut Palm tree", "bark-palm-5.jpg", "leaf-21.jpg", "coconutpalm_btn.jpg", 0.65, 0.24, 0.0, "Coconut Palm", &tree_species::kCoconutPalm},
    {10701, "TREE_PRESET_CORK", "Cork tree", "bark-08.jpg", "leaf-38.jpg", "corktree_btn.jpg", 0.65, 0.356, 0.09, "Cork", &tree_species::kCork},
    {10702, "TREE_PRESET_CORNUS", "Cornus tree", "bark-09.jpg", "leaf-21.jpg", "cornus_btn.jpg", 0.65, 0.309, 0.1, "Cornus", &tree_species::kCornus},
    {10703, "TREE_PRESET_CUPRESSACEAE", "Cupressaceae tree", "bark-13.jpg", "leaf-3.jpg", "cupressaceae_btn.jpg", 0.65, 0.239, 0.3, "Cupressaceae", &tree_species::kCupressaceae},
    {10704, "TREE_PRESET_CURLY_PALM", "Curly Palm tree", "bark-palm-3.jpg", "leaf-20.jpg", "curlypalm_btn.jpg", 0.6, 0.465, 0.0, "Curly Palm", &tree_species::kCurlyPalm},
    {10705, "TREE_PRESET_CYPRESS_OAK", "Cypress Oak tree", "bark-12.jpg", "leaf-34.jpg", "cypressoak_btn.jpg", 0.65, 0.31, 0.0, "Cypress Oak", &tree_species::kCypressOak},
    {10706, "TREE_PRESET_DATE_PALM", "Date Palm tree", "bark-palm-2.jpg", "leaf-43.jpg", "datepalm_btn.jpg", 0.75, 0.36, 0.0, "Date Palm", &tree_species::kDatePalm},
    {10707, "TREE_PRESET_DELONIX", "Delonix tree", "bark-18.jpg", "leaf-27.jpg", "delonix_btn.jpg", 0.65, 0.2, 0.4, "Delonix", &tree_species::kDelonix},
    {10756, "TREE_PRESET_EUCALYPTUS", "Eucalyptus tree", "bark-12.jpg", "leaf-23.jpg", "eucalyptus_btn.jpg", 0.65, 0.25, 0.0, "Eucalyptus", &tree_species::kEucalyptus},
    {10708, "TREE_PRESET_HEARTWOOD", "Heartwood tree", "bark-22.jpg", "leaf-24.jpg", "heartwood_btn.jpg", 0.65, 0.2, 0.0, "Heartwood", &tree_species::kHeartwood},
    {10709, "TREE_PRESET_JAPANESE_PINE", "Japanese Pine tree", "bark-13.jpg", "leaf-21.jpg", "japanesepine_btn.jpg", 0.65, 0.1, 0.0, "Japanese Pine", &tree_species::kJapanesePine},
    {10710, "TREE_PRESET_JUNIPER", "Juniper tree", "bark-10.jpg", "leaf-41.jpg", "juniper_btn.jpg", 0.65, 0.2, 0.0, "Juniper", &tree_species::kJuniper},
    {10711, "TREE_PRESET_KAIZUKA", "Kaizuka tree", "bark-12.jpg", "leaf-24.jpg", "kaizuka_btn.jpg", 0.65, 0.05, 0.4, "Kaizuka", &tree_species::kKaizuka},
    {10712, "TREE_PRESET_LAGERSTROEMIA", "Lagerstroemia tree", "bark-18.jpg", "leaf-32.jpg", "lagerstroemia_btn.jpg", 0.95, 0.2, 0.4, "Lagerstroemia", &tree_species::kLagerstroemia},
    {10713, "TREE_PRESET_LEBANON_CEDAR", "Lebanon Cedar tree", "bark-22.jpg", "leaf-6.jpg", "lebcedar_btn.jpg", 0.67, 0.278, 0.4, "Lebanon Cedar", &tree_species::kLebanonCedar},
    {10714, "TREE_PRESET_LEMON", "Lemon tree", "bark-14.jpg", "leaf-31.jpg", "lemontree_btn.jpg", 0.65, 0.138, 0.4, "Lemon", &tree_species::kLemon},
    {10715, "TREE_PRESET_LIVE_OAK", "Live Oak tree", "bark-23.jpg", "leaf-21.jpg", "liveoak_btn.jpg", 0.76, 0.42, 0.4, "Live Oak", &tree_species::kLiveOak},
    {10716, "TREE_PRESET_MANGROVE", "Mangrove tree", "bark-13.jpg", "leaf-30.jpg", "mangrove_btn.jpg", 0.65, 0.28, 0.0, "Mangrove", &tree_species::kMangrove},
    {10717, "TREE_PRESET_MAPLE", "Maple tree", "bark-23.jpg", "leaf-22.jpg", "maple_btn.jpg", 0.65, 0.32, 0.1, "Maple", &tree_species::kMaple},
    {10718, "TREE_PRESET_MORTON", "Morton tree", "bark-08.jpg", "leaf-23.jpg", "morton_btn.jpg", 0.65, 0.228, 0.1, "Morton", &tree_species::kMorton},
    {10719, "TREE_PRESET_MOUNTAIN_MAPLE", "Mountain Maple tree", "bark-22.jpg", "leaf-32.jpg", "mountainmaple_btn.jpg", 0.65, 0.356, 0.05, "Mountain Maple", &tree_species::kMountainMaple},
    {10720, "TREE_PRESET_OAK", "Oak tree", "bark-10.jpg", "leaf-38.jpg", "oak_btn.jpg", 0.65, 0.2, 0.4, "Oak", &tree_species::kOak},
    {10721, "TREE_PRESET_OLEACEAE", "Oleaceae tree", "bark-24.jpg", "leaf-43.jpg", "oleaceae_btn.jpg", 0.65, 0.317, 0.04, "Oleaceae", &tree_species::kOleaceae},
    {10722, "TREE_PRESET_OLIVE", "Olive tree", "bark-08.jpg", "leaf-41.jpg", "olive_btn.jpg", 0.65, 0.216, 0.3, "Olive", &tree_species::kOlive},
    {10723, "TREE_PRESET_ORANGE", "Orange tree", "bark-17.jpg", "leaf-22.jpg", "orange_btn.jpg", 0.65, 0.294, 0.0, "Orange", &tree_species::kOrange},
    {10724, "TREE_PRESET_PALMETTO", "Palmetto tree", "bark-18.jpg", "leaf-21.jpg", "palmetto_btn.jpg", 0.81, 0.35, 0.1, "Palmetto", &tree_species::kPalmetto},
    {10725, "TREE_PRESET_PEACH", "Peach tree", "bark-12.jpg", "leaf-43.jpg", "peach_btn.jpg", 0.65, 0.4, 0.0, "Peach", &tree_species::kPeach},
    {10726, "TREE_PRESET_PERTUSA", "Pertusa tree", "bark-24.jpg", "leaf-42.jpg", "pertusa_btn.jpg", 0.65, 0.13, 0.4, "Pertusa", &tree_species::kPertusa},
    {10727, "TREE_PRESET_PICEA_ABIES", "Picea Abies tree", "bark-22.jpg", "leaf-37.jpg", "piceaabies_btn.jpg", 0.65, 0.09, 0.4, "Picea Abies", &tree_species::kPiceaAbies},
    {10728, "TREE_PRESET_PINE", "Pine tree", "bark-23.jpg", "leaf-43.jpg", "pinetree_btn.jpg", 0.65, 0.261, 0.3, "Pine", &tree_species::kPine},
    {10729, "TREE_PRESET_PINUS_LONGAEVA", "Pinus Longaeva tree", "bark-07.jpg", "leaf-20.jpg", "pinuslonga_btn.jpg", 0.65, 0.14, 0.4, "Pinus Longaeva", &tree_species::kPinusLongaeva},
    {10730, "TREE_PRESET_PINUS_STROBUS", "Pinus Strobus tree", "bark-12.jpg", "leaf-38.jpg", "pinusstrobus_btn.jpg", 0.65, 0.2, 0.0, "Pinus Strobus", &tree_species::kPinusStrobus},
    {10731, "TREE_PRESET_PINUS_TAEDA", "Pinus Taeda tree", "bark-09.jpg", "leaf-24.jpg", "pinustaeda_btn.jpg", 0.65, 0.2, 0.3, "Pinus Taeda", &tree_species::kPinusTaeda},
    {10732, "TREE_PRESET_PLATANUS", "Platanus tree", "bark-24.jpg", "leaf-21.jpg", "platanus_btn.jpg", 0.65, 0.3, 0.0, "Platanus", &tree_species::kPlatanus},
    {10733, "TREE_PRESET_PLUMERIA", "Plumeria tree", "bark-18.jpg", "leaf-23.jpg", "plumeria_btn.jpg", 0.65, 0.4, 0.2, "Plumeria", &tree_species::kPlumeria},
    {10734, "TREE_PRESET_PONYTAIL_PALM", "Ponytail Palm tree", "bark-12.jpg", "grass128.jpg", "ponytailpalm_btn.jpg", 0.95, 0.5, 0.4, "Ponytail Palm", &tree_species::kPonytailPalm},
    {10735, "TREE_PRESET_POPULUS_NIGRA", "Populus Nigra tree", "bark-17.jpg", "leaf-33.jpg", "populusnigra_btn.jpg", 0.65, 0.2, 0.0, "Populus Nigra", &tree_species::kPopulusNigra},
    {10736, "TREE_PRESET_PROSOPIS", "Prosopis tree", "bark-15.jpg", "leaf-24.jpg", "prosopis_btn.jpg", 0.65, 0.24, 0.3, "Prosopis", &tree_species::kProsopis},
    {10737, "TREE_PRESET_PRUNUS", "Prunus tree", "bark-01.jpg", "leaf-28.jpg", "prunus_btn.jpg", 0.65, 0.34, 0.1, "Prunus", &tree_species::kPrunus},
    {10738, "TREE_PRESET_PSEUDO_CAMELLIA", "Pseudo Camellia tree", "bark-10.jpg", "leaf-20.jpg", "pseudocamellia_btn.jpg", 0.65, 0.42, 0.0, "Pseudo Camellia", &tree_species::kPseudoCamellia},
    {10739, "TREE_PRESET_PYRUS", "Pyrus tree", "bark-13.jpg", "leaf-44.jpg", "pyrus_btn.jpg", 0.65, 0.13, 0.1, "Pyrus", &tree_species::kPyrus},
    {10740, "TREE_PRESET_QUEEN_PALM", "Queen Palm tree", "bark-palm-2.jpg", "grass135.jpg", "queenpalm_btn.jpg", 0.92, 0.54, 0.2, "Queen Palm", &tree_species::kQueenPalm},
    {10741, "TREE_PRESET_RAINBOW_EUCALYPTUS", "Rainbow Eucalyptus tree", "bark-23.jpg", "leaf-19.jpg", "rainbow_btn.jpg", 0.65, 0.17, 0.0, "Rainbow Eucalyptus", &tree_species::kRainbowEucalyptus},
    {10742, "TREE_PRESET_RED_MAPLE", "Red Maple tree", "bark-24.jpg", "leaf-18.jpg", "redmaple_btn.jpg", 0.65, 0.12, 0.0, "Red Maple", &tree_species::kRedMaple},
    {10743, "TREE_PRESET_RED_OAK", "Red Oak tree", "bark-22.jpg", "leaf-37.jpg", "redoak_btn.jpg", 0.65, 0.153, 0.3, "Red Oak", &tree_species::kRedOak},
    {10744, "TREE_PRESET_ROSEGUM", "Rosegum tree", "bark-08.jpg", "leaf-20.jpg", "rosegum_btn.jpg", 0.65, 0.32, 0.0, "Rosegum", &tree_species::kRosegum},
    {10745, "TREE_PRESET_SENEGALIA", "Senegalia tree", "bark-09.jpg", "leaf-29.jpg", "senegalia_btn.jpg", 0.65, 0.2, 0.0, "Senegalia", &tree_species::kSenegalia},
    {10746, "TREE_PRESET_SYCAMORE", "Sycamore tree", "bark-01.jpg", "leaf-1.jpg", "sycamore_btn.jpg", 0.65, 0.18, 0.1, "Sycamore", &tree_species::kSycamore},
    {10747, "TREE_PRESET_TAXODIUM", "Taxodium tree", "bark-11.jpg", "leaf-3.jpg", "taxodium_btn.jpg", 0.39, 0.14, 0.0, "Taxodium", &tree_species::kTaxodium},
    {10748, "TREE_PRESET_THORN", "Thorn tree", "bark-12.jpg", "leaf-6.jpg", "thorntree_btn.jpg", 0.65, 0.24, 0.4, "Thorn", &tree_species::kThorn},
    {10749, "TREE_PRESET_TILIA", "Tilia tree", "bark-13.jpg", "leaf-32.jpg", "tilia_btn.jpg", 0.56, 0.23, 0.0, "Tilia", &tree_species::kTilia},
    {10750, "TREE_PRESET_TUPELO", "Tupelo tree", "bark-14.jpg", "leaf-21.jpg", "tupelo_btn.jpg", 0.58, 0.2, 0.1, "Tupelo", &tree_species::kTupelo},
    {10751, "TREE_PRESET_TUSCAN_CYPRESS", "Tuscan Cypress tree", "bark-22.jpg", "leaf-29.jpg", "tuscancypress_btn.jpg", 0.65, 0.2, 0.1, "Tuscan Cypress", &tree_species::kTuscanCypress},
    {10752, "TREE_PRESET_ULMACEAE", "Ulmaceae tree", "bark-12.jpg", "leaf-3.jpg", "ulmaceae_btn.jpg", 0.65, 0.165, 0.0, "Ulmaceae", &tree_species::kUlmaceae},
    {10753, "TREE_PRESET_WHITE_BIRCH", "White Birch tree", "bark-22.jpg", "leaf-24.jpg", "whitebirch_btn.jpg", 0.65, 0.22, 0.2, "White Birch", &tree_species::kWhiteBirch},
    {10754, "TREE_PRESET_WILLOW", "Willow tree", "bark-03.jpg", "leaf-23.jpg", "willow_btn.jpg", 0.65, 0.2, 0.0, "Willow", &tree_species::kWillow},
    {10755, "TREE_PRESET_YELLOW_CYPRESS", "Yellow Cypress tree", "bark-24.jpg", "leaf-22.jpg", "yellowcypress_btn.jpg", 0.65, 0.059, 0.1, "Yellow Cypress", &tree_species::kYellowCypress},
};
// clang-format on
static_assert(std::size(kRows) == 72);

}  // namespace

// The span views the static table itself, so a caller may keep it, or a row's address, for the
// whole run. The order is the default tree first, then the species by label, which is not id
// order: Eucalyptus (10756) stands between Delonix (10707) and Heartwood (10708). Take a button's
// id from its row and do not work it out from the position: index 3 holds 10688, because 10687 is
// no button, and index 23 holds 10756.
std::span<const TreePresetRow> TreePresetRows() { return kRows; }

// Covers the settings alone. The row's object name, bark and leaf images and profile numbers are
// not used here, so a caller that wants the complete preset applies them afterwards, as
// PressTreePresetButton does. No undo step is opened here either: the caller has to record the
// object before this call if the change is to be undoable. The row comes by reference, so a result
// of FindTreePresetRow must be tested for null first.
void ApplyTreePreset(const TreePresetRow& row, Verdanix* tree, host::BaseObject& object) {
  // Among the rows, the first one (10684) alone has a null species, and this test is also what
  // makes the dereference in the other branch valid. The assertion under the table checks the
  // number of rows and not their pointers: a species row added with nullptr would compile, yet its
  // button would write the default tree's settings under the species' name and images.
  if (row.species == nullptr) {
    // The default tree's values are not in the row, so the row is not passed on. This is the one
    // branch that hands over `tree`; a caller cannot tell from the button id alone that it goes
    // unused, so it should pass the generator for every row.
    ApplyTreePresetDefault(tree, &object);
  } else {
    // The species data is reached through the address stored in the row, so a wrong pointer in the
    // table shows up as one tree's settings under another's label. For button 10686 the row is
    // Acer's and `*row.species` is tree_species::kAcer. The generator is not passed, so whatever a
    // species changes goes through `object`.
    ApplyTreeSpeciesPreset(*row.species, object);
  }
}

// Accepts the same 72 ids as IsTreePresetButton, which works from the range 10684 to 10756 and its
// gap at 10687 instead of the table. The two have to be changed together: an id added to the table
// but outside that range would be found here and still not count as a preset button there. The
// returned row belongs to the table and must not be freed.
const TreePresetRow* FindTreePresetRow(std::int32_t button) {
  // The rows are walked one by one because they are not sorted by id; a binary search would need
  // them reordered, which would also change the order TreePresetRows gives out. The loop variable
  // has to stay a reference: with a copy, the address returned below would point to a local that
  // is gone after the return.
  for (const TreePresetRow& row : kRows) {
    // The first match ends the search, which is enough because no two rows share an id. Button
    // 10756 is found at the 24th row and 10708 at the 25th. If an id were repeated, the later row
    // could never be reached from its button, and the count assertion would not notice, so a new
    // row needs an id of its own.
    if (row.button == button) return &row;
  }
  // Reached for the gap 10687 and for ids outside 10684 to 10756, after all 72 rows have been
  // compared. Null is an ordinary answer that the caller has to handle: PressTreePresetButton
  // returns on it before it opens an undo step or touches the object, so an unknown button leaves
  // the tree as it was.
  return nullptr;
}

}  // namespace verdanix
