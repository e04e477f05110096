#include "shrub_habits.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "flower/flower_params.h"

namespace packpresets {
namespace {

using namespace verdanix;

using HabitSetting = ShrubSetting;

// Every habit: the stems rise from the crown and lean out the more the further out they stand (the tilt
// ramps with the stem's place on the disc, towards the outside), straight rather than curled.
constexpr HabitSetting kCrown[] = {
    {FLOWER_STEM_TILT_RAMP, 1.0},  {FLOWER_STEM_LEAN_OUTWARD, 1.0}, {FLOWER_STEM_TILT_VARIATION, 6.0},
    {FLOWER_STEM_SPREAD, 0.0},     {FLOWER_STEM_GATHER, 0.0},       {FLOWER_STEM_CURL, 0.0},
    {FLOWER_STEM_CURL_VARIATION, 0.0}, {FLOWER_STEM_BEND, 0.0},     {FLOWER_STEM_LENGTH_VARIATION, 0.25},
    {FLOWER_STEM_DROOP_RAMP, 0.0},     {FLOWER_LEAF_TILT_VARIATION, 0.02}, {FLOWER_BRANCH_LEAF_TILT_VARIATION, 0.02},
};

// A bush: side shoots in pairs from low on the stems up to the tip, leaning up and out, the upper ones
// shorter, each leafy along its length, and the stems leafy too.
constexpr HabitSetting kBush[] = {
    {FLOWER_BRANCH_PER_NODE, 2},          {FLOWER_BRANCH_TILT, 40.0},           {FLOWER_BRANCH_TILT_FALLOFF, 0.3},
    {FLOWER_BRANCH_LENGTH_FALLOFF, 0.55}, {FLOWER_BRANCH_PLACEMENT_START, 0.0}, {FLOWER_BRANCH_CURL, 0.0},
    {FLOWER_BRANCH_CURL_FALLOFF, 0.0},    {FLOWER_BRANCH_LEAF_COUNT, 12},        {FLOWER_BRANCH_LEAF_PLACEMENT_START, 0.05},
    {FLOWER_SUBBRANCH_COUNT, 1},           {FLOWER_LEAF_COUNT, 16},
};

// Few segments to a petal, filament or leaf: a plant holds hundreds of flowers, each seen small.
constexpr HabitSetting kSegmentCaps[] = {
    {FLOWER_BRANCH_PETAL_SEGMENTS, 8}, {FLOWER_BRANCH_FILAMENT_SEGMENTS, 4}, {FLOWER_BRANCH_LEAF_SEGMENTS, 4},
    {FLOWER_PETAL_SEGMENTS, 12},       {FLOWER_FILAMENT_SEGMENTS, 6},
};

// A clump: its stems stay upright; the preset's branches and heads are kept.
constexpr HabitSetting kClump[] = {
    {FLOWER_BRANCH_CURL, 0.0},
};

// Sizes a habit scales: a bush's leaves broad enough to clothe it; a clump's flower sprays show their petals, not a brush of stamens; a grass's
// blades are many, broad and below the plumes' stalks.
constexpr HabitSetting kClumpFactors[] = {
    {FLOWER_BRANCH_FILAMENT_SIZE, 0.3},
    {FLOWER_FILAMENT_SIZE, 0.3},
};
constexpr HabitSetting kBushFactors[] = {
    {FLOWER_BRANCH_LEAF_WIDTH, 1.8},
};
constexpr HabitSetting kGrassFactors[] = {
    {FLOWER_BLADE_SIZE, 0.8},
    {FLOWER_BLADE_WIDTH, 2.5},
};
// A grass: many blades, and the stalks' leaves (the plume's images) crowded on their top fifth.
constexpr HabitSetting kGrass[] = {
    {FLOWER_BLADES_PER_STEM, 12},        {FLOWER_LEAF_COUNT, 30},
    {FLOWER_LEAF_PLACEMENT_END, 0.8},   {FLOWER_LEAF_PLACEMENT_START, 0.0},
    {FLOWER_BRANCH_LEAF_COUNT, 20},      {FLOWER_BRANCH_LEAF_PLACEMENT_START, 0.0},
};

void Write(host::BaseContainer& data, const HabitSetting& setting) {
  switch (data.TypeOf(setting.id)) {
    case host::ValueType::Bool: data.SetBool(setting.id, setting.value != 0.0); break;
    case host::ValueType::Int32: data.SetInt32(setting.id, static_cast<std::int32_t>(std::lround(setting.value))); break;
    default: data.SetFloat(setting.id, setting.value); break;
  }
}

void Multiply(host::BaseContainer& data, const HabitSetting& factor) {
  data.SetFloat(factor.id, data.GetFloat(factor.id) * factor.value);
}

void Cap(host::BaseContainer& data, const HabitSetting& cap) {
  data.SetInt32(cap.id, std::min(data.GetInt32(cap.id), static_cast<std::int32_t>(cap.value)));
}

template <std::size_t N>
void WriteAll(host::BaseContainer& data, const HabitSetting (&settings)[N]) {
  for (const HabitSetting& setting : settings) Write(data, setting);
}

}  // namespace

void ApplyHabit(host::BaseContainer& data, ShrubHabit habit) {
  WriteAll(data, kCrown);
  for (const HabitSetting& cap : kSegmentCaps) Cap(data, cap);
  switch (habit) {
    case ShrubHabit::kBush:
      WriteAll(data, kBush);
      for (const HabitSetting& factor : kBushFactors) Multiply(data, factor);
      break;
    case ShrubHabit::kClump:
      WriteAll(data, kClump);
      for (const HabitSetting& factor : kClumpFactors) Multiply(data, factor);
      break;
    case ShrubHabit::kGrass:
      WriteAll(data, kGrass);
      for (const HabitSetting& factor : kGrassFactors) Multiply(data, factor);
      break;
  }
}

void ApplyDetails(host::BaseContainer& data, std::span<const ShrubSetting> settings) {
  for (const ShrubSetting& setting : settings) Write(data, setting);
}

}  // namespace packpresets
