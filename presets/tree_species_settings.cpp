#include "tree_species_settings.h"

#include <cmath>
#include <iterator>

#include "tree/tree_params.h"

namespace packpresets {
namespace {

using namespace verdanix;
using enum SettingChange;

// 17-MonkeyPuzzle: a tall clear trunk carrying whorls of long, little-branched arms in a dome, held out
// level and lifted towards their ends (a pull upwards) instead of hanging at their tips.
constexpr TreeSetting kMonkeyPuzzle[] = {
    {TREE_TRUNK_HEIGHT, kTimes, 3.0},
    {TREE_TRUNK_CHILD_COUNT, kInteger, 28},
    {TREE_TRUNK_CHILD_START, kFloat, 0.5},
    {TREE_LEVEL1_ANGLE, kFloat, 80},
    {TREE_LEVEL1_GRAVITY, kFloat, -4},
    {TREE_LEVEL1_DROOP, kFloat, 0},
    {TREE_LEVEL1_LENGTH, kTimes, 0.258},
    {TREE_LEVEL1_RADIUS, kTimes, 0.3},
    {TREE_LEVEL1_CHILD_COUNT, kInteger, 7},
    {TREE_LEVEL2_LENGTH, kTimes, 0.184},
    {TREE_LEVEL2_CHILD_COUNT, kInteger, 2},
    {TREE_LEVEL3_CHILD_COUNT, kInteger, 2},
};

// 39-LombardyPoplar: a narrow column of steep, short branches all along the stem.
constexpr TreeSetting kLombardyPoplar[] = {
    {TREE_LEVEL1_ANGLE, kFloat, 16},
    {TREE_LEVEL1_LENGTH, kTimes, 0.297},
    {TREE_LEVEL2_LENGTH, kTimes, 0.356},
};

// 50-Piradona: a slender cypress column, its branches held close to the stem.
constexpr TreeSetting kPiradona[] = {
    {TREE_LEVEL1_ANGLE, kFloat, 18},
    {TREE_LEVEL1_LENGTH, kTimes, 0.283},
    {TREE_LEVEL2_LENGTH, kTimes, 0.472},
};

// 43-OldOak: its few massive arms leave the trunk below its top.
constexpr TreeSetting kOldOak[] = {
    {TREE_TRUNK_CHILD_TIP_GAP, kInteger, 4},
    {TREE_LEVEL1_LENGTH, kTimes, 1.235},
    {TREE_LEVEL2_LENGTH, kTimes, 1.235},
};

// 01-AbiesGrandis: its crown narrowed to its habit.
constexpr TreeSetting kAbiesGrandis[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 0.73},
    {TREE_LEVEL2_LENGTH, kTimes, 0.73},
};

// 02-AbiesProcrea: its crown narrowed to its habit.
constexpr TreeSetting kAbiesProcrea[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 0.761},
    {TREE_LEVEL2_LENGTH, kTimes, 0.761},
};

// 03-NobleFir: its crown narrowed to its habit.
constexpr TreeSetting kNobleFir[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 0.823},
    {TREE_LEVEL2_LENGTH, kTimes, 0.823},
};

// 06-NorwayMaple: its crown widened to its habit.
constexpr TreeSetting kNorwayMaple[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 2.505},
    {TREE_LEVEL2_LENGTH, kTimes, 2.505},
};

// 09-AesculusGlabra: its crown widened to its habit.
constexpr TreeSetting kAesculusGlabra[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 1.208},
    {TREE_LEVEL2_LENGTH, kTimes, 1.208},
};

// 10-Hippocastanum: its crown widened to its habit.
constexpr TreeSetting kHippocastanum[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 2.2},
    {TREE_LEVEL2_LENGTH, kTimes, 2.2},
};

// 11-Turbinata: its crown narrowed to its habit.
constexpr TreeSetting kTurbinata[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 0.487},
    {TREE_LEVEL2_LENGTH, kTimes, 0.487},
};

// 14-Pinacalma: its crown widened to its habit.
constexpr TreeSetting kPinacalma[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 1.466},
    {TREE_LEVEL2_LENGTH, kTimes, 1.466},
};

// 16-Araucaria: its crown narrowed to its habit.
constexpr TreeSetting kAraucaria[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 0.754},
    {TREE_LEVEL2_LENGTH, kTimes, 0.754},
};

// 21-Catalpa: its crown widened to its habit.
constexpr TreeSetting kCatalpa[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 2.512},
    {TREE_LEVEL2_LENGTH, kTimes, 2.512},
};

// 22-SlashPine: its crown narrowed to its habit.
constexpr TreeSetting kSlashPine[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 0.675},
    {TREE_LEVEL2_LENGTH, kTimes, 0.675},
};

// 23-ScotsPine: its crown widened to its habit.
constexpr TreeSetting kScotsPine[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 1.181},
    {TREE_LEVEL2_LENGTH, kTimes, 1.181},
};

// 25-CrackWillow: its crown widened to its habit, its shoots hanging.
constexpr TreeSetting kCrackWillow[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 3.964},
    {TREE_LEVEL2_LENGTH, kTimes, 3.964},
    {TREE_LEVEL2_GRAVITY, kFloat, 0.5},
    {TREE_LEVEL3_GRAVITY, kFloat, 0.8},
};

// 27-Stratica: its crown widened to its habit.
constexpr TreeSetting kStratica[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 1.426},
    {TREE_LEVEL2_LENGTH, kTimes, 1.426},
};

// 29-Oradycia: a fan palm: a short stem whose leaf stalks radiate from its top, each ending in a fan of
// stiff narrow segments: leaves only on a stalk's last segment, turned out to both sides of it, the first
// furthest and the last straight on, so that each fan is a spread of segments from its stalk's tip.
constexpr TreeSetting kOradycia[] = {
    {TREE_TRUNK_HEIGHT, kTimes, 0.5},
    {TREE_TRUNK_RADIUS, kTimes, 0.6},
    {TREE_TRUNK_CHILD_START, kFloat, 0.85},
    {TREE_LEVEL1_LENGTH, kTimes, 0.54},
    {TREE_LEVEL1_RADIUS, kTimes, 0.5},
    {TREE_LEVEL1_ANGLE, kFloat, 70},
    {TREE_LEVEL1_BEND, kFloat, 0},
    {TREE_LEVEL1_GRAVITY, kFloat, 0.3},
    {TREE_LEVEL1_DROOP, kFloat, 0},
    {TREE_LEAF_BASE_GAP, kInteger, 11},
    {TREE_LEAF_PER_SEGMENT, kInteger, 80},
    {TREE_LEAF_REDUCTION, kFloat, 0.25},
    {TREE_LEAF_ALTERNATE, kSwitch, 1},
    {TREE_LEAF_ANGLE, kFloat, 90},
    {TREE_LEAF_ANGLE_FALLOFF, kFloat, 1},
    {TREE_LEAF_ANGLE_RANDOM, kFloat, 4},
    {TREE_LEAF_SIZE, kTimes, 1.54},
    {TREE_LEAF_WIDTH, kFloat, 3.6},
    {TREE_LEAF_SHAPE_AMOUNT, kFloat, 0.4},
    {TREE_LEAF_CURL, kFloat, 10},
    {TREE_LEAF_FOLD, kFloat, 0},
    {TREE_LEAF_NOISE_AMOUNT, kFloat, 1},
};

// 30-Cordyline: a stem forking into a few upright arms, each arm ending in short forks that carry a dense
// tuft of long narrow leaves: leaves only on a fork's last segment, spiralling round it and spread from
// pointing out and down at the tuft's base to upright at its tip.
constexpr TreeSetting kCordyline[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 0.6},
    {TREE_LEVEL1_ANGLE, kFloat, 22},
    {TREE_LEVEL2_ANGLE, kFloat, 28},
    {TREE_LEVEL2_RADIUS, kTimes, 3},
    {TREE_LEAF_TRIM, kFloat, 0},
    {TREE_LEAF_BASE_GAP, kInteger, 11},
    {TREE_LEAF_PER_SEGMENT, kInteger, 120},
    {TREE_LEAF_REDUCTION, kFloat, 0},
    {TREE_LEAF_ALTERNATE, kSwitch, 0},
    {TREE_LEAF_SPIRAL_ANGLE, kFloat, 137.5},
    {TREE_LEAF_ANGLE, kFloat, 120},
    {TREE_LEAF_ANGLE_FALLOFF, kFloat, 1},
    {TREE_LEAF_ANGLE_RANDOM, kFloat, 8},
    {TREE_LEAF_WIDTH, kFloat, 18},
    {TREE_LEAF_SHAPE_AMOUNT, kFloat, 0.15},
    {TREE_LEAF_CURL, kFloat, 20},
};

// 31-FagusSylvatica: a vast dense dome: the twigs long enough to spread the leaves into a full crown,
// the leaves a little larger, instead of clusters on short twigs.
constexpr TreeSetting kFagusSylvatica[] = {
    {TREE_LEVEL3_LENGTH, kTimes, 1.8},
    {TREE_LEVEL4_LENGTH, kTimes, 1.5},
    {TREE_LEAF_SIZE, kTimes, 1.25},
};

// 32-AcerCampestre: a compact round tree on a short clear stem, not a bush from the ground.
constexpr TreeSetting kAcerCampestre[] = {
    {TREE_TRUNK_CHILD_START, kFloat, 0.45},
    {TREE_LEVEL1_ANGLE, kFloat, 58},
};

// 33-Fig: low, wide and many-stemmed: stems leave the short trunk near the ground and spread, their
// shoots long enough to hold the big leaves apart in a full, broad crown instead of clumps.
constexpr TreeSetting kFig[] = {
    {TREE_TRUNK_CHILD_START, kFloat, 0.2},
    {TREE_LEVEL1_LENGTH, kTimes, 3.754},
    {TREE_LEVEL2_LENGTH, kTimes, 2.6},
    {TREE_LEVEL3_LENGTH, kTimes, 2.5},
    {TREE_LEVEL4_LENGTH, kTimes, 2.0},
};

// 34-Fraxinus: its crown narrowed to its habit.
constexpr TreeSetting kFraxinus[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 0.699},
    {TREE_LEVEL2_LENGTH, kTimes, 0.699},
};

// 35-Gyadecia: a savanna tree: a clear stem that divides into long limbs rising steeply and then bowed out
// level by their weight, their twigs spread flat, so that the crown is a wide flat layer held high with no
// leader through it.
constexpr TreeSetting kGyadecia[] = {
    {TREE_TRUNK_HEIGHT, kTimes, 1.3},
    {TREE_TRUNK_RADIUS, kTimes, 1.4},
    {TREE_TRUNK_CHILD_START, kFloat, 0.75},
    {TREE_LEVEL1_ANGLE, kFloat, 60},
    {TREE_LEVEL1_ANGLE_FALLOFF, kFloat, 0},
    {TREE_LEVEL1_GRAVITY, kFloat, 1.6},
    {TREE_LEVEL1_ORDER_WEIGHT, kFloat, 0},
    {TREE_LEVEL1_LENGTH, kTimes, 6.0},
    {TREE_LEVEL1_RADIUS, kTimes, 2.0},
    {TREE_LEVEL1_CHILD_START, kFloat, 0.25},
    {TREE_LEVEL2_LENGTH, kTimes, 1.2},
    {TREE_LEVEL2_ANGLE, kFloat, 80},
    {TREE_LEVEL2_GRAVITY, kFloat, 0},
    {TREE_LEVEL3_GRAVITY, kFloat, 0},
    {TREE_LEVEL1_NOISE_AMOUNT, kTimes, 0.3},
    {TREE_LEAF_SIZE, kTimes, 0.6},
};

// 36-HornBeam: its crown narrowed to its habit.
constexpr TreeSetting kHornBeam[] = {
    {TREE_TRUNK_HEIGHT, kTimes, 1.25},
    {TREE_LEVEL1_LENGTH, kTimes, 0.174},
    {TREE_LEVEL2_LENGTH, kTimes, 0.174},
};

// 37-LarixDecidua: its crown narrowed to its habit.
constexpr TreeSetting kLarixDecidua[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 0.87},
    {TREE_LEVEL2_LENGTH, kTimes, 0.87},
};

// 38-Liquidambar: its crown narrowed to its habit.
constexpr TreeSetting kLiquidambar[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 0.464},
    {TREE_LEVEL2_LENGTH, kTimes, 0.464},
};

// 40-Meadow: a lone oak, broad and low-branched: heavy limbs leave a short trunk low down and spread
// wide, their branches short and thickly twigged so the crown is a dense broad dome.
constexpr TreeSetting kMeadow[] = {
    {TREE_TRUNK_CHILD_START, kFloat, 0.35},
    {TREE_LEVEL1_ANGLE, kFloat, 55},
    {TREE_LEVEL1_LENGTH, kTimes, 2.6},
    {TREE_LEVEL2_LENGTH, kTimes, 1.3},
    {TREE_LEVEL3_LENGTH, kTimes, 2.2},
    {TREE_LEVEL4_LENGTH, kTimes, 1.6},
    {TREE_LEVEL3_CHILD_COUNT, kInteger, 6},
};

// 46-PlatanusHispanica: a tall broad crown on a tall clear stem, where its mottled bark shows.
constexpr TreeSetting kPlatanusHispanica[] = {
    {TREE_TRUNK_CHILD_START, kFloat, 0.42},
    {TREE_LEVEL1_ANGLE, kFloat, 55},
};

// 47-Acerifolia: a spreading crown on a short clear stem.
constexpr TreeSetting kAcerifolia[] = {
    {TREE_TRUNK_CHILD_START, kFloat, 0.35},
    {TREE_LEVEL1_ANGLE, kFloat, 62},
};

// 49-LauriOak: an evergreen oak with a rounded crown: its crown narrowed to its habit, its stem and limbs
// only a little crooked so the crown stands upright on its stem instead of leaning out on one long arm.
constexpr TreeSetting kLauriOak[] = {
    {TREE_LEVEL1_LENGTH, kTimes, 0.576},
    {TREE_LEVEL2_LENGTH, kTimes, 0.576},
    {TREE_TRUNK_NOISE_AMOUNT, kTimes, 0.3},
    {TREE_LEVEL1_NOISE_AMOUNT, kTimes, 0.08},
};

// 51-Filamentia: a tall tree whose thin outer shoots hang: the twigs long and pulled down by their
// weight from the spreading branches.
constexpr TreeSetting kFilamentia[] = {
    {TREE_LEVEL1_ANGLE, kFloat, 30},
    {TREE_LEVEL2_GRAVITY, kFloat, 0.4},
    {TREE_LEVEL3_LENGTH, kTimes, 2.2},
    {TREE_LEVEL3_GRAVITY, kFloat, 1.2},
    {TREE_LEVEL4_GRAVITY, kFloat, 0.4},
};

struct SpeciesSettings {
  std::int32_t species;
  std::span<const TreeSetting> settings;
};

constexpr SpeciesSettings kSpeciesSettings[] = {
    {0, kAbiesGrandis},
    {1, kAbiesProcrea},
    {2, kNobleFir},
    {5, kNorwayMaple},
    {8, kAesculusGlabra},
    {9, kHippocastanum},
    {10, kTurbinata},
    {13, kPinacalma},
    {15, kAraucaria},
    {16, kMonkeyPuzzle},
    {20, kCatalpa},
    {21, kSlashPine},
    {22, kScotsPine},
    {24, kCrackWillow},
    {26, kStratica},
    {28, kOradycia},
    {29, kCordyline},
    {30, kFagusSylvatica},
    {31, kAcerCampestre},
    {32, kFig},
    {33, kFraxinus},
    {34, kGyadecia},
    {35, kHornBeam},
    {36, kLarixDecidua},
    {37, kLiquidambar},
    {38, kLombardyPoplar},
    {39, kMeadow},
    {42, kOldOak},
    {45, kPlatanusHispanica},
    {46, kAcerifolia},
    {48, kLauriOak},
    {49, kPiradona},
    {50, kFilamentia},
};

}  // namespace

std::span<const TreeSetting> TreeSpeciesSettings(std::int32_t species) {
  for (const SpeciesSettings& entry : kSpeciesSettings) {
    if (entry.species == species) return entry.settings;
  }
  return {};
}

void ApplyTreeSettings(host::BaseContainer& data, std::span<const TreeSetting> settings) {
  for (const TreeSetting& s : settings) {
    switch (s.change) {
      case kTimes: data.SetFloat(s.id, data.GetFloat(s.id) * s.value); break;
      case kFloat: data.SetFloat(s.id, s.value); break;
      case kInteger: data.SetInt32(s.id, static_cast<std::int32_t>(std::lround(s.value))); break;
      case kSwitch: data.SetBool(s.id, s.value != 0.0); break;
    }
  }
}

}  // namespace packpresets
