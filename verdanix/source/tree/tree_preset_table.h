// What a preset button gives the tree besides its preset function's settings: the object's name, the
// species images and the trunk profile.
#pragma once

#include <cstdint>
#include <span>

namespace verdanix {

struct TreePresetRow {
  std::int32_t button;
  const char* objectName;
  const char* barkImage;    // in res/textures
  const char* leafImage;    // in res/textures
  const char* buttonImage;  // in res/treeLibrary1
  double profileMiddle;     // trunk profile height at 0.15 of the trunk
  double profileTop;        // at the top
  double profileTopEntry;   // left tangent height of the top knot
};

// The 72 preset buttons: the default tree, then the species in their order.
std::span<const TreePresetRow> TreePresetRows();
// The row of a preset button, or nullptr when the id is not one.
const TreePresetRow* FindTreePresetRow(std::int32_t button);

}  // namespace verdanix
