/*
 * Lists the flower presets as number, name and apply function, so that a caller can pick a preset
 * by position and run it through its function pointer instead of a long switch. The table is a
 * compile-time constant with static storage, and the accessor returns a view of it. Its rows stand
 * in the same preset order as the button table, so row 51 here (number 52, "Roses Red")
 * corresponds to button 10713 there.
 */
#include "grass/presets/flower_presets.h"

namespace verdanix {
namespace {

// Each number must stay one more than the row's index, so a new preset belongs at the end with the
// next number; inserting one in the middle shifts all later rows against the buttons. The names
// are separate from the object names in the button table: rows 52 and 53 read "Roses Yellow" and
// "Roses Violet" here, while their buttons name the object "Roses Red".
constexpr FlowerPresetEntry kPresets[] = {
    {1, "Short Cut Grass", &ApplyFlowerPresetShortCutGrass},
    {2, "Straight Cut Grass", &ApplyFlowerPresetStraightCutGrass},
    {3, "Long Grass", &ApplyFlowerPresetLongGrass},
    {4, "Bent Grass", &ApplyFlowerPresetBentGrass},
    {5, "Grass Patch", &ApplyFlowerPresetGrassPatch},
    {6, "Wild Grass Patch", &ApplyFlowerPresetWildGrassPatch},
    {7, "Fine Fescues", &ApplyFlowerPresetFineFescues},
    {8, "Poa", &ApplyFlowerPresetPoa},
    {9, "Wheat", &ApplyFlowerPresetWheat},
    {10, "Soft Brome", &ApplyFlowerPresetSoftBrome},
    {11, "Wild", &ApplyFlowerPresetWild},
    {12, "Deschampsia", &ApplyFlowerPresetDeschampsia},
    {13, "Poaceae", &ApplyFlowerPresetPoaceae},
    {14, "Hairgrass", &ApplyFlowerPresetHairgrass},
    {15, "Holcus", &ApplyFlowerPresetHolcus},
    {16, "Imperata", &ApplyFlowerPresetImperata},
    {17, "Dactylis", &ApplyFlowerPresetDactylis},
    {18, "Canary", &ApplyFlowerPresetCanary},
    {19, "Alpine", &ApplyFlowerPresetAlpine},
    {20, "Cheat", &ApplyFlowerPresetCheat},
    {21, "Bromus", &ApplyFlowerPresetBromus},
    {22, "Blue Stem", &ApplyFlowerPresetBlueStem},
    {23, "Barley", &ApplyFlowerPresetBarley},
    {24, "Flower Grass", &ApplyFlowerPresetFlowerGrass},
    {25, "Hairy Grass", &ApplyFlowerPresetHairyGrass},
    {26, "Fern", &ApplyFlowerPresetFern},
    {27, "Prairie Blue", &ApplyFlowerPresetPrairieBlue},
    {28, "Leaning Meadow", &ApplyFlowerPresetLeaningMeadow},
    {29, "Atkinsiana", &ApplyFlowerPresetAtkinsiana},
    {30, "Capitatus", &ApplyFlowerPresetCapitatus},
    {31, "White Flowers", &ApplyFlowerPresetWhiteFlowers},
    {32, "Wild Flower", &ApplyFlowerPresetWildFlower},
    {33, "Susans", &ApplyFlowerPresetSusans},
    {34, "Dandelion Yellow", &ApplyFlowerPresetDandelionYellow},
    {35, "Dandelion White", &ApplyFlowerPresetDandelionWhite},
    {36, "Aster", &ApplyFlowerPresetAster},
    {37, "Clover", &ApplyFlowerPresetClover},
    {38, "White Aster", &ApplyFlowerPresetWhiteAster},
    {39, "Pisacan", &ApplyFlowerPresetPisacan},
    {40, "Calluna", &ApplyFlowerPresetCalluna},
    {41, "Knotweed", &ApplyFlowerPresetKnotweed},
    {42, "WaterLily", &ApplyFlowerPresetWaterLily},
    {43, "Bellflower", &ApplyFlowerPresetBellflower},
    {44, "Wide Leaf", &ApplyFlowerPresetWideLeaf},
    {45, "Flower Patch", &ApplyFlowerPresetFlowerPatch},
    {46, "Petunia", &ApplyFlowerPresetPetunia},
    {47, "Dittander", &ApplyFlowerPresetDittander},
    {48, "Lily Turf", &ApplyFlowerPresetLilyTurf},
    {49, "Coquelicot", &ApplyFlowerPresetCoquelicot},
    {50, "Leaf Grass", &ApplyFlowerPresetLeafGrass},
    {51, "Sunflower", &ApplyFlowerPresetSunflower},
    {52, "Roses Red", &ApplyFlowerPresetRosesRed},
    {53, "Roses Yellow", &ApplyFlowerPresetRosesYellow},
    {54, "Roses Violet", &ApplyFlowerPresetRosesViolet},
};

}  // namespace

// The span's length comes from the array, so it follows the table when rows are added. Indexing a
// span is not range-checked, so a caller has to keep its index below size().
std::span<const FlowerPresetEntry> FlowerPresetList() { return kPresets; }

}  // namespace verdanix
