/*
 * Applies a pressed preset button to a tree as one undo step, taking the settings, textures, name
 * and profile curve from one table row.
 */
#include <cstdint>

#include "host/document.h"
#include "host/undo.h"
#include "tree/tree_materials.h"
#include "tree/tree_messages.h"
#include "tree/tree_params.h"
#include "tree/tree_preset_table.h"
#include "tree/tree_profile_spline.h"
#include "tree/verdanix.h"

namespace verdanix {

bool PressTreePresetButton(Verdanix& tree, host::BaseObject& op, std::int32_t button, const TreeButtonEntry& entry) {
  const TreePresetRow* row = FindTreePresetRow(button);
  if (row == nullptr) return true;
  host::BaseDocument* document = op.GetDocument();
  if (document != nullptr) {
    host::StartUndo(*document);
    // Recorded before the first write, because a change undo has to keep the earlier state.
    host::AddUndo(*document, host::HOST_UNDO_CHANGE, &op);
  }
  ApplyTreePreset(*row, &tree, op);
  tree.presetPressCount = entry.presetChangesSeed ? tree.presetPressCount + 1 : 0;
  // Read after the preset is applied, so the count is added to the seed the container holds by
  // then: 5 with a count of 2 gives 7. Unsigned addition wraps where signed addition would
  // overflow.
  const std::uint32_t seed =
      static_cast<std::uint32_t>(op.Data().GetInt32(TREE_SEED)) + static_cast<std::uint32_t>(tree.presetPressCount);
  op.Data().SetInt32(TREE_SEED, static_cast<std::int32_t>(seed));
  if (!tree.materialsCreated) CreateTreeMaterials(&tree, &op);
  ApplyTreePresetTextures(&tree, &op, row->barkImage, row->leafImage);
  op.SetName(row->objectName);
  SetTreeProfileSpline(&tree, &op, row->profileMiddle, row->profileTop, row->profileTopEntry);
  if (document != nullptr) host::EndUndo(*document);
  tree.materialsCreated = true;
  return true;
}

}  // namespace verdanix
