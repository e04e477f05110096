#include "grass/presets/flower_presets.h"

namespace verdanix {
namespace {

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
};

}  // namespace

std::span<const FlowerPresetEntry> FlowerPresetList() { return kPresets; }

}  // namespace verdanix
