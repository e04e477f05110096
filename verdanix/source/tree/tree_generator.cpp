#include "tree/tree_generator.h"

#include "shared/generator_ids.h"
#include "tree/tree_description_text.h"
#include "tree/tree_materials.h"
#include "tree/tree_messages.h"
#include "tree/tree_params.h"
#include "tree/tree_preset_table.h"
#include "tree/verdanix.h"

namespace verdanix {
namespace {

// The title image, each preset button's picture, then each preset's bark and leaf textures.
void AddTreeImages(sdk::ImageList& r_list) {
  r_list.Add(TreeBitmapImage(TREE_TITLE_IMAGE), sdk::ImageUse::kTitle, ID_TREE_OBJECT);
  for (const TreePresetRow& row : TreePresetRows()) {
    r_list.Add(TreeBitmapImage(row.button), sdk::ImageUse::kThumbnail, ID_TREE_OBJECT, row.button);
  }
  for (const TreePresetRow& row : TreePresetRows()) {
    r_list.Add(TreeTextureImage(row.barkImage), sdk::ImageUse::kTexture, ID_TREE_OBJECT);
    r_list.Add(TreeTextureImage(row.leafImage), sdk::ImageUse::kTexture, ID_TREE_OBJECT);
  }
}

}  // namespace

// Trees stop building while a wind bake plays the document.
const GeneratorRecord& TreeGenerator() {
  static constexpr GeneratorRecord kRecord{
      {ID_TREE_OBJECT, 10000, "Verdanix", host::HOST_OBJECT_GENERATOR, &Verdanix::Alloc, "oVerdanix", "verdanix.tif"},
      &TreeDescriptionText,
      &AddTreeImages,
      {sdk::EmblemFigure::kTree, {0.16, 0.34, 0.2}, {0.55, 0.85, 0.4}},
      BakeSwitch{ID_TREE_OBJECT, TREE_BUILD_ALLOWED, false},
  };
  return kRecord;
}

}  // namespace verdanix
