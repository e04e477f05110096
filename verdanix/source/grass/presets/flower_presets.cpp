// The flower preset family: each preset's function writes the preset's data into the flower object.
#include "grass/presets/flower_presets.h"

#include "grass/presets/flower_preset_data.h"

namespace verdanix {

// The pattern for the whole family: pick one constant record and pass it to the shared routine.
// The Grass parameter is unnamed because no body touches it; it is there so that the signature
// matches FlowerPresetFunction and the address can go into the preset list.
void ApplyFlowerPresetShortCutGrass(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kShortCutGrass, object);
}
// Presets do not build on one another. The shared routine writes its complete write list each
// time, so Short Cut Grass followed by this one leaves the same listed settings as this one alone.
// Settings outside that list keep whatever they had.
void ApplyFlowerPresetStraightCutGrass(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kStraightCutGrass, object);
}
void ApplyFlowerPresetLongGrass(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kLongGrass, object);
}
void ApplyFlowerPresetBentGrass(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kBentGrass, object);
}
// Grass Patch (5) and Wild Grass Patch (6) have a record each, so an edit to one does not carry
// over to the other.
void ApplyFlowerPresetGrassPatch(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kGrassPatch, object);
}
void ApplyFlowerPresetWildGrassPatch(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kWildGrassPatch, object);
}
void ApplyFlowerPresetFineFescues(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kFineFescues, object);
}
// A record holds only its differences from the base preset. Changing a base value therefore also
// changes every preset that does not list that setting itself.
void ApplyFlowerPresetPoa(Grass*, host::BaseObject& object) { ApplyFlowerPreset(flower_presets::kPoa, object); }
void ApplyFlowerPresetWheat(Grass*, host::BaseObject& object) { ApplyFlowerPreset(flower_presets::kWheat, object); }
void ApplyFlowerPresetSoftBrome(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kSoftBrome, object);
}
// Not to be confused with Wild Grass Patch (6) or Wild Flower (32): this is preset 11, with the
// record kWild.
void ApplyFlowerPresetWild(Grass*, host::BaseObject& object) { ApplyFlowerPreset(flower_presets::kWild, object); }
void ApplyFlowerPresetDeschampsia(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kDeschampsia, object);
}
void ApplyFlowerPresetPoaceae(Grass*, host::BaseObject& object) { ApplyFlowerPreset(flower_presets::kPoaceae, object); }
// Hairgrass is preset 14; the similarly named Hairy Grass is preset 25 and uses kHairyGrass.
void ApplyFlowerPresetHairgrass(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kHairgrass, object);
}
void ApplyFlowerPresetHolcus(Grass*, host::BaseObject& object) { ApplyFlowerPreset(flower_presets::kHolcus, object); }
void ApplyFlowerPresetImperata(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kImperata, object);
}
void ApplyFlowerPresetDactylis(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kDactylis, object);
}
void ApplyFlowerPresetCanary(Grass*, host::BaseObject& object) { ApplyFlowerPreset(flower_presets::kCanary, object); }
void ApplyFlowerPresetAlpine(Grass*, host::BaseObject& object) { ApplyFlowerPreset(flower_presets::kAlpine, object); }
void ApplyFlowerPresetCheat(Grass*, host::BaseObject& object) { ApplyFlowerPreset(flower_presets::kCheat, object); }
void ApplyFlowerPresetBromus(Grass*, host::BaseObject& object) { ApplyFlowerPreset(flower_presets::kBromus, object); }
void ApplyFlowerPresetBlueStem(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kBlueStem, object);
}
void ApplyFlowerPresetBarley(Grass*, host::BaseObject& object) { ApplyFlowerPreset(flower_presets::kBarley, object); }
// Flower Grass is preset 24, while Flower Patch is preset 45. A mix-up between two such records
// would still compile, since all records are passed as the same type.
void ApplyFlowerPresetFlowerGrass(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kFlowerGrass, object);
}
void ApplyFlowerPresetHairyGrass(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kHairyGrass, object);
}
void ApplyFlowerPresetFern(Grass*, host::BaseObject& object) { ApplyFlowerPreset(flower_presets::kFern, object); }
void ApplyFlowerPresetPrairieBlue(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kPrairieBlue, object);
}
void ApplyFlowerPresetLeaningMeadow(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kLeaningMeadow, object);
}
void ApplyFlowerPresetAtkinsiana(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kAtkinsiana, object);
}
void ApplyFlowerPresetCapitatus(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kCapitatus, object);
}
// The record is passed by const reference and the object by plain reference: the preset data stays
// unchanged and only the object is written.
void ApplyFlowerPresetWhiteFlowers(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kWhiteFlowers, object);
}
void ApplyFlowerPresetWildFlower(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kWildFlower, object);
}
void ApplyFlowerPresetSusans(Grass*, host::BaseObject& object) { ApplyFlowerPreset(flower_presets::kSusans, object); }
// The yellow and white dandelions are two complete presets, not one preset with a colour switch,
// so a shape change meant for both has to be made in both records or in the base preset.
void ApplyFlowerPresetDandelionYellow(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kDandelionYellow, object);
}
void ApplyFlowerPresetDandelionWhite(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kDandelionWhite, object);
}
// The order of definitions here has no effect; a preset's number comes from its row in the list,
// where Aster is 36, Clover 37 and White Aster 38.
void ApplyFlowerPresetAster(Grass*, host::BaseObject& object) { ApplyFlowerPreset(flower_presets::kAster, object); }
void ApplyFlowerPresetClover(Grass*, host::BaseObject& object) { ApplyFlowerPreset(flower_presets::kClover, object); }
void ApplyFlowerPresetWhiteAster(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kWhiteAster, object);
}
void ApplyFlowerPresetPisacan(Grass*, host::BaseObject& object) { ApplyFlowerPreset(flower_presets::kPisacan, object); }
void ApplyFlowerPresetCalluna(Grass*, host::BaseObject& object) { ApplyFlowerPreset(flower_presets::kCalluna, object); }
void ApplyFlowerPresetKnotweed(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kKnotweed, object);
}
void ApplyFlowerPresetWaterLily(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kWaterLily, object);
}
void ApplyFlowerPresetBellflower(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kBellflower, object);
}
void ApplyFlowerPresetWideLeaf(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kWideLeaf, object);
}
void ApplyFlowerPresetFlowerPatch(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kFlowerPatch, object);
}
// Nothing is returned, so a caller gets no report of whether the settings were written.
void ApplyFlowerPresetPetunia(Grass*, host::BaseObject& object) { ApplyFlowerPreset(flower_presets::kPetunia, object); }
void ApplyFlowerPresetDittander(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kDittander, object);
}
void ApplyFlowerPresetLilyTurf(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kLilyTurf, object);
}
void ApplyFlowerPresetCoquelicot(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kCoquelicot, object);
}
void ApplyFlowerPresetLeafGrass(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kLeafGrass, object);
}
// Preset 51 is the last one whose button id follows the unbroken run, at 10654; the roses after it
// continue at 10713.
void ApplyFlowerPresetSunflower(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kSunflower, object);
}
// Each of the three roses has its own record, although their buttons share one object name.
void ApplyFlowerPresetRosesRed(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kRosesRed, object);
}
// Only settings are written here. The object name comes from the button table, so after a press
// the name "Roses Red" does not tell which rose record was applied.
void ApplyFlowerPresetRosesYellow(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kRosesYellow, object);
}
// Last in the list, at index 53 with number 54.
void ApplyFlowerPresetRosesViolet(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(flower_presets::kRosesViolet, object);
}

}  // namespace verdanix
