// The data of every flower preset, one constant per preset, each defined in the preset file of its
// range and named by the preset's row of the button table (flower_preset_buttons.cpp).
#pragma once

#include "flower/presets/flower_preset.h"

namespace verdanix::flower_presets {

// A namespace-scope constexpr object has internal linkage unless an extern declaration comes
// before it. A preset file must therefore include this header ahead of its definitions; without it
// the constant would stay private to that file and its users would not link.
extern const FlowerPreset kShortCutGrass;
extern const FlowerPreset kStraightCutGrass;
extern const FlowerPreset kLongGrass;
extern const FlowerPreset kBentGrass;
extern const FlowerPreset kGrassPatch;
extern const FlowerPreset kWildGrassPatch;
extern const FlowerPreset kFineFescues;
extern const FlowerPreset kPoa;
extern const FlowerPreset kWheat;
extern const FlowerPreset kSoftBrome;
extern const FlowerPreset kWild;
extern const FlowerPreset kDeschampsia;
extern const FlowerPreset kPoaceae;
extern const FlowerPreset kHairgrass;
extern const FlowerPreset kHolcus;
extern const FlowerPreset kImperata;
extern const FlowerPreset kDactylis;
extern const FlowerPreset kCanary;
extern const FlowerPreset kAlpine;
extern const FlowerPreset kCheat;
extern const FlowerPreset kBromus;
extern const FlowerPreset kBlueStem;
extern const FlowerPreset kBarley;
extern const FlowerPreset kFlowerGrass;
extern const FlowerPreset kHairyGrass;
extern const FlowerPreset kFern;
// Last of the presets covered by the write list's sameInFirstHalf flag. Giving any preset up to
// here its own value for a flagged setting makes that flag untrue.
extern const FlowerPreset kPrairieBlue;
// From here on the presets start from kSecondHalfCommon or from another preset, so a value changed
// there reaches each one that does not override it.
extern const FlowerPreset kLeaningMeadow;
extern const FlowerPreset kAtkinsiana;
extern const FlowerPreset kCapitatus;
extern const FlowerPreset kWhiteFlowers;
extern const FlowerPreset kWildFlower;
extern const FlowerPreset kSusans;
// Dandelion White writes Dandelion Yellow's values but for its own.
extern const FlowerPreset kDandelionYellow;
extern const FlowerPreset kDandelionWhite;
extern const FlowerPreset kAster;
extern const FlowerPreset kClover;
extern const FlowerPreset kWhiteAster;
extern const FlowerPreset kPisacan;
extern const FlowerPreset kCalluna;
extern const FlowerPreset kKnotweed;
extern const FlowerPreset kWaterLily;
extern const FlowerPreset kBellflower;
extern const FlowerPreset kWideLeaf;
extern const FlowerPreset kFlowerPatch;
extern const FlowerPreset kPetunia;
extern const FlowerPreset kDittander;
extern const FlowerPreset kLilyTurf;
extern const FlowerPreset kCoquelicot;
extern const FlowerPreset kLeafGrass;
extern const FlowerPreset kSunflower;
// The rose presets leave FLOWER_GRASS1_FLATTEN alone, so their result depends on the value the
// object had before.
extern const FlowerPreset kRosesRed;
extern const FlowerPreset kRosesYellow;
extern const FlowerPreset kRosesViolet;

}  // namespace verdanix::flower_presets
