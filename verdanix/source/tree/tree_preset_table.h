// The tree's preset buttons as data, one row each: the button, its label, the settings it writes (the
// species' preset values, or the default tree's own function), the object's name, the species images and
// the trunk profile.
#pragma once

#include <cstdint>
#include <span>

namespace host {
class BaseObject;
}

namespace verdanix {

class Verdanix;
struct TreeSpeciesPreset;

struct TreePresetRow {
  std::int32_t button;
  const char* buttonName;  // the button's parameter name
  const char* objectName;
  const char* barkImage;    // in res/textures
  const char* leafImage;    // in res/textures
  const char* buttonImage;  // in res/treeLibrary1
  double profileMiddle;     // trunk profile height at 0.15 of the trunk
  double profileTop;        // at the top
  double profileTopEntry;   // left tangent height of the top knot
  const char* label;        // the button's label
  const TreeSpeciesPreset* species;  // the species' values; null for the default tree
};

// The 72 preset buttons: the default tree, then the species in their order.
std::span<const TreePresetRow> TreePresetRows();
// Writes the settings of the row's preset into the object: the species' values, or the default tree's.
void ApplyTreePreset(const TreePresetRow& row, Verdanix* tree, host::BaseObject& object);
// The row of a preset button, or nullptr when the id is not one.
const TreePresetRow* FindTreePresetRow(std::int32_t button);

}  // namespace verdanix
