/*
 * Holds the preset table and turns a button id into a row or a preset number. A row's position is
 * its preset number minus one, and both lookups rest on that: FindFlowerPresetButton asks
 * FlowerPresetNumber for the position and then takes the row there. Inserting or moving a row
 * therefore renumbers the presets after it, which also shifts which ones fall within the first
 * nine, whose press closes its undo step early. The static_assert ties the number of rows to
 * kFlowerPresetCount, the bound of the search. Nothing here changes at run time, so spans and row
 * pointers handed out stay valid.
 */
#include "flower/flower_preset_buttons.h"

#include <iterator>

#include "flower/presets/flower_preset_data.h"

namespace verdanix {
namespace {

// Button id, button name, object name (as a press sets it: the three rose presets all name the object
// "Roses Red"), thumbnail, the preset's values, texture images.
// clang-format off
constexpr FlowerPresetButton kPresetButtons[] = {
    {10604, "FLOWER_PRESET_SHORT_CUT_GRASS", "Short Cut Grass", "1shortcut.jpg", &flower_presets::kShortCutGrass,
     {"grass5.jpg", "grass11.jpg", "grass3.jpg", "grass4.jpg", "grass5.jpg", "grass6.jpg"}},
    {10605, "FLOWER_PRESET_STRAIGHT_CUT_GRASS", "Straight Cut Grass", "2straightcut.jpg", &flower_presets::kStraightCutGrass,
     {"grass12.jpg", "grass12.jpg", "grass13.jpg", "grass14.jpg", "grass15.jpg", "grass16.jpg"}},
    {10606, "FLOWER_PRESET_LONG_GRASS", "Long Grass", "3long.jpg", &flower_presets::kLongGrass,
     {"grass22.jpg", "grass22.jpg", "grass23.jpg", "grass24.jpg", "grass25.jpg", "grass26.jpg"}},
    {10607, "FLOWER_PRESET_BENT_GRASS", "Bent Grass", "4bent.jpg", &flower_presets::kBentGrass,
     {"grass31.jpg", "grass32.jpg", "grass33.jpg", "grass34.jpg", "grass35.jpg", "grass36.jpg"}},
    {10608, "FLOWER_PRESET_GRASS_PATCH", "Grass Patch", "5grasspatch.jpg", &flower_presets::kGrassPatch,
     {"grass12.jpg", "grass42.jpg", "grass43.jpg", "grass44.jpg", "grass54.jpg", "grass46.jpg"}},
    {10609, "FLOWER_PRESET_WILD_GRASS_PATCH", "Wild Grass Patch", "6wildpatch.jpg", &flower_presets::kWildGrassPatch,
     {"grass69.jpg", "grass52.jpg", "grass53.jpg", "grass54.jpg", "grass55.jpg", "grass56.jpg"}},
    {10610, "FLOWER_PRESET_FINE_FESCUES", "Fine Fescues", "7fine.jpg", &flower_presets::kFineFescues,
     {"grass61.jpg", "grass13.jpg", "grass5.jpg", "grass12.jpg", "grass65.jpg", "grass37.jpg"}},
    {10611, "FLOWER_PRESET_POA", "Poa", "8poa.jpg", &flower_presets::kPoa,
     {"grass27.jpg", "grass22.jpg", "grass73.jpg", "grass14.jpg", "grass75.jpg", "grass76.jpg"}},
    {10612, "FLOWER_PRESET_WHEAT", "Wheat", "9wheat.jpg", &flower_presets::kWheat,
     {"grass69.jpg", "grass20.jpg", "grass83.jpg", "grass75.jpg", "grass85.jpg", "grass96.jpg"}},
    {10613, "FLOWER_PRESET_SOFT_BROME", "Soft Brome", "10softbrome.jpg", &flower_presets::kSoftBrome,
     {"grass6.jpg", "grass92.jpg", "grass6.jpg", "grass94.jpg", "grass95.jpg", "grass17.jpg"}},
    {10614, "FLOWER_PRESET_WILD", "Wild", "11wild.jpg", &flower_presets::kWild,
     {"grass97.jpg", "grass70.jpg", "grass3.jpg", "grass3.jpg", "grass5.jpg", "grass6.jpg"}},
    {10615, "FLOWER_PRESET_DESCHAMPSIA", "Deschampsia", "12deschampsia.jpg", &flower_presets::kDeschampsia,
     {"grass6.jpg", "grass5.jpg", "grass22.jpg", "grass28.jpg", "grass15.jpg", "grass16.jpg"}},
    {10616, "FLOWER_PRESET_POACEAE", "Poaceae", "13poaceae.jpg", &flower_presets::kPoaceae,
     {"grass70.jpg", "grass97.jpg", "grass19.jpg", "grass14.jpg", "grass15.jpg", "grass28.jpg"}},
    {10617, "FLOWER_PRESET_HAIRGRASS", "Hairgrass", "14hairgrass.jpg", &flower_presets::kHairgrass,
     {"grass62.jpg", "grass2.jpg", "grass3.jpg", "grass28.jpg", "grass5.jpg", "grass6.jpg"}},
    {10618, "FLOWER_PRESET_HOLCUS", "Holcus", "15holcus.jpg", &flower_presets::kHolcus,
     {"grass5.jpg", "grass32.jpg", "grass75.jpg", "grass4.jpg", "grass5.jpg", "grass28.jpg"}},
    {10619, "FLOWER_PRESET_IMPERATA", "Imperata", "16imperata.jpg", &flower_presets::kImperata,
     {"grass23.jpg", "grass27.jpg", "grass3.jpg", "grass27.jpg", "grass5.jpg", "grass6.jpg"}},
    {10620, "FLOWER_PRESET_DACTYLIS", "Dactylis", "17dactylis.jpg", &flower_presets::kDactylis,
     {"grass6.jpg", "grass5.jpg", "grass5.jpg", "grass4.jpg", "grass5.jpg", "grass117.jpg"}},
    {10621, "FLOWER_PRESET_CANARY", "Canary", "18canary.jpg", &flower_presets::kCanary,
     {"grass1.jpg", "grass14.jpg", "grass72.jpg", "grass4.jpg", "grass5.jpg", "grass117.jpg"}},
    {10622, "FLOWER_PRESET_ALPINE", "Apline", "19alpine.jpg", &flower_presets::kAlpine,
     {"grass70.jpg", "grass28.jpg", "grass3.jpg", "grass117.jpg", "grass5.jpg", "grass6.jpg"}},
    {10623, "FLOWER_PRESET_CHEAT", "Cheat", "20cheat.jpg", &flower_presets::kCheat,
     {"grass1.jpg", "grass27.jpg", "grass3.jpg", "grass4.jpg", "grass5.jpg", "grass28.jpg"}},
    {10624, "FLOWER_PRESET_BROMUS", "Bromus", "21bromus.jpg", &flower_presets::kBromus,
     {"grass1.jpg", "grass71.jpg", "grass3.jpg", "grass25.jpg", "grass5.jpg", "grass6.jpg"}},
    {10625, "FLOWER_PRESET_BLUE_STEM", "Blue Stem", "22bluestem.jpg", &flower_presets::kBlueStem,
     {"grass22.jpg", "grass6.jpg", "grass15.jpg", "grass15.jpg", "grass5.jpg", "petal11.jpg"}},
    {10626, "FLOWER_PRESET_BARLEY", "Barley", "23barley.jpg", &flower_presets::kBarley,
     {"grass69.jpg", "grass23.jpg", "grass3.jpg", "grass4.jpg", "grass5.jpg", "grass117.jpg"}},
    {10627, "FLOWER_PRESET_FLOWER_GRASS", "Flower Grass", "24flowergrass.jpg", &flower_presets::kFlowerGrass,
     {"grass135.jpg", "grass5.jpg", "grass3.jpg", "grass4.jpg", "grass5.jpg", "petal37.jpg"}},
    {10628, "FLOWER_PRESET_HAIRY_GRASS", "Hairy Grass", "25hairy.jpg", &flower_presets::kHairyGrass,
     {"grass134.jpg", "grass2.jpg", "grass135.jpg", "grass4.jpg", "grass5.jpg", "grass117.jpg"}},
    {10629, "FLOWER_PRESET_FERN", "Fern", "26fern.jpg", &flower_presets::kFern,
     {"grass12.jpg", "grass13.jpg", "grass12.jpg", "grass4.jpg", "grass5.jpg", "grass6.jpg"}},
    {10630, "FLOWER_PRESET_PRAIRIE_BLUE", "Prairie Blue", "27prairie.jpg", &flower_presets::kPrairieBlue,
     {"grass32.jpg", "grass34.jpg", "grass3.jpg", "grass32.jpg", "petal25.jpg", "petal37.jpg"}},
    {10631, "FLOWER_PRESET_LEANING_MEADOW", "Leaning Meadow", "28leaning.jpg", &flower_presets::kLeaningMeadow,
     {"grass135.jpg", "grass5.jpg", "grass104.jpg", "grass4.jpg", "grass5.jpg", "petal37.jpg"}},
    {10632, "FLOWER_PRESET_ATKINSIANA", "Atkinsiana", "29atkinsiana.jpg", &flower_presets::kAtkinsiana,
     {"grass1.jpg", "grass5.jpg", "grass3.jpg", "grass52.jpg", "petal5.jpg", "petal36.jpg"}},
    {10633, "FLOWER_PRESET_CAPITATUS", "Capitatus", "30capitatus.jpg", &flower_presets::kCapitatus,
     {"grass1.jpg", "grass2.jpg", "grass3.jpg", "grass11.jpg", "petal25.jpg", "petal37.jpg"}},
    {10634, "FLOWER_PRESET_WHITE_FLOWERS", "White Flowers", "31whiteflowers.jpg", &flower_presets::kWhiteFlowers,
     {"grass1.jpg", "grass56.jpg", "grass51.jpg", "grass4.jpg", "petal25.jpg", "petal37.jpg"}},
    {10635, "FLOWER_PRESET_WILD_FLOWER", "Wild Flower", "32wildflower.jpg", &flower_presets::kWildFlower,
     {"grass67.jpg", "grass67.jpg", "grass3.jpg", "grass69.jpg", "petal37.jpg", "petal12.jpg"}},
    {10636, "FLOWER_PRESET_SUSANS", "Susans", "33susans.jpg", &flower_presets::kSusans,
     {"grass34.jpg", "grass32.jpg", "grass31.jpg", "grass4.jpg", "petal24.jpg", "petal37.jpg"}},
    {10637, "FLOWER_PRESET_DANDELION_YELLOW", "Dandelion Yellow", "34dandelionyellow.jpg", &flower_presets::kDandelionYellow,
     {"grass29.jpg", "grass35.jpg", "grass29.jpg", "grass4.jpg", "petal24.jpg", "petal1.jpg"}},
    {10638, "FLOWER_PRESET_DANDELION_WHITE", "Dandelion White", "35dandelionwhite.jpg", &flower_presets::kDandelionWhite,
     {"grass66.jpg", "grass2.jpg", "grass66.jpg", "grass4.jpg", "grass5.jpg", "grass6.jpg"}},
    {10639, "FLOWER_PRESET_ASTER", "Aster", "36aster.jpg", &flower_presets::kAster,
     {"grass33.jpg", "grass51.jpg", "grass3.jpg", "grass56.jpg", "petal37.jpg", "petal11.jpg"}},
    {10640, "FLOWER_PRESET_CLOVER", "Clover", "37clover.jpg", &flower_presets::kClover,
     {"grass4.jpg", "grass4.jpg", "grass3.jpg", "grass4.jpg", "grass5.jpg", "grass6.jpg"}},
    {10641, "FLOWER_PRESET_WHITE_ASTER", "White Aster", "38whiteaster.jpg", &flower_presets::kWhiteAster,
     {"grass101.jpg", "grass21.jpg", "grass3.jpg", "grass4.jpg", "petal25.jpg", "petal37.jpg"}},
    {10642, "FLOWER_PRESET_PISACAN", "Pisacan", "39pisacan.jpg", &flower_presets::kPisacan,
     {"grass69.jpg", "grass69.jpg", "grass3.jpg", "grass5.jpg", "petal25.jpg", "petal11.jpg"}},
    {10643, "FLOWER_PRESET_CALLUNA", "Calluna", "40calluna.jpg", &flower_presets::kCalluna,
     {"grass1.jpg", "grass2.jpg", "grass3.jpg", "petal7.jpg", "grass5.jpg", "grass51.jpg"}},
    {10644, "FLOWER_PRESET_KNOTWEED", "Knotweed", "41knotweed.jpg", &flower_presets::kKnotweed,
     {"grass1.jpg", "grass124.jpg", "grass3.jpg", "grass101.jpg", "grass5.jpg", "grass6.jpg"}},
    {10645, "FLOWER_PRESET_WATER_LILY", "WaterLily", "42waterlily.jpg", &flower_presets::kWaterLily,
     {"grass56.jpg", "grass56.jpg", "grass3.jpg", "grass4.jpg", "petal26.jpg", "petal38.jpg"}},
    {10646, "FLOWER_PRESET_BELLFLOWER", "Bellflower", "43bellflower.jpg", &flower_presets::kBellflower,
     {"grass1.jpg", "grass13.jpg", "grass13.jpg", "grass4.jpg", "petal32.jpg", "petal37.jpg"}},
    {10647, "FLOWER_PRESET_WIDE_LEAF", "Wide Leaf", "44wideleaf.jpg", &flower_presets::kWideLeaf,
     {"grass40.jpg", "grass110.jpg", "grass3.jpg", "grass110.jpg", "petal25.jpg", "petal26.jpg"}},
    {10648, "FLOWER_PRESET_FLOWER_PATCH", "Flower Patch", "45flowerpatch.jpg", &flower_presets::kFlowerPatch,
     {"grass110.jpg", "grass109.jpg", "grass108.jpg", "grass4.jpg", "petal34.jpg", "petal17.jpg"}},
    {10649, "FLOWER_PRESET_PETUNIA", "Petunia", "46petunia.jpg", &flower_presets::kPetunia,
     {"grass1.jpg", "grass123.jpg", "grass3.jpg", "grass123.jpg", "petal38.jpg", "petal30.jpg"}},
    {10650, "FLOWER_PRESET_DITTANDER", "Dittander", "47dittander.jpg", &flower_presets::kDittander,
     {"grass1.jpg", "grass122.jpg", "grass3.jpg", "grass122.jpg", "grass5.jpg", "petal37.jpg"}},
    {10651, "FLOWER_PRESET_LILY_TURF", "Lily Turf", "48lilyturf.jpg", &flower_presets::kLilyTurf,
     {"grass6.jpg", "grass14.jpg", "grass3.jpg", "petal7.jpg", "grass5.jpg", "grass6.jpg"}},
    {10652, "FLOWER_PRESET_COQUELICOT", "Coquelicot", "49coquelicot.jpg", &flower_presets::kCoquelicot,
     {"grass77.jpg", "grass67.jpg", "grass3.jpg", "grass52.jpg", "petal25.jpg", "petal39.jpg"}},
    {10653, "FLOWER_PRESET_LEAF_GRASS", "Leaf Grass", "50leafgrass.jpg", &flower_presets::kLeafGrass,
     {"grass1.jpg", "grass68.jpg", "grass3.jpg", "grass33.jpg", "grass5.jpg", "grass6.jpg"}},
    {10654, "FLOWER_PRESET_SUNFLOWER", "Sunflower", "51sunflower.jpg", &flower_presets::kSunflower,
     {"grass1.jpg", "grass55.jpg", "grass3.jpg", "grass59.jpg", "petal22.jpg", "petal26.jpg"}},
    {10713, "FLOWER_PRESET_ROSES_RED", "Roses Red", "52rosesred.jpg", &flower_presets::kRosesRed,
     {"grass33.jpg", "grass51.jpg", "grass3.jpg", "grass56.jpg", "petal25.jpg", "petal40.jpg"}},
    {10714, "FLOWER_PRESET_ROSES_YELLOW", "Roses Red", "53rosesyellow.jpg", &flower_presets::kRosesYellow,
     {"grass33.jpg", "grass51.jpg", "grass3.jpg", "grass56.jpg", "petal25.jpg", "petal41.jpg"}},
    {10715, "FLOWER_PRESET_ROSES_VIOLET", "Roses Red", "54rosesviolet.jpg", &flower_presets::kRosesViolet,
     {"grass33.jpg", "grass51.jpg", "grass3.jpg", "grass56.jpg", "petal25.jpg", "petal42.jpg"}},
};
// clang-format on
static_assert(std::size(kPresetButtons) == kFlowerPresetCount);

}  // namespace

// Views the static table without copying it. The id header generator writes its constants in this
// order, and callers may keep the span or pointers to its rows. Each row's images follow
// FlowerTextureImage, not FlowerPartMaterial: the stem image is at index 1 while the stem material
// is slot 0, so the two enums cannot index each other's lists. In the Sunflower row, for example,
// grass55.jpg goes to the stems, petal22.jpg to the stigma parts and petal26.jpg to the petals.
std::span<const FlowerPresetButton> FlowerPresetButtons() { return kPresetButtons; }

// Goes through FlowerPresetNumber rather than searching by itself, so the row and the number of
// one id always agree. PressFlowerPresetButton relies on this: it takes the number to decide when
// to close the undo step and the row for the values, images and name. The pointer leads into the
// static table, so the caller must not delete it, and must test it for nullptr before use, since
// an id outside the table has no row.
const FlowerPresetButton* FindFlowerPresetButton(std::int32_t id) {
  // Searched anew on each call; with a table this short and a lookup made per button press, no
  // index is kept that could fall out of step with the rows.
  const int number = FlowerPresetNumber(id);
  // Preset numbers start at 1 and array positions at 0, hence the subtraction: id 10713 has number
  // 52 and lies at index 51. The test for a positive number has to come first, because the 0 of an
  // unknown id would otherwise point one row before the table.
  return number > 0 ? &kPresetButtons[number - 1] : nullptr;
}

// Compares ids one by one instead of subtracting the first id, because the ids are not contiguous:
// they run from 10604 to 10654 and resume at 10713. Arithmetic would give 110 for 10713, while its
// position makes it preset 52. The search does not need the ids to be sorted, but they must be
// unique: with a duplicate, the earlier row would win and the later one could not be reached by
// its id.
int FlowerPresetNumber(std::int32_t id) {
  // The static_assert on the table's size keeps this bound equal to the number of rows, so the
  // loop neither reads past the end nor misses a row when presets are added or removed.
  for (int i = 0; i < kFlowerPresetCount; ++i) {
    // Adding 1 keeps 0 free to mean "no preset". Id 10604 matches at i = 0 and gives 1; 10612
    // matches at i = 8 and gives 9, the last preset whose undo step closes before the seed,
    // materials and name are set; 10613 gives 10 and keeps the step open until the end.
    if (kPresetButtons[i].id == id) return i + 1;
  }
  // Reached only when no row matched, as for 10655, which falls in the gap between the two id
  // ranges. Callers can tell this from a real preset because real numbers start at 1.
  return 0;
}

}  // namespace verdanix
