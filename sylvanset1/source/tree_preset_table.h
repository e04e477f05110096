// The tree species of the pack, one row each, keyed by the adult preset's file name: its label, the
// profile spline, size factor and index a click writes, the images the material command uses, and the
// recipe the preset maker authors its adult, young and low-polygon presets from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tree_recipe.h"

namespace sylvanset1 {

struct TreePresetRow {
  std::string_view file;   // the adult preset's file; young and low-polygon add "-Y" and "-L"
  std::string_view label;  // shown under the species' buttons on every page
  double first;           // heights of the profile spline's knots at x 0, 0.18 and 1
  double middle;
  double last;
  double sizeFactor;
  std::string_view bark;
  std::string_view leaf;   // the base the material command adds the season to
  std::string_view alpha;  // empty: the species has no alpha image
  TreeRecipe recipe;
};

enum class TreeVariant : std::uint8_t { kAdult, kYoung, kLowPoly };

// One preset, as a click on its button writes it.
struct TreePreset {
  std::string file;
  double first;
  double middle;
  double last;
  double sizeFactor;
  std::int32_t index;  // 100 + species
};

// The row of species 0 to kPackSpeciesCount - 1, or nullptr.
const TreePresetRow* FindTreePresetRow(std::int32_t species);
// The label of species 0 to kPackSpeciesCount - 1 ("01-Abies Grandis" ...); empty for any other number.
std::string_view SpeciesLabel(std::int32_t species);
// The row of a preset index 100 + species, or nullptr.
const TreePresetRow* FindTreePresetRowByIndex(std::int32_t index);
// The preset behind a button id (20000 + i, 21000 + i, 22000 + i), or nothing for any other id.
std::optional<TreePreset> FindTreePresetByButton(std::int32_t buttonId);

}  // namespace sylvanset1
