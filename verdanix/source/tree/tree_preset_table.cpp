#include "tree/tree_preset_table.h"

#include <iterator>

namespace verdanix {
namespace {

// Button id, object name, bark image, leaf image, button image, profile middle, top and top entry.
constexpr TreePresetRow kRows[] = {
    {10684, "Verdanix tree", "bark-01.jpg", "leaf-28.jpg", "defaulttree_btn.jpg", 0.65, 0.43, 0.0},
    {10685, "Abies Fraseri tree", "bark-12.jpg", "leaf-32.jpg", "abiesfraseri_btn.jpg", 0.65, 0.12, 0.1},
    {10686, "Acer tree", "bark-05.jpg", "leaf-18.jpg", "acer_btn.jpg", 0.65, 0.35, 0.3},
    {10688, "Albizia tree", "bark-12.jpg", "leaf-24.jpg", "albizia_btn.jpg", 0.65, 0.1, 0.6},
    {10689, "Apple tree", "bark-14.jpg", "leaf-1.jpg", "apple_btn.jpg", 0.65, 0.2, 0.0},
    {10690, "Aralia tree", "bark-12.jpg", "leaf-43.jpg", "aralia_btn.jpg", 0.92, 0.92, 0.0},
    {10691, "Aspen tree", "bark-06.jpg", "leaf-28.jpg", "aspen_btn.jpg", 0.65, 0.15, 0.0},
    {10692, "Bamboo tree", "bark-20.jpg", "grass123.jpg", "bamboo_btn.jpg", 0.65, 0.2, 0.0},
    {10693, "Barberri tree", "bark-12.jpg", "leaf-27.jpg", "barberry_btn.jpg", 0.65, 0.2, 0.0},
    {10694, "Beach Palm tree", "bark-palm-3.jpg", "leaf-3.jpg", "beachpalm_btn.jpg", 0.65, 0.223, 0.12},
    {10695, "Beech tree", "bark-15.jpg", "leaf-29.jpg", "beech_btn.jpg", 0.5, 0.145, 0.14},
    {10696, "Birch tree", "bark-17.jpg", "leaf-37.jpg", "birch_btn.jpg", 0.65, 0.17, 0.0},
    {10697, "Blue Spruce tree", "bark-10.jpg", "leaf-32.jpg", "bluespruce_btn.jpg", 0.65, 0.216, 0.0},
    {10698, "Carolina Poplar tree", "bark-09.jpg", "leaf-43.jpg", "carolinapoplar_btn.jpg", 0.65, 0.2, 0.0},
    {10699, "Ceiba tree", "bark-13.jpg", "leaf-39.jpg", "ceiba_btn.jpg", 0.65, 0.32, 0.0},
    {10700, "Coconut Palm tree", "bark-palm-5.jpg", "leaf-21.jpg", "coconutpalm_btn.jpg", 0.65, 0.24, 0.0},
    {10701, "Cork tree", "bark-08.jpg", "leaf-38.jpg", "corktree_btn.jpg", 0.65, 0.356, 0.09},
    {10702, "Cornus tree", "bark-09.jpg", "leaf-21.jpg", "cornus_btn.jpg", 0.65, 0.309, 0.1},
    {10703, "Cupressaceae tree", "bark-13.jpg", "leaf-3.jpg", "cupressaceae_btn.jpg", 0.65, 0.239, 0.3},
    {10704, "Curly Palm tree", "bark-palm-3.jpg", "leaf-20.jpg", "curlypalm_btn.jpg", 0.6, 0.465, 0.0},
    {10705, "Cypress Oak tree", "bark-12.jpg", "leaf-34.jpg", "cypressoak_btn.jpg", 0.65, 0.31, 0.0},
    {10706, "Date Palm tree", "bark-palm-2.jpg", "leaf-43.jpg", "datepalm_btn.jpg", 0.75, 0.36, 0.0},
    {10707, "Delonix tree", "bark-18.jpg", "leaf-27.jpg", "delonix_btn.jpg", 0.65, 0.2, 0.4},
    {10756, "Eucalyptus tree", "bark-12.jpg", "leaf-23.jpg", "eucalyptus_btn.jpg", 0.65, 0.25, 0.0},
    {10708, "Heartwood tree", "bark-22.jpg", "leaf-24.jpg", "heartwood_btn.jpg", 0.65, 0.2, 0.0},
    {10709, "Japanese Pine tree", "bark-13.jpg", "leaf-21.jpg", "japanesepine_btn.jpg", 0.65, 0.1, 0.0},
    {10710, "Juniper tree", "bark-10.jpg", "leaf-41.jpg", "juniper_btn.jpg", 0.65, 0.2, 0.0},
    {10711, "Kaizuka tree", "bark-12.jpg", "leaf-24.jpg", "kaizuka_btn.jpg", 0.65, 0.05, 0.4},
    {10712, "Lagerstroemia tree", "bark-18.jpg", "leaf-32.jpg", "lagerstroemia_btn.jpg", 0.95, 0.2, 0.4},
    {10713, "Lebanon Cedar tree", "bark-22.jpg", "leaf-6.jpg", "lebcedar_btn.jpg", 0.67, 0.278, 0.4},
    {10714, "Lemon tree", "bark-14.jpg", "leaf-31.jpg", "lemontree_btn.jpg", 0.65, 0.138, 0.4},
    {10715, "Live Oak tree", "bark-23.jpg", "leaf-21.jpg", "liveoak_btn.jpg", 0.76, 0.42, 0.4},
    {10716, "Mangrove tree", "bark-13.jpg", "leaf-30.jpg", "mangrove_btn.jpg", 0.65, 0.28, 0.0},
    {10717, "Maple tree", "bark-23.jpg", "leaf-22.jpg", "maple_btn.jpg", 0.65, 0.32, 0.1},
    {10718, "Morton tree", "bark-08.jpg", "leaf-23.jpg", "morton_btn.jpg", 0.65, 0.228, 0.1},
    {10719, "Mountain Maple tree", "bark-22.jpg", "leaf-32.jpg", "mountainmaple_btn.jpg", 0.65, 0.356, 0.05},
    {10720, "Oak tree", "bark-10.jpg", "leaf-38.jpg", "oak_btn.jpg", 0.65, 0.2, 0.4},
    {10721, "Oleaceae tree", "bark-24.jpg", "leaf-43.jpg", "oleaceae_btn.jpg", 0.65, 0.317, 0.04},
    {10722, "Olive tree", "bark-08.jpg", "leaf-41.jpg", "olive_btn.jpg", 0.65, 0.216, 0.3},
    {10723, "Orange tree", "bark-17.jpg", "leaf-22.jpg", "orange_btn.jpg", 0.65, 0.294, 0.0},
    {10724, "Palmetto tree", "bark-18.jpg", "leaf-21.jpg", "palmetto_btn.jpg", 0.81, 0.35, 0.1},
    {10725, "Peach tree", "bark-12.jpg", "leaf-43.jpg", "peach_btn.jpg", 0.65, 0.4, 0.0},
    {10726, "Pertusa tree", "bark-24.jpg", "leaf-42.jpg", "pertusa_btn.jpg", 0.65, 0.13, 0.4},
    {10727, "Picea Abies tree", "bark-22.jpg", "leaf-37.jpg", "piceaabies_btn.jpg", 0.65, 0.09, 0.4},
    {10728, "Pine tree", "bark-23.jpg", "leaf-43.jpg", "pinetree_btn.jpg", 0.65, 0.261, 0.3},
    {10729, "Pinus Longaeva tree", "bark-07.jpg", "leaf-20.jpg", "pinuslonga_btn.jpg", 0.65, 0.14, 0.4},
    {10730, "Pinus Strobus tree", "bark-12.jpg", "leaf-38.jpg", "pinusstrobus_btn.jpg", 0.65, 0.2, 0.0},
    {10731, "Pinus Taeda tree", "bark-09.jpg", "leaf-24.jpg", "pinustaeda_btn.jpg", 0.65, 0.2, 0.3},
    {10732, "Platanus tree", "bark-24.jpg", "leaf-21.jpg", "platanus_btn.jpg", 0.65, 0.3, 0.0},
    {10733, "Plumeria tree", "bark-18.jpg", "leaf-23.jpg", "plumeria_btn.jpg", 0.65, 0.4, 0.2},
    {10734, "Ponytail Palm tree", "bark-12.jpg", "grass128.jpg", "ponytailpalm_btn.jpg", 0.95, 0.5, 0.4},
    {10735, "Populus Nigra tree", "bark-17.jpg", "leaf-33.jpg", "populusnigra_btn.jpg", 0.65, 0.2, 0.0},
    {10736, "Prosopis tree", "bark-15.jpg", "leaf-24.jpg", "prosopis_btn.jpg", 0.65, 0.24, 0.3},
    {10737, "Prunus tree", "bark-01.jpg", "leaf-28.jpg", "prunus_btn.jpg", 0.65, 0.34, 0.1},
    {10738, "Pseudo Camellia tree", "bark-10.jpg", "leaf-20.jpg", "pseudocamellia_btn.jpg", 0.65, 0.42, 0.0},
    {10739, "Pyrus tree", "bark-13.jpg", "leaf-44.jpg", "pyrus_btn.jpg", 0.65, 0.13, 0.1},
    {10740, "Queen Palm tree", "bark-palm-2.jpg", "grass135.jpg", "queenpalm_btn.jpg", 0.92, 0.54, 0.2},
    {10741, "Rainbow Eucalyptus tree", "bark-23.jpg", "leaf-19.jpg", "rainbow_btn.jpg", 0.65, 0.17, 0.0},
    {10742, "Red Maple tree", "bark-24.jpg", "leaf-18.jpg", "redmaple_btn.jpg", 0.65, 0.12, 0.0},
    {10743, "Red Oak tree", "bark-22.jpg", "leaf-37.jpg", "redoak_btn.jpg", 0.65, 0.153, 0.3},
    {10744, "Rosegum tree", "bark-08.jpg", "leaf-20.jpg", "rosegum_btn.jpg", 0.65, 0.32, 0.0},
    {10745, "Senegalia tree", "bark-09.jpg", "leaf-29.jpg", "senegalia_btn.jpg", 0.65, 0.2, 0.0},
    {10746, "Sycamore tree", "bark-01.jpg", "leaf-1.jpg", "sycamore_btn.jpg", 0.65, 0.18, 0.1},
    {10747, "Taxodium tree", "bark-11.jpg", "leaf-3.jpg", "taxodium_btn.jpg", 0.39, 0.14, 0.0},
    {10748, "Thorn tree", "bark-12.jpg", "leaf-6.jpg", "thorntree_btn.jpg", 0.65, 0.24, 0.4},
    {10749, "Tilia tree", "bark-13.jpg", "leaf-32.jpg", "tilia_btn.jpg", 0.56, 0.23, 0.0},
    {10750, "Tupelo tree", "bark-14.jpg", "leaf-21.jpg", "tupelo_btn.jpg", 0.58, 0.2, 0.1},
    {10751, "Tuscan Cypress tree", "bark-22.jpg", "leaf-29.jpg", "tuscancypress_btn.jpg", 0.65, 0.2, 0.1},
    {10752, "Ulmaceae tree", "bark-12.jpg", "leaf-3.jpg", "ulmaceae_btn.jpg", 0.65, 0.165, 0.0},
    {10753, "White Birch tree", "bark-22.jpg", "leaf-24.jpg", "whitebirch_btn.jpg", 0.65, 0.22, 0.2},
    {10754, "Willow tree", "bark-03.jpg", "leaf-23.jpg", "willow_btn.jpg", 0.65, 0.2, 0.0},
    {10755, "Yellow Cypress tree", "bark-24.jpg", "leaf-22.jpg", "yellowcypress_btn.jpg", 0.65, 0.059, 0.1},
};
static_assert(std::size(kRows) == 72);

}  // namespace

std::span<const TreePresetRow> TreePresetRows() { return kRows; }

const TreePresetRow* FindTreePresetRow(std::int32_t button) {
  for (const TreePresetRow& row : kRows) {
    if (row.button == button) return &row;
  }
  return nullptr;
}

}  // namespace verdanix
