#include "tree_species_settings.h"

#include <cmath>
#include <iterator>

#include "tree/tree_params.h"

namespace packpresets {
namespace {

using namespace verdanix;
using enum SettingChange;

// 17-MonkeyPuzzle: a tall clear trunk carrying whorls of long, upcurving, little-branched arms in a dome.
constexpr TreeSetting kMonkeyPuzzle[] = {
    {TREE_TRUNK_HEIGHT, kTimes, 3.0},
    {TREE_TRUNK_CHILD_COUNT, kInteger, 28},
    {TREE_TRUNK_CHILD_START, kFloat, 0.5},
    {TREE_LEVEL1_ANGLE, kFloat, 62},
    {TREE_LEVEL1_GRAVITY, kFloat, 0},
    {TREE_LEVEL1_DROOP, kFloat, 0},
    {TREE_LEVEL1_LENGTH, kTimes, 0.42},
    {TREE_LEVEL1_RADIUS, kTimes, 0.3},
    {TREE_LEVEL1_CHILD_COUNT, kInteger, 7},
    {TREE_LEVEL2_LENGTH, kTimes, 0.3},
    {TREE_LEVEL2_CHILD_COUNT, kInteger, 2},
    {TREE_LEVEL3_CHILD_COUNT, kInteger, 2},
};

// 39-LombardyPoplar: a narrow column of steep, short branches all along the stem.
constexpr TreeSetting kLombardyPoplar[] = {
    {TREE_LEVEL1_ANGLE, kFloat, 16},
    {TREE_LEVEL1_LENGTH, kTimes, 0.5},
    {TREE_LEVEL2_LENGTH, kTimes, 0.6},
};

// 50-Piradona: a slender cypress column, its branches held close to the stem.
constexpr TreeSetting kPiradona[] = {
    {TREE_LEVEL1_ANGLE, kFloat, 18},
    {TREE_LEVEL1_LENGTH, kTimes, 0.6},
};

// 43-OldOak: its few massive arms leave the trunk below its top.
constexpr TreeSetting kOldOak[] = {
    {TREE_TRUNK_CHILD_TIP_GAP, kInteger, 4},
};

struct SpeciesSettings {
  std::int32_t species;
  std::span<const TreeSetting> settings;
};

constexpr SpeciesSettings kSpeciesSettings[] = {
    {16, kMonkeyPuzzle},
    {38, kLombardyPoplar},
    {42, kOldOak},
    {49, kPiradona},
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
