/*
 * Keeps the flower object's preset buttons as one constant table and offers two ways into it: the
 * entire table as a span, or a single row found by button id. Both hand out views into the same
 * static storage, so nothing is allocated or copied and the results stay valid for the whole run.
 * A row's position is its preset number minus one, which is also the number its thumbnail name
 * starts with. Code that pairs rows with presets by position therefore depends on the order, while
 * code that starts from a button id does not.
 */
#include "grass/flower_preset_buttons.h"

#include <iterator>

namespace verdanix {
namespace {

// Button id, button name, object name (as a press sets it: the three rose presets all name the object
// "Roses Red"), thumbnail.
constexpr FlowerPresetButton kPresetButtons[] = {
    {10604, "FLOWER_PRESET_SHORT_CUT_GRASS", "Short Cut Grass", "1shortcut.jpg"},
    {10605, "FLOWER_PRESET_STRAIGHT_CUT_GRASS", "Straight Cut Grass", "2straightcut.jpg"},
    {10606, "FLOWER_PRESET_LONG_GRASS", "Long Grass", "3long.jpg"},
    {10607, "FLOWER_PRESET_BENT_GRASS", "Bent Grass", "4bent.jpg"},
    {10608, "FLOWER_PRESET_GRASS_PATCH", "Grass Patch", "5grasspatch.jpg"},
    {10609, "FLOWER_PRESET_WILD_GRASS_PATCH", "Wild Grass Patch", "6wildpatch.jpg"},
    {10610, "FLOWER_PRESET_FINE_FESCUES", "Fine Fescues", "7fine.jpg"},
    {10611, "FLOWER_PRESET_POA", "Poa", "8poa.jpg"},
    {10612, "FLOWER_PRESET_WHEAT", "Wheat", "9wheat.jpg"},
    {10613, "FLOWER_PRESET_SOFT_BROME", "Soft Brome", "10softbrome.jpg"},
    {10614, "FLOWER_PRESET_WILD", "Wild", "11wild.jpg"},
    {10615, "FLOWER_PRESET_DESCHAMPSIA", "Deschampsia", "12deschampsia.jpg"},
    {10616, "FLOWER_PRESET_POACEAE", "Poaceae", "13poaceae.jpg"},
    {10617, "FLOWER_PRESET_HAIRGRASS", "Hairgrass", "14hairgrass.jpg"},
    {10618, "FLOWER_PRESET_HOLCUS", "Holcus", "15holcus.jpg"},
    {10619, "FLOWER_PRESET_IMPERATA", "Imperata", "16imperata.jpg"},
    {10620, "FLOWER_PRESET_DACTYLIS", "Dactylis", "17dactylis.jpg"},
    {10621, "FLOWER_PRESET_CANARY", "Canary", "18canary.jpg"},
    {10622, "FLOWER_PRESET_ALPINE", "Apline", "19alpine.jpg"},
    {10623, "FLOWER_PRESET_CHEAT", "Cheat", "20cheat.jpg"},
    {10624, "FLOWER_PRESET_BROMUS", "Bromus", "21bromus.jpg"},
    {10625, "FLOWER_PRESET_BLUE_STEM", "Blue Stem", "22bluestem.jpg"},
    {10626, "FLOWER_PRESET_BARLEY", "Barley", "23barley.jpg"},
    {10627, "FLOWER_PRESET_FLOWER_GRASS", "Flower Grass", "24flowergrass.jpg"},
    {10628, "FLOWER_PRESET_HAIRY_GRASS", "Hairy Grass", "25hairy.jpg"},
    {10629, "FLOWER_PRESET_FERN", "Fern", "26fern.jpg"},
    {10630, "FLOWER_PRESET_PRAIRIE_BLUE", "Prairie Blue", "27prairie.jpg"},
    {10631, "FLOWER_PRESET_LEANING_MEADOW", "Leaning Meadow", "28leaning.jpg"},
    {10632, "FLOWER_PRESET_ATKINSIANA", "Atkinsiana", "29atkinsiana.jpg"},
    {10633, "FLOWER_PRESET_CAPITATUS", "Capitatus", "30capitatus.jpg"},
    {10634, "FLOWER_PRESET_WHITE_FLOWERS", "White Flowers", "31whiteflowers.jpg"},
    {10635, "FLOWER_PRESET_WILD_FLOWER", "Wild Flower", "32wildflower.jpg"},
    {10636, "FLOWER_PRESET_SUSANS", "Susans", "33susans.jpg"},
    {10637, "FLOWER_PRESET_DANDELION_YELLOW", "Dandelion Yellow", "34dandelionyellow.jpg"},
    {10638, "FLOWER_PRESET_DANDELION_WHITE", "Dandelion White", "35dandelionwhite.jpg"},
    {10639, "FLOWER_PRESET_ASTER", "Aster", "36aster.jpg"},
    {10640, "FLOWER_PRESET_CLOVER", "Clover", "37clover.jpg"},
    {10641, "FLOWER_PRESET_WHITE_ASTER", "White Aster", "38whiteaster.jpg"},
    {10642, "FLOWER_PRESET_PISACAN", "Pisacan", "39pisacan.jpg"},
    {10643, "FLOWER_PRESET_CALLUNA", "Calluna", "40calluna.jpg"},
    {10644, "FLOWER_PRESET_KNOTWEED", "Knotweed", "41knotweed.jpg"},
    {10645, "FLOWER_PRESET_WATER_LILY", "WaterLily", "42waterlily.jpg"},
    {10646, "FLOWER_PRESET_BELLFLOWER", "Bellflower", "43bellflower.jpg"},
    {10647, "FLOWER_PRESET_WIDE_LEAF", "Wide Leaf", "44wideleaf.jpg"},
    {10648, "FLOWER_PRESET_FLOWER_PATCH", "Flower Patch", "45flowerpatch.jpg"},
    {10649, "FLOWER_PRESET_PETUNIA", "Petunia", "46petunia.jpg"},
    {10650, "FLOWER_PRESET_DITTANDER", "Dittander", "47dittander.jpg"},
    {10651, "FLOWER_PRESET_LILY_TURF", "Lily Turf", "48lilyturf.jpg"},
    {10652, "FLOWER_PRESET_COQUELICOT", "Coquelicot", "49coquelicot.jpg"},
    {10653, "FLOWER_PRESET_LEAF_GRASS", "Leaf Grass", "50leafgrass.jpg"},
    {10654, "FLOWER_PRESET_SUNFLOWER", "Sunflower", "51sunflower.jpg"},
    {10713, "FLOWER_PRESET_ROSES_RED", "Roses Red", "52rosesred.jpg"},
    {10714, "FLOWER_PRESET_ROSES_YELLOW", "Roses Red", "53rosesyellow.jpg"},
    {10715, "FLOWER_PRESET_ROSES_VIOLET", "Roses Red", "54rosesviolet.jpg"},
};
// The array takes its size from its rows, so this stops the build when a row is added or removed
// without changing kFlowerPresetCount. It checks the count only: a duplicate id or a swapped pair
// of rows still compiles.
static_assert(std::size(kPresetButtons) == kFlowerPresetCount);

}  // namespace

// The array converts to a span that carries its length, so callers can loop without using
// kFlowerPresetCount.
std::span<const FlowerPresetButton> FlowerPresetButtons() { return kPresetButtons; }

// Searches row by row because the ids are not one unbroken run: 10604 to 10654 fill rows 0 to 50,
// then 10713 to 10715 fill rows 51 to 53. For 10713, subtracting 10604 would give 109, far past
// the end, while the search stops at row 51.
const FlowerPresetButton* FindFlowerPresetButton(std::int32_t id) {
  for (const FlowerPresetButton& b : kPresetButtons) {
    // The loop variable is a reference, so this is the address of the table row itself. With a
    // by-value loop variable the pointer would dangle after the return.
    if (b.id == id) return &b;
  }
  // An id in the gap, such as 10655, ends here as does any id outside the table, so callers must
  // test the result before using it.
  return nullptr;
}

}  // namespace verdanix
