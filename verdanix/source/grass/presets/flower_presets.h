// The flower presets: one function per preset, each writing one plant's settings into a flower object,
// and their list in preset order for the button handler.
#pragma once

#include <span>

namespace host {
// A forward declaration is enough because the object is only passed by reference here. It has to
// stand outside namespace verdanix: inside, it would declare a different type,
// verdanix::host::BaseObject.
class BaseObject;
}

namespace verdanix {

// Used only as a pointer type, so this header does not need grass.h and the host headers that it
// includes.
class Grass;

// Rewrites the object's petal profile and preset settings to those of one plant. The instance is not used.
using FlowerPresetFunction = void (*)(Grass* instance, host::BaseObject& object);

// One row of the preset list. A caller runs a preset through the row, for example
// FlowerPresetList()[51].apply(instance, object) for preset 52, Roses Red.
struct FlowerPresetEntry {
  // Counts from 1, so it must not be used directly as an index into the list: number 1 is entry 0
  // and number 54 is entry 53.
  int number;
  // Points to a string literal in the list, so it needs no freeing and stays valid for the whole
  // run.
  const char* name;
  // A plain function pointer, which cannot carry state; everything a preset needs comes from its
  // arguments and its constant data.
  FlowerPresetFunction apply;
};

// Every preset, in preset order (entry i is preset i + 1).
std::span<const FlowerPresetEntry> FlowerPresetList();

// All these functions share the signature of FlowerPresetFunction because the list stores their
// addresses; one with different parameters would fail to compile there. They are declared in
// preset order, which makes it easy to compare them with the list, but the language does not
// require it.
void ApplyFlowerPresetShortCutGrass(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetStraightCutGrass(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetLongGrass(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetBentGrass(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetGrassPatch(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetWildGrassPatch(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetFineFescues(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetPoa(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetWheat(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetSoftBrome(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetWild(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetDeschampsia(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetPoaceae(Grass* instance, host::BaseObject& object);
// Preset 14, distinct from ApplyFlowerPresetHairyGrass, which is preset 25.
void ApplyFlowerPresetHairgrass(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetHolcus(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetImperata(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetDactylis(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetCanary(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetAlpine(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetCheat(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetBromus(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetBlueStem(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetBarley(Grass* instance, host::BaseObject& object);
// Preset 24, distinct from ApplyFlowerPresetFlowerPatch, which is preset 45.
void ApplyFlowerPresetFlowerGrass(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetHairyGrass(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetFern(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetPrairieBlue(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetLeaningMeadow(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetAtkinsiana(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetCapitatus(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetWhiteFlowers(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetWildFlower(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetSusans(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetDandelionYellow(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetDandelionWhite(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetAster(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetClover(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetWhiteAster(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetPisacan(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetCalluna(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetKnotweed(Grass* instance, host::BaseObject& object);
// The list and the button table both spell this name as one word, "WaterLily", so a search for
// "Water Lily" misses both.
void ApplyFlowerPresetWaterLily(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetBellflower(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetWideLeaf(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetFlowerPatch(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetPetunia(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetDittander(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetLilyTurf(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetCoquelicot(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetLeafGrass(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetSunflower(Grass* instance, host::BaseObject& object);
// The three roses are presets 52 to 54 and pair with buttons 10713 to 10715.
void ApplyFlowerPresetRosesRed(Grass* instance, host::BaseObject& object);
void ApplyFlowerPresetRosesYellow(Grass* instance, host::BaseObject& object);
// A further preset needs a declaration here, a definition that passes its data record, and a row
// at the end of the list. To have a button as well, it needs a row in the button table and a
// matching kFlowerPresetCount, or the static_assert beside that table stops the build.
void ApplyFlowerPresetRosesViolet(Grass* instance, host::BaseObject& object);

}  // namespace verdanix
